// The programs on real displays, through Qt on an X server of the test's own, of the size and
// desktop scale the command line gives (--screen=WxH, --scale=F for Qt's scale factor, --dpi=N
// for the X resources' Xft.dpi): every screen shown whole at the largest scale that fits, drawn
// at the display's own density, taking clicks at their scaled places; of the layouts' size at
// 100 %, the windows show the screens pixel for pixel as the headless rendering draws them.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "drawing/app.h"
#include "drawing/qt_internal.h"
#include "drawing/run.h"
#include "drawing/window.h"
#include "tests/support/comparaison_images.h"
#include "tests/support/plans_jeu.h"
#include "tests/support/serveur_x.h"
#include "tools/player.h"

namespace {

int screenWidth = 1024, screenHeight = 768; // of the X server, in device pixels
std::string scaleFactor;                    // QT_SCALE_FACTOR, when given
int dpi = 0;                                // Xft.dpi, when given

bool layoutsAt100() {
    return screenWidth == 1366 && screenHeight == 768 && scaleFactor.empty() && dpi == 0;
}

// The device pixel ratio the test expects, worked out on its own.
double expectedRatio() {
    if (!scaleFactor.empty()) return std::stod(scaleFactor);
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

// The factor the test expects the screens at: the display's device-independent size against
// the layouts'.
double expectedScale() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return std::min(screen.width() / 1366.0, screen.height() / 768.0);
}

// Lets the X server answer everything asked so far, then handles what it sent back.
void settle() {
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ProgramWindow* windowOf(const Form& f) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pw = qobject_cast<ProgramWindow*>(w); pw && pw->isVisible()) {
            const auto& shown = pw->screens();
            if (std::find(shown.begin(), shown.end(), &f) != shown.end()) return pw;
        }
    return nullptr;
}

// One program in real windows, on the fake clock; or headless, at the layouts' size.
class RealRun {
  public:
    explicit RealRun(const std::string& name, std::uint64_t seed = 1, bool headless = false)
        : program_(makeProgram(name)) {
        if (!program_) throw std::runtime_error("no program named " + name);
        app_ = std::make_unique<App>(std::make_unique<FakeClock>(), seed, headless);
        if (!headless) fitPrimaryScreen(*app_);
        app_->start(*program_);
        settle();
    }
    ~RealRun() {
        app_.reset();
        program_.reset();
        settle();
    }
    App& app() { return *app_; }
    void show(const std::string& screen) {
        const Text nom = fromUtf8(screen);
        app_->dispatch([&] { app_->show(nom); });
        settle();
    }

  private:
    std::unique_ptr<Program> program_;
    std::unique_ptr<App> app_;
};

// Where a control of a window lies on the screen, in the screen's pixels.
QRect onScreen(const ProgramWindow& w, const Control& c, double scale) {
    double l = c.left, t = c.top, r = c.left + c.width, b = c.top + c.height;
    if (c.kind() == ControlKind::Line) {
        const auto& line = static_cast<const LineControl&>(c);
        l = std::min(line.x1(), line.x2());
        r = std::max(line.x1(), line.x2());
        t = std::min(line.y1(), line.y2());
        b = std::max(line.y1(), line.y2());
    }
    const double k = kPixelsPerPoint * scale;
    const QPoint topLeft = w.mapToGlobal(
        QPoint(static_cast<int>(std::floor(l * k)), static_cast<int>(std::floor(t * k))));
    return QRect(topLeft, QSize(static_cast<int>(std::ceil((r - l) * k)),
                                static_cast<int>(std::ceil((b - t) * k))));
}

