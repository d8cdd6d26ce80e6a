#include "drawing/run.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <cmath>

int runProgram(Program& program, int argc, char** argv) {
    QApplication qapp(argc, argv);
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    App app(std::make_unique<SystemClock>(), seed, false);
    if (QScreen* s = QGuiApplication::primaryScreen())
        app.setScreenGeometry(s->geometry().width(), s->geometry().height(), s->devicePixelRatio());
    app.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    // One precise timer for the earliest due tick; the app re-arms it after each event.
    QTimer ticks;
    ticks.setSingleShot(true);
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] { app.runTimers(); });
    app.onNextTick = [&](double seconds) {
        if (std::isinf(seconds))
            ticks.stop();
        else
            ticks.start(static_cast<int>(std::ceil(seconds * 1000)));
    };
    app.start(program);
    if (app.ended()) return 0;
    return qapp.exec();
}
