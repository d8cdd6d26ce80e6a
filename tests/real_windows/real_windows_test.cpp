// Random play through the programs' real windows, on an X server of the test's own, with no
// window manager or under the one --wm=NAME names, with a panel: keys, left and right clicks at
// points of the windows, the close box and clock advances go through Qt, so that windows map,
// paint, cover, uncover, take the focus and close as in a real run. A run fails on an exception,
// a broken rule, windows that do not match the screens, an event that never returns or an event
// loop that ends while the program has not; under a window manager, on a window not in its
// kind's state after a change of kind. A crash or a sanitizer report ends the process, with the
// seed and the last events on stderr.
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <tuple>

#include "drawing/app.h"
#include "drawing/run.h"
#include "drawing/window.h"
#include "tests/support/etat_x.h"
#include "tests/support/gestionnaires_fenetres.h"
#include "tests/support/plans_jeu.h"
#include "tests/support/serveur_x.h"
#include "tools/monkey.h"
#include "tools/player.h"
#include "tools/watchdog.h"

#if defined(__SANITIZE_ADDRESS__)
#define REAL_WINDOWS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REAL_WINDOWS_SANITIZED 1
#endif
#endif
#ifdef REAL_WINDOWS_SANITIZED
// Qt's platform services on X reach for a D-Bus session, and libdbus keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

namespace {

// The window manager the windows are played under (empty: none), and the events each program
// gets (0: REAL_WINDOWS_EVENTS's, or the default).
std::string wmName;
long long eventsArg = 0;
// What the X server says of the windows, under a window manager.
std::unique_ptr<XState> xServer;

// The run in progress, for a process that dies or hangs and can tell nothing else.
struct Trace {
    std::string program;
    std::uint64_t seed = 0;
    std::vector<std::string> events; // written by the main thread between events only
    std::atomic<bool> running{false};
    std::atomic<double> startedAt{-1};
};
Trace trace;

std::string lastEvents() {
    const std::size_t n = trace.events.size();
    std::string s = "last events:\n";
    for (std::size_t i = n > 30 ? n - 30 : 0; i < n; ++i)
        s += "  " + std::to_string(i + 1) + ": " + trace.events[i] + "\n";
    return s;
}

void sayLastWords(const char* what) {
    stopXvfb();
    static std::atomic<bool> said{false};
    if (!trace.running || said.exchange(true)) return;
    Watchdog::say(std::string("\nreal windows: ") + what + " during event " +
                  std::to_string(trace.events.size()) + " of " + trace.program + " with seed " +
                  std::to_string(trace.seed) + " (the same count of events replays it)\n" +
                  lastEvents());
}

// An exit() from any code during a run: a real run would have ended there too.
void onExit() {
    if (!trace.running) return;
    sayLastWords("the process exited");
    std::_Exit(4);
}

struct KeyStrokeSent {
    const char* name;
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

const KeyStrokeSent kKeys[] = {
    {"0", Qt::Key_0, "0"},
    {"1", Qt::Key_1, "1"},
    {"2", Qt::Key_2, "2"},
    {"3", Qt::Key_3, "3"},
    {"4", Qt::Key_4, "4"},
    {"5", Qt::Key_5, "5"},
    {"6", Qt::Key_6, "6"},
    {"7", Qt::Key_7, "7"},
    {"8", Qt::Key_8, "8"},
    {"9", Qt::Key_9, "9"},
    {"x", Qt::Key_X, "x"},
    {"a", Qt::Key_A, "a"},
    {"q", Qt::Key_Q, "q"},
    {"+", Qt::Key_Plus, "+"},
    {"-", Qt::Key_Minus, "-"},
    {"*", Qt::Key_Asterisk, "*"},
    {"/", Qt::Key_Slash, "/"},
    {"(", Qt::Key_ParenLeft, "("},
    {")", Qt::Key_ParenRight, ")"},
    {"^", Qt::Key_AsciiCircum, "^"},
    {"²", Qt::Key_twosuperior, "²"},
    {"=", Qt::Key_Equal, "="},
    {",", Qt::Key_Comma, ","},
    {".", Qt::Key_Period, "."},
    {"é", Qt::Key_Eacute, "é"},
    {"Space", Qt::Key_Space, " "},
    {"Enter", Qt::Key_Return, "\r"},
    {"Enter", Qt::Key_Return, "\r"},
    {"Enter", Qt::Key_Return, "\r"},
    {"Ctrl+Enter", Qt::Key_Return, "\r", Qt::ControlModifier},
    {"Esc", Qt::Key_Escape, "\x1b"},
    {"Backspace", Qt::Key_Backspace, "\b"},
    {"Tab", Qt::Key_Tab, "\t"},
    {"Left", Qt::Key_Left, ""},
    {"Right", Qt::Key_Right, ""},
    {"Up", Qt::Key_Up, ""},
    {"Down", Qt::Key_Down, ""},
    {"Delete", Qt::Key_Delete, "\x7f"},
    {"Home", Qt::Key_Home, ""},
    {"End", Qt::Key_End, ""},
    {"F1", Qt::Key_F1, ""},
    {"Keypad+5", Qt::Key_5, "5", Qt::KeypadModifier},
    {"Shift+x", Qt::Key_X, "X", Qt::ShiftModifier},
};

std::string shown(const QPointF& p) {
    return std::to_string(static_cast<int>(p.x())) + "," + std::to_string(static_cast<int>(p.y()));
}

std::string titleOf(const QWidget* w) {
    return "'" + w->windowTitle().toStdString() + "'";
}

// One program played through its windows from one seed, restarted whenever it ends.
class RealWindowsRun {
  public:
    RealWindowsRun(std::string program, std::uint64_t seed)
        : program_(std::move(program)), seed_(seed), r_(seed ^ 0x7265616CULL) {}
    ~RealWindowsRun() { stopProgram(); }