// Every screen the programs' random play must reach, shown over its program's startup screen:
// its window and every control it shows lie on the screen.
TEST(RealScreen, EveryScreenLiesWholeOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    std::vector<std::string> off;
    int seen = 0;
    for (const Plan& plan : readPlans(RANDOM_PLAY_LIST)) {
        std::vector<std::string> screens = plan.screens;
        screens.insert(screens.begin(), ""); // the startup screen as it comes
        for (const std::string& name : screens) {
            RealRun run(plan.program);
            if (!name.empty()) run.show(name);
            const Form* f = run.app().active();
            if (!f) continue; // a screen that hands over and unloads at once
            const std::string where = plan.program + " " + toUtf8(f->name());
            const ProgramWindow* w = windowOf(*f);
            if (!w) {
                off.push_back(where + ": no window");
                continue;
            }
            ++seen;
            EXPECT_LE(w->scale(), expectedScale() + 1e-9) << where;
            // A pixel past the edges where Qt rounded the display's size down at its ratio.
            if (!screen.adjusted(0, 0, 1, 1).contains(w->frameGeometry()))
                off.push_back(where + ": its window");
            for (const auto& c : f->controls()) {
                if (!c->visible || c->kind() == ControlKind::Timer) continue;
                if (!screen.contains(onScreen(*w, *c, w->scale())))
                    off.push_back(where + ": " + toUtf8(c->name()));
            }
        }
    }
    EXPECT_GT(seen, 18);
    EXPECT_EQ(off, std::vector<std::string>{});
}

struct Click {
    const char* control;
    int index = -1;
};

struct Way {
    const char* program;
    const char* screen; // shown over the startup screen; empty: the startup screen
    std::vector<Click> clicks;
    const char* opens;
};

const Way kWays[] = {
    {"mobrek", "", {{"flèche"}}, "Gobelu1"},
    {"wistan", "présentation", {{"Table", 1}, {"flèche"}}, "Wistan"},
    {"kestrum", "", {{"Picture2"}}, "entrainement"},
};

// Clicks through Qt at the controls' places as the pupil sees them.
TEST(RealScreen, ClicksAtTheScaledPlacesReachTheControls) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.program);
        RealRun run(way.program);
        if (*way.screen) run.show(way.screen);
        for (const Click& click : way.clicks) {
            Form* f = run.app().active();
            ASSERT_NE(f, nullptr);
            const Control* c = f->control(fromUtf8(click.control), click.index);
            ASSERT_NE(c, nullptr) << click.control;
            ProgramWindow* w = windowOf(*f);
            ASSERT_NE(w, nullptr);
            const double k = kPixelsPerPoint * expectedScale();
            const QPoint at(static_cast<int>((c->left + c->width / 2) * k),
                            static_cast<int>((c->top + c->height / 2) * k));
            ASSERT_TRUE(w->rect().contains(at)) << click.control << " off the window";
            // Drawn there: not the screen's background alone.
            const QImage shown = w->grab(QRect(at - QPoint(4, 4), QSize(8, 8))).toImage();
            const QColor back = qc(f->backColor());
            bool drawn = false;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    drawn = drawn || shown.pixelColor(x, y) != back;
            EXPECT_TRUE(drawn) << click.control << " not drawn at its scaled place";
            QTest::mouseMove(w->windowHandle(), at);
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
            settle();
        }
        ASSERT_NE(run.app().active(), nullptr);
        EXPECT_EQ(toUtf8(run.app().active()->name()), way.opens);
    }
}

// On a screen of the layouts' size the windows show the screens as the headless rendering draws
// them, pixel for pixel.
TEST(LayoutsScreen, WindowsShowTheScreensPixelForPixel) {
    if (!layoutsAt100()) GTEST_SKIP() << "a screen of the layouts' size at 100 %";
    std::vector<std::string> differ;
    for (const Plan& plan : readPlans(RANDOM_PLAY_LIST)) {
        std::vector<std::string> screens = plan.screens;
        screens.insert(screens.begin(), "");
        for (const std::string& name : screens) {
            RealRun run(plan.program);
            if (!name.empty()) run.show(name);
            const Form* f = run.app().active();
            if (!f) continue;
            const ProgramWindow* w = windowOf(*f);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->scale(), 1.0);
            QImage shown = const_cast<ProgramWindow*>(w)->grab().toImage().convertToFormat(
                QImage::Format_RGB32);
            // Drawn unscaled on an image of the window's format.
            QImage drawn(shown.size(), QImage::Format_ARGB32_Premultiplied);
            {
                QPainter p(&drawn);
                renderForm(*f, p);
            }
            drawn = drawn.convertToFormat(QImage::Format_RGB32);
            // The dots of a focused button's dotted frame fall by the device's pattern origin.
            if (const Button* b = f->focusedButton()) {
                const QRect r(static_cast<int>(b->left * kPixelsPerPoint),
                              static_cast<int>(b->top * kPixelsPerPoint),
                              static_cast<int>(b->width * kPixelsPerPoint) + 2,
                              static_cast<int>(b->height * kPixelsPerPoint) + 2);
                QPainter(&shown).fillRect(r, Qt::magenta);
                QPainter(&drawn).fillRect(r, Qt::magenta);
            }
            if (shown != drawn.convertToFormat(QImage::Format_RGB32)) {
                differ.push_back(plan.program + " " + toUtf8(f->name()));
            }
        }
    }
    EXPECT_EQ(differ, std::vector<std::string>{});
}

