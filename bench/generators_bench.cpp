// Cost of one question from each generator, by score band, and of a program's start up to
// its first activated screen through the player.
#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>

#include "drawing/random.h"
#include "programs/bostnik/generateurs.h"
#include "programs/dwovan/generateur.h"
#include "programs/fenmarq/lettres.h"
#include "programs/gorwin/nombre_cache.h"
#include "programs/hepsin/questions.h"
#include "programs/jolbek/generateur.h"
#include "programs/kestrum/questions.h"
#include "programs/mobrek/generateurs.h"
#include "programs/nelbrath/generateurs.h"
#include "programs/orlume/generateurs.h"
#include "programs/pradvin/generateurs.h"
#include "programs/quillot/generateurs.h"
#include "programs/skovane/generateurs.h"
#include "programs/tuvasil/generateurs.h"
#include "programs/wistan/generateur.h"
#include "programs/zintor/generateur.h"
#include "programs/zintor/questions.h"
#include "tools/player.h"

namespace {

template <class Generator> void generate(benchmark::State& state, Generator g) {
    const int score = static_cast<int>(state.range(0));
    // The generators reseed from the clock: a clock that moves keeps the draws apart.
    double t = 0;
    Random rnd(1, [&t] { return t += 0.01; });
    for (auto _ : state)
        benchmark::DoNotOptimize(g(score, rnd));
}

// Scores 0, 4, 8 and 12 fall in different bands of kinds.
BENCHMARK_CAPTURE(generate, bostnik_niveau1, bostnik::genereQuestionNiveau1)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, bostnik_niveau2, bostnik::genereQuestionNiveau2)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, bostnik_niveau3, bostnik::genereQuestionNiveau3)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, dwovan, dwovan::genereQuestionPriorites)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, zintor_carres, zintor::genereQuestionCarres)->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, zintor_calcul_mental, zintor::tireExerciceCalculMental)
    ->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, zintor_intro, zintor::tireExerciceIntro)->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, orlume_premier_degre, orlume::genereQuestionPremierDegre)
    ->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, orlume_second_degre, orlume::genereQuestionSecondDegre)
    ->DenseRange(0, 12, 4);
BENCHMARK_CAPTURE(generate, quillot_nombre, quillot::genereDeveloppementNombre)
    ->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, quillot_monome, quillot::genereDeveloppementMonome)
    ->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, quillot_reduit, quillot::genereDeveloppeReduit)->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, quillot_reduit_carres, quillot::genereDeveloppeReduitCarres)
    ->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, quillot_binomes, genereProduitBinomes)->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, tuvasil_parentheses, tuvasil::genereParentheses)->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, tuvasil_produits, tuvasil::genereProduitsCourts)->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, nelbrath_identites, nelbrath::genereIdentite)->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, nelbrath_cas_general, nelbrath::genereCasGeneral)->DenseRange(0, 8, 4);
// Mobrek's word at the first points of each band, then the longest word drawn laid out.
BENCHMARK_CAPTURE(generate, mobrek_mot,
                  [](int points, Random& rnd) {
                      std::array<int, 5> derniers{};
                      return mobrek::tireMot(points, derniers, rnd);
                  })
    ->Arg(0)
    ->Arg(11)
    ->Arg(31)
    ->Arg(61);
BENCHMARK_CAPTURE(generate, mobrek_lettres, [](int, Random& rnd) {
    return mobrek::placeLettres(U"intervalle", rnd);
})->Arg(0);
// Skovane's sums do not depend on the score.
BENCHMARK_CAPTURE(generate, skovane_parentheses, [](int, Random& rnd) {
    return skovane::sommeParentheses(rnd);
})->Arg(0);
BENCHMARK_CAPTURE(generate, skovane_chiffres, [](int, Random& rnd) {
    return skovane::sommeCourte(rnd, skovane::kTirageChiffres);
})->Arg(0);
BENCHMARK_CAPTURE(generate, skovane_nombres, [](int, Random& rnd) {
    return skovane::sommeCourte(rnd, skovane::kTirageNombres);
})->Arg(0);
// Jolbek's conversions depend on the menu, not the score: the argument is Jolbek3's menu.
BENCHMARK_CAPTURE(generate, jolbek3, [](int menu, Random& rnd) {
    return jolbek::genereQuestion(jolbek::Variante::Jolbek3, menu, rnd);
})->DenseRange(1, 5, 1);

// Hepsin's part 1 by the score until a free measure has been drawn, then free; part 2 free.
BENCHMARK_CAPTURE(generate, hepsin_mesure, [](int score, Random& rnd) {
    return hepsin::genereAngleMesure(score, false, rnd);
})->DenseRange(0, 4, 2);
BENCHMARK_CAPTURE(generate, hepsin_estimation, hepsin::genereAngleEstimation)->Arg(0);

