#include "drawing/run.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <chrono>

int runProgram(Program& program, int argc, char** argv) {
    QApplication qapp(argc, argv);
    const auto seed =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    App app(std::make_unique<SystemClock>(), seed, false);
    if (QScreen* s = QGuiApplication::primaryScreen())
        app.setScreenGeometry(s->geometry().width(), s->geometry().height(), s->devicePixelRatio());
    app.onEnded = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] { app.runTimers(); });
    ticks.start(10);
    app.start(program);
    if (app.ended()) return 0;
    return qapp.exec();
}