// Counts what the window manager does to a window's state.
class StateWatch : public QObject {
  public:
    explicit StateWatch(QWidget& w) { w.installEventFilter(this); }
    int left = 0, minimised = 0; // times it left the maximised state, times it was minimised
  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates now = static_cast<QWidget*>(o)->windowState();
            left += !(now & Qt::WindowMaximized) || (now & Qt::WindowMinimized);
            minimised += (now & Qt::WindowMinimized) != 0;
        }
        return false;
    }
};

bool setXftDpi(int value) {
    QTemporaryFile resources;
    if (!resources.open()) return false;
    resources.write(("Xft.dpi: " + std::to_string(value) + "\n").c_str());
    resources.flush();
    const std::string path = resources.fileName().toStdString();
    const pid_t pid = startChild({"xrdb", "-nocpp", "-merge", path.c_str()});
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0)
        return true;
    std::fprintf(stderr,
                 "displays: xrdb could not set Xft.dpi (is x11-xserver-utils installed?)\n");
    return false;
}

// The screen as the window shows it, in device pixels: the layouts' part of the window.
QImage shown(ProgramWindow& w) {
    const QImage all = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double density = w.scale() * w.devicePixelRatioF();
    return all.copy(0, 0, std::min(all.width(), devicePixels(1366, density)),
                    std::min(all.height(), devicePixels(768, density)));
}

struct Kind {
    const char* program;
    const char* screen; // shown over the startup screen; empty: the startup screen
    const char32_t* underlined = nullptr;
    bool pictures = false; // its pictures carry drawings and texts
};
// A home and an exercise screen of each kind.
const Kind kKinds[] = {
    {"tuvasil", ""},
    {"kestrum", "", nullptr, true},
    {"bostnik", "lignes2"},
    {"quillot", "algebr11"},
    {"zintor", "lignes"},
    {"skovane", "Addition1"},
    {"gorwin", "Gorwin", U"Essai n°"},
    {"hepsin", "PARTIE1", U"Réponse"},
    {"kestrum", "entrainement"},
    {"mobrek", "intro_Gobelu", nullptr, true},
    {"fenmarq", "Ecrire"},
    {"wistan", "Wistan"},
    {"pradvin", "addition"},
    {"jolbek1", "Jolbek6"},
};