// The two generators that redraw a question too wide, measured at 10 points per character.
void generateEtroit(benchmark::State& state,
                    QuestionAlgebre (*g)(int, Random&, const tuvasil::LargeurTexte&)) {
    const int score = static_cast<int>(state.range(0));
    double t = 0;
    Random rnd(1, [&t] { return t += 0.01; });
    const tuvasil::LargeurTexte largeur = [](const Text& x) {
        return 10.0 * static_cast<double>(x.size());
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(g(score, rnd, largeur));
}
BENCHMARK_CAPTURE(generateEtroit, tuvasil_termes, tuvasil::genereTermesSemblablesEtroits)
    ->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generateEtroit, tuvasil_carres, tuvasil::genereCarresEtroits)
    ->DenseRange(0, 8, 4);

// Fenmarq draws by level, 4 to 11 digits, and writes a number in words from its digits.
fenmarq::NombreTire genereFenmarq(int taille, Random& rnd) {
    return fenmarq::genereNombre(taille, rnd, fenmarq::kListesMots);
}
BENCHMARK_CAPTURE(generate, fenmarq_nombre, genereFenmarq)->Arg(4)->Arg(8)->Arg(11);

void enLettres(benchmark::State& state, fenmarq::NombreTire (*decrit)(const std::array<int, 13>&,
                                                                      const fenmarq::ListesMots&)) {
    std::array<int, 13> chiffres{};
    long long n = state.range(0);
    for (int i = 1; i <= 12 && n > 0; ++i, n /= 10)
        chiffres[i] = static_cast<int>(n % 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(decrit(chiffres, fenmarq::kListesMots));
}
BENCHMARK_CAPTURE(enLettres, fenmarq, fenmarq::decritNombre)
    ->Arg(1007)
    ->Arg(2030405)
    ->Arg(97871777999);

// Pradvin's training draws by score band; the record draw with no operation finished yet.
BENCHMARK_CAPTURE(generate, pradvin_addition, pradvin::genereQuestionAddition)->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, pradvin_multiplication, pradvin::genereQuestionMultiplication)
    ->DenseRange(0, 8, 4);
BENCHMARK_CAPTURE(generate, pradvin_division, pradvin::genereQuestionDivision)->DenseRange(0, 8, 4);
pradvin::QuestionRecord genereRecord(int, Random& rnd) {
    return pradvin::genereQuestionRecord({}, rnd);
}
BENCHMARK_CAPTURE(generate, pradvin_record, genereRecord)->Arg(0);

// Wistan draws from the families ticked, all three here; scores 1, 11, 21 and 31 fall in
// different bands of operands.
wistan::Question genereWistan(int score, Random& rnd) {
    static const wistan::Familles toutes{0, 1, 1, 1};
    return wistan::genereOperation(score, toutes, rnd);
}
BENCHMARK_CAPTURE(generate, wistan, genereWistan)->DenseRange(1, 31, 10);

// Kestrum draws by the tables ticked, not by a score: the argument is how many tables, from
// table 2 up.
kestrum::QuestionTiree kestrumEntrainement(int tables, Random& rnd) {
    static const auto tirages = [] {
        std::array<Text, 9> t;
        for (std::size_t n = 1; n <= 8; ++n) {
            std::array<float, 10> choisies{};
            for (std::size_t k = 2; k < 2 + n; ++k)
                choisies[k] = 1;
            t[n] = kestrum::tirageTables(choisies);
        }
        return t;
    }();
    return kestrum::questionEntrainement(tirages[static_cast<std::size_t>(tables)],
                                         static_cast<float>(tables), 0, rnd);
}
BENCHMARK_CAPTURE(generate, kestrum_entrainement, kestrumEntrainement)->Arg(1)->Arg(4)->Arg(8);
BENCHMARK_CAPTURE(generate, kestrum_record, [](int, Random& rnd) {
    return kestrum::questionRecord(0, rnd);
})->Arg(0);

// Gorwin's bands: 0 to 1000 at score 0, whole numbers at 1, tenths at 4, hundredths at 8.
BENCHMARK_CAPTURE(generate, gorwin, gorwin::tireNombreCache)->Arg(0)->Arg(1)->Arg(4)->Arg(8);

void start(benchmark::State& state, const char* program) {
    std::uint64_t seed = 1;
    for (auto _ : state) {
        Player p(program, seed++);
        benchmark::DoNotOptimize(p.app().active());
    }
}
BENCHMARK_CAPTURE(start, bostnik, "bostnik")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, dwovan, "dwovan")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, zintor, "zintor")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, orlume, "orlume")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, fenmarq, "fenmarq")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, skovane, "skovane")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, jolbek3, "jolbek3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, pradvin, "pradvin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, mobrek, "mobrek")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, wistan, "wistan")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, hepsin, "hepsin")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, kestrum, "kestrum")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(start, gorwin, "gorwin")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
