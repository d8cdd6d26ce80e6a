// Cost of one question from each generator, by score band, and of a program's start up to
// its first activated screen through the player.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "drawing/random.h"
#include "programs/bostnik/generateurs.h"
#include "programs/dwovan/generateur.h"
#include "tools/player.h"

namespace {

using Generator = LineQuestion (*)(int, Random&);

void generate(benchmark::State& state, Generator g) {
    const int score = static_cast<int>(state.range(0));
    // The generators reseed from the clock: a clock that moves keeps the draws apart.
    double t = 0;
    Random rnd(1, [&t] { return t += 0.01; });
    for (auto _ : state)
        benchmark::DoNotOptimize(g(score, rnd));
}

// Scores 0, 4, 8 and 12 fall in different bands of kinds.
BENCHMARK_CAPTURE(generate, bostnik_niveau1, genereQuestionNiveau1)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, bostnik_niveau2, genereQuestionNiveau2)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, bostnik_niveau3, genereQuestionNiveau3)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, dwovan, genereQuestionPriorites)->DenseRange(0, 12, 4);

void start(benchmark::State& state, const char* program) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Player p(program, seed++);
        benchmark::DoNotOptimize(p.app().active());
    }
}
BENCHMARK_CAPTURE(start, bostnik, "bostnik")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, dwovan, "dwovan")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
