// The programs on a real screen, through Qt on an X server of the test's own, of the size the
// command line gives (--screen=WxH): smaller than the layouts, every screen is shown whole and
// scaled down, and takes clicks at their scaled places; of the layouts' size, the windows show
// the screens pixel for pixel as the headless rendering draws them.
#include <QApplication>
#include <QScreen>
#include <QStandardPaths>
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
#include "drawing/window.h"
#include "tests/support/plans_jeu.h"
#include "tests/support/serveur_x.h"
#include "tools/player.h"

namespace {

int screenWidth = 1024, screenHeight = 768; // of the X server
bool smallScreen() {
    return screenWidth < 1366 || screenHeight < 768;
}

// The factor the test expects the screens at, worked out on its own.
double expectedScale() {
    return std::min({1.0, screenWidth / 1366.0, screenHeight / 768.0});
}

// Lets the X server answer everything asked so far, then handles what it sent back.
void settle() {
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormWindow* windowOf(const Form& f) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* fw = qobject_cast<FormWindow*>(w); fw && fw->form() == &f && fw->isVisible())
            return fw;
    return nullptr;
}

// One program in real windows, on the fake clock.
class RealRun {
  public:
    explicit RealRun(const std::string& name, std::uint64_t seed = 1)
        : program_(makeProgram(name)) {
        if (!program_) throw std::runtime_error("no program named " + name);
        app_ = std::make_unique<App>(std::make_unique<FakeClock>(), seed, false);
        const QScreen* s = QGuiApplication::primaryScreen();
        app_->setScreenGeometry(s->geometry().width(), s->geometry().height(),
                                s->devicePixelRatio());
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
QRect onScreen(const FormWindow& w, const Control& c, double scale) {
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
            const FormWindow* w = windowOf(*f);
            if (!w) {
                off.push_back(where + ": no window");
                continue;
            }
            ++seen;
            EXPECT_LE(w->scale(), expectedScale() + 1e-9) << where;
            if (!screen.contains(w->frameGeometry())) off.push_back(where + ": its window");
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
            FormWindow* w = windowOf(*f);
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
    if (smallScreen()) GTEST_SKIP() << "a screen of the layouts' size";
    std::vector<std::string> differ;
    for (const Plan& plan : readPlans(RANDOM_PLAY_LIST)) {
        std::vector<std::string> screens = plan.screens;
        screens.insert(screens.begin(), "");
        for (const std::string& name : screens) {
            RealRun run(plan.program);
            if (!name.empty()) run.show(name);
            const Form* f = run.app().active();
            if (!f) continue;
            const FormWindow* w = windowOf(*f);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->scale(), 1.0);
            QImage shown =
                const_cast<FormWindow*>(w)->grab().toImage().convertToFormat(QImage::Format_RGB32);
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

// A window manager of the test's own, for the frames; stopped with the test.
class WindowManager {
  public:
    WindowManager() {
        if (!QStandardPaths::findExecutable("openbox").isEmpty()) pid_ = startChild({"openbox"});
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

struct Restore {
    const char* program;
    const char* button; // of the home screen: opens the framed screen
    const char* screen;
};

// Maximised framed screens restored by a double click on their title bar keep the whole frame,
// title bar and close box, on the screen.
TEST(RealScreen, AFramedScreenRestoredStaysOnTheScreen) {
    if (!smallScreen()) GTEST_SKIP() << "a small screen";
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) GTEST_SKIP() << "no xdotool";
    WindowManager wm;
    if (!wm.started()) GTEST_SKIP() << "no openbox";
    const Restore cases[] = {
        {"bostnik", "Commande1", "lignes2"},
        {"zintor", "Commande3", "lignes"},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const Restore& c : cases) {
        SCOPED_TRACE(c.program);
        RealRun run(c.program);
        App& app = run.app();
        app.click(*app.active()->control(fromUtf8(c.button)));
        settle();
        Form* f = app.find(fromUtf8(c.screen));
        ASSERT_NE(f, nullptr);
        FormWindow* w = windowOf(*f);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return w->isMaximized() && w->frameGeometry().top() < w->geometry().top(); },
            20000))
            << "framed and maximised by the window manager"
            << (wm.running() ? "" : ", which has ended");
        const QRect frame = w->frameGeometry();
        const QPoint titleBar(frame.center().x(), (frame.top() + w->geometry().top()) / 2);
        // A double click the window manager took for two clicks, on a busy machine, is given again.
        bool normal = false;
        for (int attempt = 0; attempt < 3 && !normal; ++attempt) {
            ASSERT_TRUE(doubleClickAt(titleBar));
            normal = QTest::qWaitFor([&] { return !w->isMaximized(); }, 3000);
        }
        ASSERT_TRUE(normal) << "restored by the window manager";
        // The window manager puts it back at its old size first, and then where it asks to be.
        (void)QTest::qWaitFor([&] { return screen.contains(w->frameGeometry()); }, 3000);
        const QRect restored = w->frameGeometry();
        EXPECT_TRUE(screen.contains(restored)) << restored.x() << "," << restored.y() << " "
                                               << restored.width() << "x" << restored.height();
        EXPECT_LT(restored.width(), screen.width());
        EXPECT_EQ(app.active(), f);
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--screen=", 9) == 0)
            std::sscanf(argv[i] + 9, "%dx%d", &screenWidth, &screenHeight);
    if (!startXvfb(std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                   "small screen"))
        return 1;
    int code;
    {
        QApplication app(argc, argv);
        code = RUN_ALL_TESTS();
    }
    stopXvfb();
    return code;
}
