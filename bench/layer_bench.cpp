// The layer in real windows: one key on an exercise screen up to its painted window, the
// ticks of a 10 ms timer, 2 ms waits, and (with --memory) the peak memory of a run; and,
// headless, the keys of a long random script through the player and the keys on Fenmarq's
// Ecrire after 20,000 of them.
// Run under Xvfb for the figures: DISPLAY=:99 ./layer_bench; without a display it falls
// back to the offscreen platform.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "drawing/run.h"
#include "tools/player.h"

namespace {

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Bostnik on its level-1 exercise screen, with its first question shown.
struct BostnikRun {
    std::unique_ptr<Program> program = makeProgram("bostnik");
    App app{std::make_unique<SystemClock>(), 1, false};
    QTimer ticks;
    BostnikRun() {
        fitPrimaryScreen(app);
        armTicks(app, ticks);
        app.start(*program);
        app.click(*app.active()->control(U"Commande1"));
        settle(200);
    }
};

// 29 characters that level 1 accepts: the key typed after them makes a line of 30.
const Text kLigne29 = U"123+45-67+89-12+34-56+78-91+2";

void type(App& app, const Text& text) {
    for (char32_t c : text)
        app.keyDown(c >= U'0' && c <= U'9' ? static_cast<int>(c) : 0, c);
    QCoreApplication::processEvents();
}

// One key, typed then erased in turn at the end of a line of 29 characters, from KeyPress to
// the window painted again.
void key(benchmark::State& state) {
    BostnikRun run;
    type(run.app, kLigne29);
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            run.app.keyDown(key::Backspace, 8);
        else
            run.app.keyDown('7', U'7');
        typed = !typed;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(key)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same key up to its backing image only: the handler's own cost, no window painted.
// Each key prints the whole line again.
void keyToSurface(benchmark::State& state) {
    BostnikRun run;
    type(run.app, kLigne29);
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            run.app.keyDown(key::Backspace, 8);
        else
            run.app.keyDown('7', U'7');
        typed = !typed;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(keyToSurface)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 20,000 random keys on level 1 through the player, headless: the time of each key, its
// median and slow tail. The keys are those a pupil types there; Esc, which leaves, is not one.
void playerKeys(benchmark::State& state) {
    std::vector<std::string> keys = {"Backspace", "Enter", "Right"};
    for (char c : std::string("0123456789+-x()"))
        keys.emplace_back(1, c);
    std::mt19937 draw(2024);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    std::vector<std::string> script;
    for (int i = 0; i < 20000; ++i)
        script.push_back("key " + keys[pick(draw)]);
    for (auto _ : state) {
        Player player("bostnik", 1);
        player.script("click Commande1");
        std::vector<double> micros;
        micros.reserve(script.size());
        std::string error;
        for (const std::string& line : script) {
            const auto t0 = std::chrono::steady_clock::now();
            if (!player.run(line, error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        std::sort(micros.begin(), micros.end());
        auto at = [&](double q) {
            return micros[static_cast<std::size_t>(q * (micros.size() - 1))];
        };
        state.counters["median_us"] = at(0.5);
        state.counters["p90_us"] = at(0.9);
        state.counters["p99_us"] = at(0.99);
        double sum = 0;
        for (double m : micros)
            sum += m;
        state.counters["mean_us"] = sum / micros.size();
    }
}
BENCHMARK(playerKeys)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// A key on Fenmarq's Ecrire through the player, headless, after range(0) keys on the same
// number: every key prints the number in words again, which must leave the next key no dearer.
void ecrireKeys(benchmark::State& state) {
    Player player("fenmarq", 1);
    player.script("key Enter\nkey Enter");
    bool typed = false;
    std::string error;
    auto key = [&] {
        const bool ok = player.run(typed ? "key Backspace" : "key 7", error);
        typed = !typed;
        if (!ok) state.SkipWithError(error.c_str());
        return ok;
    };
    for (long long i = 0; i < state.range(0); ++i)
        if (!key()) return;
    for (auto _ : state)
        if (!key()) break;
    state.counters["records"] = static_cast<double>(player.app().active()->textRuns().size());
}
BENCHMARK(ecrireKeys)
    ->Arg(0)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2000)
    ->Repetitions(3);

class Ecran : public Form {
  public:
    explicit Ecran(App& app) : Form(app, U"ecran"), timer(add<Timer>(U"timer")) {}
    Timer& timer;
};

struct EcranRun {
    App app{std::make_unique<SystemClock>(), 1, false};
    QTimer ticks;
    Ecran* ecran;
    EcranRun() {
        armTicks(app, ticks);
        app.registerScreen(U"ecran", [](App& a) { return std::make_unique<Ecran>(a); });
        app.dispatch([&] { app.show(U"ecran"); });
        ecran = app.find<Ecran>(U"ecran");
        settle(200);
    }
};

// Ticks of a 10 ms timer in 1.31 s, each drawing a point: 131 expected.
void timer10ms(benchmark::State& state) {
    EcranRun run;
    int ticks = 0;
    run.ecran->timer.onTimer = [&] {
        ++ticks;
        run.ecran->pset(ticks % 500, 10, kNoir);
    };
    for (auto _ : state) {
        ticks = 0;
        run.app.dispatch([&] {
            run.ecran->timer.interval = 10;
            run.ecran->timer.enabled = true;
        });
        settle(1310);
        run.app.dispatch([&] { run.ecran->timer.enabled = false; });
        state.counters["ticks"] = ticks;
    }
}
BENCHMARK(timer10ms)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// 720 waits of 2 ms, each after drawing a point: 1.44 s expected, 1.584 s at most.
void waits2ms(benchmark::State& state) {
    EcranRun run;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        run.app.dispatch([&] {
            for (int i = 0; i < 720; ++i) {
                run.ecran->pset(i, 20, kNoir);
                run.app.wait(0.002);
            }
        });
        state.counters["seconds"] = t.nsecsElapsed() / 1e9;
    }
}
BENCHMARK(waits2ms)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

long peakKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// --memory=bare: an empty full-screen Qt window; --memory=bostnik: Bostnik after one question.
int memory(const std::string& what) {
    if (what == "bare") {
        QWidget w;
        // Sized by hand as the screens are: without a window manager full screen alone
        // leaves the window at its default size.
        w.setGeometry(QGuiApplication::primaryScreen()->geometry());
        w.showFullScreen();
        settle(500);
    } else {
        BostnikRun run;
        settle(300);
    }
    std::printf("%s peak %ld KiB\n", what.c_str(), peakKiB());

    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--memory=", 9) == 0) return memory(argv[i] + 9);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