    // Sends `events` events; returns the first fault, or an empty text.
    std::string play(long long events) {
        events_ = events;
        trace.program = program_;
        trace.seed = seed_;
        trace.events.clear();
        trace.running = true;
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [this] { step(); });
        driver.start();
        // The event loop of a real run: it may end with the program, whose next event
        // restarts it; ended by anything else, a real run would have stopped there.
        while (!finished_) {
            const int code = QCoreApplication::exec();
            if (finished_ || (app_ && app_->ended())) continue;
            fault_ =
                "the event loop ended with code " + std::to_string(code) + " while the program ran";
            break;
        }
        driver.stop();
        trace.running = false;
        stopProgram();
        if (xServer)
            std::fprintf(stderr, "real windows: %s under %s: %d kinds found in their state\n",
                         program_.c_str(), wmName.c_str(), kindsInState_);
        return fault_;
    }

  private:
    void step() {
        if (busy_ || finished_) return; // an event loop run by the event itself
        if (sent_ >= events_) {
            finish();
            return;
        }
        busy_ = true;
        trace.startedAt = Watchdog::now();
        try {
            if (!app_ || app_->ended()) startProgram();
            sendEvent();
            settle();
            fault_ = check();
        } catch (const std::exception& e) {
            fault_ = std::string("exception: ") + e.what();
        } catch (...) {
            fault_ = "exception: not a std::exception";
        }
        trace.startedAt = -1;
        ++sent_;
        busy_ = false;
        if (!fault_.empty()) finish();
    }

    void finish() {
        finished_ = true;
        QCoreApplication::exit(0);
    }

    void log(std::string event) { trace.events.push_back(std::move(event)); }

