#include "drawing/run.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "drawing/window.h"

// Drawn at the sizes task bars and window lists ask for most, not above: the window's property
// holds each. Up to 24 pixels, the small drawing of that size where there is one (`smallSvgFiles`
// followed by 16.svg, 22.svg or 24.svg), else the 16 pixels one.
bool setProgramIcon(const QString& svgFile, const QString& smallSvgFiles) {
    QSvgRenderer svg(svgFile);
    if (!svg.isValid()) return false;
    std::map<int, std::unique_ptr<QSvgRenderer>> small;
    for (int size : {16, 22, 24}) {
        const QString file = smallSvgFiles + QString::number(size) + QStringLiteral(".svg");
        if (smallSvgFiles.isEmpty() || !QFile::exists(file)) continue;
        if (auto r = std::make_unique<QSvgRenderer>(file); r->isValid()) small[size] = std::move(r);
    }
    auto smallFor = [&](int size) -> QSvgRenderer* {
        if (const auto it = small.find(size); it != small.end()) return it->second.get();
        const auto sixteen = small.find(16);
        return size <= 24 && sixteen != small.end() ? sixteen->second.get() : nullptr;
    };
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        if (QSvgRenderer* r = smallFor(size))
            r->render(&p);
        else
            svg.render(&p);
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    QApplication::setWindowIcon(icon);
    return true;
}

int runProgram(Program& program, int argc, char** argv, const char* desktopId) {
    // The menu entry's id: Wayland's application id, which ties the window to the entry.
    if (desktopId) QGuiApplication::setDesktopFileName(QString::fromUtf8(desktopId));
    QApplication qapp(argc, argv);
    // The name the window is titled by where its screen has no caption: the entry's last part.
    if (desktopId) {
        const QString id = QString::fromUtf8(desktopId);
        QGuiApplication::setApplicationDisplayName(id.section(QLatin1Char('.'), -1));
    }
    setProgramIcon(QStringLiteral(":/exerciseurs/icone.svg"),
                   QStringLiteral(":/exerciseurs/icone-"));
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

namespace {
// The screen the program fits: on Wayland the output its window is on, which the compositor
// chose (Qt's primary screen is only the first output there); elsewhere the primary one.
const QScreen* fittedScreen(const App& app) {
    const ProgramWindow* w = app.window();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && w &&
        w->windowHandle() && w->windowHandle()->screen())
        return w->windowHandle()->screen();
    return QGuiApplication::primaryScreen();
}

void fitNow(App& app) {
    if (const QScreen* s = fittedScreen(app))
        app.screenChanged(s->geometry().width(), s->geometry().height(), s->devicePixelRatio());
}

// Tells the app of every change of the primary screen: its size, its work area, its density,
// or another screen made primary (a projector plugged in or taken out). The changes of one
// switch come as several signals: the app is told once, when they are all in.
class ScreenWatch : public QObject {
  public:
    explicit ScreenWatch(App& app) : app_(app) {
        connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this] { follow(); });
        follow();
    }

  private:
    void follow() {
        for (const auto& c : connections_)
            disconnect(c);
        connections_.clear();
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            connections_ = {
                connect(s, &QScreen::geometryChanged, this, [this] { changed(); }),
                connect(s, &QScreen::availableGeometryChanged, this, [this] { changed(); }),
                connect(s, &QScreen::logicalDotsPerInchChanged, this, [this] { changed(); }),
                connect(s, &QScreen::physicalDotsPerInchChanged, this, [this] { changed(); }),
            };
        }
        changed();
    }
    void changed() {
        if (pending_) return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            fitNow(app_);
        });
    }

    App& app_;
    std::vector<QMetaObject::Connection> connections_;
    bool pending_ = false;
};
} // namespace

void fitPrimaryScreen(App& app) {
    fitNow(app);
    app.keepScreenWatch(std::make_unique<ScreenWatch>(app));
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
