#include "drawing/run.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>

int runProgram(Program& program, int argc, char** argv) {
    QApplication qapp(argc, argv);
    App app(std::make_unique<SystemClock>(), startSeed(program), false);
    fitPrimaryScreen(app);
    app.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    QTimer ticks;
    armTicks(app, ticks);
    app.start(program);
    if (app.ended()) return 0;
    return qapp.exec();
}

std::uint64_t startSeed(const Program& program) {
    if (const auto seed = program.fixedSeed()) return *seed;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

void fitPrimaryScreen(App& app) {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        app.setScreenGeometry(s->geometry().width(), s->geometry().height(), s->devicePixelRatio());
}

void armTicks(App& app, QTimer& timer) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&app] { app.runTimers(); });
    app.onNextTick = [&timer](double seconds) {
        if (std::isinf(seconds))
            timer.stop();
        else
            timer.start(static_cast<int>(std::ceil(seconds * 1000)));
    };
}