// Larger, smaller or at another desktop scale, each screen looks as at 1366 x 768 at 100 %:
// brought back to that size, few pixels differ; underlined texts keep their lines under them;
// pictures are drawn at the display's density, not enlarged from the layouts' size.
TEST(RealScreen, ScreensLookAsAtTheLayoutsSize) {
    if (layoutsAt100()) GTEST_SKIP() << "the layouts' own size";
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(std::string(k.program) + " " + k.screen);
        RealRun reference(k.program, 1, true);
        if (*k.screen) reference.show(k.screen);
        RealRun run(k.program);
        if (*k.screen) run.show(k.screen);
        Form* f = run.app().active();
        ASSERT_NE(f, nullptr);
        ProgramWindow* w = windowOf(*f);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->devicePixelRatioF(), expectedRatio(), 1e-4);
        EXPECT_NEAR(w->scale(), expectedScale(), 1e-6);
        const QImage image = shown(*w);
        const QImage layouts = renderFormImage(*reference.app().active());
        EXPECT_LE(pixelsAilleurs(image, layouts), 150);
        const double density = w->scale() * w->devicePixelRatioF();
        if (k.underlined) {
            const TextRun* under = nullptr;
            for (const TextRun& r : f->textRuns())
                if (r.text == k.underlined) under = &r;
            ASSERT_NE(under, nullptr);
            const Soulignement s = soulignement(image, *under, density);
            EXPECT_GE(s.trait, s.largeur * 9 / 10) << "the line under the text";
            EXPECT_EQ(s.ailleurs, 0) << "a line past the text";
        }
        if (!k.pictures || density <= 1) continue;
        int pictures = 0;
        for (const auto& c : f->controls()) {
            if ((c->kind() != ControlKind::PictureBox && c->kind() != ControlKind::Image) ||
                !c->visible)
                continue;
            ++pictures;
            const QRect r(static_cast<int>(c->left * kPixelsPerPoint),
                          static_cast<int>(c->top * kPixelsPerPoint),
                          static_cast<int>(c->width * kPixelsPerPoint),
                          static_cast<int>(c->height * kPixelsPerPoint));
            const QRect dense(
                QPoint(static_cast<int>(r.left() * density), static_cast<int>(r.top() * density)),
                r.size() * density);
            const QImage picture = image.copy(dense);
            EXPECT_GT(pixelsRedessines(picture, layouts.copy(r), density),
                      picture.width() * picture.height() / 1000)
                << toUtf8(c->name()) << " enlarged pixel by pixel";
        }
        EXPECT_GT(pictures, 0);
    }
}

// The screen as the X server shows it: its last column and row of device pixels too.
QImage wholeScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

int blackPixels(const QImage& image, const QRect& part) {
    int n = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == 0;
    return n;
}

// A screen that fills the display covers every device pixel of it, at every desktop scale, with
// or without a window manager.
void coversEveryDevicePixel() {
    const Kind kinds[] = {{"tuvasil", ""}, {"kestrum", ""}, {"bostnik", "lignes2"}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(std::string(k.program) + " " + k.screen);
        RealRun run(k.program);
        if (*k.screen) run.show(k.screen);
        ASSERT_EQ(wholeScreen().size(), QSize(screenWidth, screenHeight));
        // Once the X server has shown what the program painted.
        int edge = 0;
        const bool covered = QTest::qWaitFor(
            [&] {
                settle();
                const QImage screen = wholeScreen();
                edge = blackPixels(screen, QRect(screenWidth - 1, 0, 1, screenHeight)) +
                       blackPixels(screen, QRect(0, screenHeight - 1, screenWidth, 1));
                return edge == 0;
            },
            5000);
        EXPECT_TRUE(covered) << edge << " black pixels on the last column and row";
    }
}

// A window manager of the test's own, for the frames; stopped with the test.
class WindowManager {
  public:
    // Returns once it manages the screen, or has not started.
    WindowManager() {
        if (QStandardPaths::findExecutable("openbox").isEmpty()) return;
        QTemporaryDir dir;
        const std::string ready = dir.filePath("ready").toStdString();
        const std::string signal = "touch '" + ready + "'";
        pid_ = startChild({"openbox", "--startup", signal.c_str()});
        if (pid_ > 0)
            (void)QTest::qWaitFor([&] { return QFile::exists(QString::fromStdString(ready)); },
                                  20000);
    }
    ~WindowManager() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool started() const { return pid_ > 0; }
    bool running() const {
        int status = 0;
        return pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == 0;
    }

  private:
    pid_t pid_ = -1;
};

TEST(RealScreen, AScreenCoversEveryDevicePixel) {
    coversEveryDevicePixel();
}

TEST(RealScreen, AScreenCoversEveryDevicePixelUnderAWindowManager) {
    WindowManager wm;
    if (!wm.started()) GTEST_SKIP() << "no openbox";
    coversEveryDevicePixel();
}