    void startProgram() {
        stopProgram();
        program_ptr_ = makeProgram(program_);
        if (!program_ptr_) throw std::runtime_error("no program named " + program_);
        const std::uint64_t seed = seed_ + static_cast<std::uint64_t>(restarts_++);
        log("start " + program_ + " with seed " + std::to_string(seed));
        app_ = std::make_unique<App>(std::make_unique<FakeClock>(), seed, false);
        window_ = nullptr;
        kindInState_.reset();
        fitPrimaryScreen(*app_);
        app_->start(*program_ptr_);
        settle();
    }

    void stopProgram() {
        app_.reset(); // its screens refer to the program
        program_ptr_.reset();
        settle();
    }

    // Lets the X server answer everything asked so far, then handles what it sent back.
    // Twice: a window mapped in the first round takes the focus in the second.
    static void settle() {
        for (int round = 0; round < 2; ++round) {
            QGuiApplication::sync();
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program's windows: one, once its first screen shows.
    static std::vector<ProgramWindow*> windows() {
        std::vector<ProgramWindow*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<ProgramWindow*>(w); f && f->isVisible()) out.push_back(f);
        return out;
    }

    static std::vector<ProgramWindow*> visibleWindows() { return windows(); }

    std::size_t pick(std::size_t n) {
        return std::min(n - 1, static_cast<std::size_t>(r_.next() * static_cast<double>(n)));
    }

    QPoint pointIn(const QWidget* w) {
        return QPoint(static_cast<int>(r_.next() * w->width()),
                      static_cast<int>(r_.next() * w->height()));
    }

    static ProgramWindow* focused() {
        QWindow* f = QGuiApplication::focusWindow();
        for (ProgramWindow* w : visibleWindows())
            if (w->windowHandle() == f) return w;
        return nullptr;
    }

    // Without a window manager, X leaves the focus nowhere, or not, when the focused window
    // goes, depending on timing: as a window manager would, the window on top at the centre
    // of the screen takes it, so that a seed replays.
    static ProgramWindow* giveFocus() {
        if (ProgramWindow* w = focused()) return w;
        const QScreen* screen = QGuiApplication::primaryScreen();
        auto* top = qobject_cast<ProgramWindow*>(
            screen ? QApplication::topLevelAt(screen->geometry().center()) : nullptr);
        if (!top) return nullptr;
        top->activateWindow();
        return QTest::qWaitFor([] { return focused() != nullptr; }, 2000) ? focused() : nullptr;
    }

    void sendEvent() {
        ProgramWindow* focus = giveFocus();
        const auto shownWindows = visibleWindows();
        const double u = r_.next();
        if (shownWindows.empty() || u >= 0.92) {
            // From a hundredth of a second to five minutes, evenly over the orders of magnitude.
            const double seconds = std::pow(10.0, -2 + r_.next() * 4.5);
            log("advance " + std::to_string(seconds) + " s");
            app_->advance(seconds);
            return;
        }
        ProgramWindow* any = shownWindows[pick(shownWindows.size())];
        if (u < 0.45) {
            const KeyStrokeSent& k = kKeys[pick(std::size(kKeys))];
            if (!focus) {
                log(std::string("key ") + k.name + ": no window has the focus");
                return;
            }
            log(std::string("key ") + k.name + " to " + titleOf(focus));
            QTest::sendKeyEvent(QTest::Click, focus->windowHandle(), k.key,
                                QString::fromUtf8(k.text), k.mods);
        } else if (u < 0.75) {
            const Qt::MouseButton button = r_.next() < 0.9 ? Qt::LeftButton : Qt::RightButton;
            const bool atFocus = r_.next() < 0.7; // drawn always, so that a seed replays
            ProgramWindow* aimed = focus && atFocus ? focus : any;
            const QPoint global = aimed->mapToGlobal(pointIn(aimed));
            // The window on top at that point takes the click, as on the screen.
            auto* hit = qobject_cast<ProgramWindow*>(QApplication::topLevelAt(global));
            const std::string name = button == Qt::LeftButton ? "left" : "right";
            if (!hit) {
                log(name + " click at " + shown(global) + ": no window there");
                return;
            }
            const QPoint local = hit->mapFromGlobal(global);
            log(name + " click at " + shown(local) + " of " + titleOf(hit));
            QTest::mouseClick(hit->windowHandle(), button, {}, local);
        } else if (u < 0.80) {
            const QPoint from = pointIn(any), to = pointIn(any);
            log("drag from " + shown(from) + " to " + shown(to) + " of " + titleOf(any));
            QPointer<QWindow> w = any->windowHandle();
            QTest::mousePress(w, Qt::LeftButton, {}, from);
            if (w) QTest::mouseMove(w, to);
            if (w) QTest::mouseRelease(w, Qt::LeftButton, {}, to);
        } else if (u < 0.88) {
            const QPoint to = pointIn(any);
            log("move to " + shown(to) + " of " + titleOf(any));
            QTest::mouseMove(any->windowHandle(), to);
        } else {
            const bool atFocus = r_.next() < 0.5;
            ProgramWindow* closed = focus && atFocus ? focus : any;
            log("close box of " + titleOf(closed));
            // The platform's close, as the window manager asks it.
            closed->windowHandle()->close();
        }
    }

    // What must hold after every event.
    std::string check() {
        const auto all = windows();
        if (app_->ended())
            return all.empty() ? std::string()
                               : std::to_string(all.size()) + " windows left after the end";
        if (const auto faults = app_->fautes(); !faults.empty()) return "invariant: " + faults[0];
        if (!app_->active()) return "no active screen";
        if (all.size() != 1) return std::to_string(all.size()) + " windows shown, not one";
        // One window for the program's life, showing every screen from the topmost one that
        // fills it up.
        if (!window_) window_ = all[0];
        if (all[0] != window_.data()) return "the program's window was made again";
        const auto stack = app_->loaded();
        std::size_t bottom = 0;
        for (std::size_t i = stack.size(); i-- > 0;)
            if (fillsScreen(*stack[i])) {
                bottom = i;
                break;
            }
        const std::vector<Form*> expected(stack.begin() + static_cast<std::ptrdiff_t>(bottom),
                                          stack.end());
        if (all[0]->screens() != expected)
            return "the window shows " + std::to_string(all[0]->screens().size()) +
                   " screens, not the " + std::to_string(expected.size()) + " from the top";
        return xServer ? checkKindsState(*all[0], *xServer) : std::string();
    }

    // At the window's first screens and after each change of kind, the window as its kind has it
    // on the X server within 3 s, and still so 200 ms later: full screen over the whole display,
    // or maximised in the work area under a title bar.
    std::string checkKindsState(const ProgramWindow& w, XState& x) {
        const ProgramWindow::Kind kind = w.kind();
        if (kindInState_ == kind) return {};
        kindInState_ = kind;
        const auto id = static_cast<xcb_window_t>(w.winId());
        const bool full = kind == ProgramWindow::Kind::FullScreen;
        const Rect area = x.workArea();
        auto inState = [&] {
            const WmState s = x.state(id);
            if (!x.viewable(id) || s.hidden) return false;
            const Rect inside = x.clientGeometry(id);
            if (full) return s.fullScreen && inside == x.screen();
            return s.maximised() && !s.fullScreen && x.outerGeometry(id).contains(area) &&
                   area.contains(inside) && inside.y > area.y;
        };
        auto said = [&](const char* when) {
            return std::string(full ? "full screen" : "maximised under a title bar") + " " + when +
                   " (" +
                   (w.screens().empty() ? std::string("no screen")
                                        : toUtf8(w.screens().front()->name())) +
                   " under " + wmName + "): frame " + shown(x.outerGeometry(id)) + ", inside " +
                   shown(x.clientGeometry(id)) + ", state " + shown(x.state(id)) +
                   (x.viewable(id) ? "" : ", not viewable") + "; work area " + shown(area);
        };
        if (!QTest::qWaitFor(inState, 3000)) return "not " + said("within 3 s");
        QTest::qWait(200);
        if (!inState()) return "no longer " + said("200 ms later");
        ++kindsInState_;
        return {};
    }

    QPointer<ProgramWindow> window_;
    std::optional<ProgramWindow::Kind> kindInState_; // the kind last found in its state
    int kindsInState_ = 0;                           // windows and changes of kind found so
    std::string program_;
    std::uint64_t seed_;
    Random r_;
    long long events_ = 0, sent_ = 0;
    int restarts_ = 0;
    bool busy_ = false, finished_ = false;
    std::string fault_;
    std::unique_ptr<Program> program_ptr_;
    std::unique_ptr<App> app_;
};

long long eventsPerProgram() {
    if (eventsArg > 0) return eventsArg;
    const char* v = std::getenv("REAL_WINDOWS_EVENTS");
    const long long n = v ? std::atoll(v) : 0;
    return n > 0 ? n : 300;
}

class RealWindows : public testing::TestWithParam<Plan> {};

TEST_P(RealWindows, SurviveRandomPlay) {
    const Plan& plan = GetParam();
    ASSERT_FALSE(plan.seeds.empty());
    const std::uint64_t seed = plan.seeds.front(); // the first of RANDOM_PLAY_SEEDS when set
    RealWindowsRun run(plan.program, seed);
    const long long n = eventsPerProgram();
    const std::string fault = run.play(n);
    EXPECT_EQ(fault, "") << plan.program << " with seed " << seed << ", replayed by " << n
                         << " events\n"
                         << lastEvents();
}

INSTANTIATE_TEST_SUITE_P(Programmes, RealWindows,
                         testing::ValuesIn(readPlansToPlay(REAL_WINDOWS_LIST)),
                         [](const auto& info) { return info.param.program; });

// A failure replays from its seed only if the windows answer alike from run to run.
TEST(RealWindowsReplay, DrawsTheSameEventsForTheSameSeed) {
    std::vector<std::string> runs[2];
    for (auto& events : runs) {
        RealWindowsRun run("bostnik", 5);
        ASSERT_EQ(run.play(100), "") << lastEvents();
        events = trace.events;
    }
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--wm=", 5) == 0)
            wmName = argv[i] + 5;
        else if (std::strncmp(argv[i], "--events=", 9) == 0)
            eventsArg = std::atoll(argv[i] + 9);
    }
    if (!startXvfb("1366x768x24", "real windows")) return 1; // before any thread
    std::string why;
    if (!wmName.empty() && !startDesktopSession(why)) {
        std::fprintf(stderr, "real windows: %s\n", why.c_str());
        stopXvfb();
        return 1;
    }
    int code;
    {
        // Started before the program's X connection, as a session starts them.
        std::unique_ptr<WindowManager> manager;
        std::unique_ptr<Panel> panel;
        if (!wmName.empty()) {
            manager = std::make_unique<WindowManager>(wmName);
            if (manager->started()) panel = std::make_unique<Panel>();
            if (!manager->started() || !panel->reserved(10000, why)) {
                std::fprintf(stderr, "real windows: %s\n",
                             manager->started() ? why.c_str() : manager->error().c_str());
                panel.reset();
                manager.reset();
                stopDesktopSession();
                stopXvfb();
                return 1;
            }
            xServer = std::make_unique<XState>();
        }
        QApplication app(argc, argv);
        // Sanitized builds are slower: RANDOM_PLAY_EVENT_SECONDS gives them more time per event.
        const Watchdog watchdog(sayLastWords, trace.startedAt,
                                3 * RandomPlayOptions::fromEnvironment(0).eventSeconds);
        std::atexit(onExit);
        code = RUN_ALL_TESTS();
        xServer.reset();
    }
    if (!wmName.empty()) stopDesktopSession();
    stopXvfb();
    return code;
}