// A double click of the pointer at a point of the screen, through the X server as a mouse
// gives it: on a title bar the window manager takes it.
bool doubleClickAt(const QPoint& at) {
    const std::string x = std::to_string(at.x()), y = std::to_string(at.y());
    const pid_t pid = startChild({"xdotool", "mousemove", x.c_str(), y.c_str(), "click", "--repeat",
                                  "2", "--delay", "80", "1"});
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// What a window manager does to a framed screen, which the program takes back at once: restored
// by a double click on its title bar or minimised, it is maximised and shown again, and the
// display never shows the black desktop behind it.
TEST(RealScreen, AFramedScreenStaysMaximisedAndShown) {
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    WindowManager wm;
    if (!wm.started()) GTEST_SKIP() << "no openbox";
    const struct {
        const char* program;
        const char* button; // of the home screen: opens the framed screen
        const char* screen;
    } cases[] = {
        {"bostnik", "Commande1", "lignes2"},
        {"zintor", "Commande3", "lignes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        RealRun run(c.program);
        App& app = run.app();
        app.click(*app.active()->control(fromUtf8(c.button)));
        settle();
        Form* f = app.find(fromUtf8(c.screen));
        ASSERT_NE(f, nullptr);
        ProgramWindow* w = windowOf(*f);
        ASSERT_NE(w, nullptr);
        StateWatch watch(*w);
        auto framedAndMaximised = [&] {
            settle();
            return w->isVisible() && w->isMaximized() && !w->isMinimized() &&
                   w->frameGeometry().top() < w->geometry().top();
        };
        ASSERT_TRUE(QTest::qWaitFor(framedAndMaximised, 20000))
            << "framed and maximised by the window manager"
            << (wm.running() ? "" : ", which has ended");
        auto whole = [&] {
            const QImage screen = wholeScreen();
            return blackPixels(screen, screen.rect()) < screen.width() * screen.height() / 100;
        };
        EXPECT_TRUE(QTest::qWaitFor(whole, 5000)) << "the desktop shows";

        // Restored by a double click on its title bar.
        const QRect frame = w->frameGeometry();
        const QPoint titleBar(frame.center().x(), (frame.top() + w->geometry().top()) / 2);
        const double ratio = w->devicePixelRatioF();
        bool left = false;
        // A double click the window manager took for two clicks, on a busy machine, is given again.
        for (int attempt = 0; attempt < 3 && !left; ++attempt) {
            ASSERT_TRUE(doubleClickAt(titleBar * ratio));
            left = QTest::qWaitFor([&] { return watch.left > 0; }, 3000);
        }
        ASSERT_TRUE(left) << "restored by the window manager";
        EXPECT_TRUE(QTest::qWaitFor(framedAndMaximised, 5000)) << "maximised again";
        EXPECT_TRUE(QTest::qWaitFor(whole, 5000)) << "the desktop shows";

        // Minimised.
        const std::string id = std::to_string(w->winId());
        const pid_t pid = startChild({"xdotool", "windowminimize", id.c_str()});
        ASSERT_GT(pid, 0);
        ::waitpid(pid, nullptr, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return watch.minimised > 0; }, 3000))
            << "minimised by the window manager";
        EXPECT_TRUE(QTest::qWaitFor(framedAndMaximised, 5000)) << "shown again";
        EXPECT_TRUE(QTest::qWaitFor(whole, 5000)) << "the desktop shows";
        EXPECT_EQ(app.active(), f);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--screen=", 9) == 0)
            std::sscanf(argv[i] + 9, "%dx%d", &screenWidth, &screenHeight);
        else if (std::strncmp(argv[i], "--scale=", 8) == 0)
            scaleFactor = argv[i] + 8;
        else if (std::strncmp(argv[i], "--dpi=", 6) == 0)
            dpi = std::atoi(argv[i] + 6);
    }
    if (!startXvfb(std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                   "displays"))
        return 1;
    if (!scaleFactor.empty()) ::setenv("QT_SCALE_FACTOR", scaleFactor.c_str(), 1);
    // The desktop's scale as X desktops set it, in the server's resources.
    if (dpi > 0 && !setXftDpi(dpi)) return 1;
    int code;
    {
        QApplication app(argc, argv);
        code = RUN_ALL_TESTS();
    }
    stopXvfb();
    return code;
}
