// The programs' real windows under the window managers of the school desktops (--wm=NAME), each
// on an X server of the test's own of the size --screen=WxH gives, with a panel that keeps the
// bottom of the display and, where it matters, another program's window: the program's one
// window kept from screen to screen with the display never uncovered, the home full screen and
// the levels maximised at every change of a long lesson, after a minimise in the middle of a
// change and after the window manager replaced in the middle of one, framed screens maximised
// after whatever the window manager does to them (Alt+Tab, a shade and the title bar's wheel
// among them), a held Alt+F4 closing one screen and Alt+F4 on a goodbye screen ending the
// program, a close asked too soon not taken, the program's icon, full-screen screens over the
// whole display, a display or work-area change leaving another program in front, a new primary
// monitor taking the screen and the screens opened after it, never on the old monitor and leaving
// the keyboard to the active window, the window manager killed and started again under a framed
// screen, and the program ending when another client destroys its window.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "drawing/view_scale.h"
#include "tests/support/comparaison_images.h"
#include "tests/support/etat_x.h"
#include "tests/support/gestionnaires_fenetres.h"
#include "tests/support/moniteurs.h"
#include "tests/support/plans_jeu.h"
#include "tests/support/programme_reel.h"
#include "tests/support/serveur_x.h"

namespace {

std::string wmName = "openbox";
int screenWidth = 1920, screenHeight = 1080;
WindowManager* wm = nullptr;
Panel* panel = nullptr;
std::string panelError;

// Where nothing covers it, the root shows a colour no screen uses.
constexpr std::uint32_t kRootColour = 0xFF00FF;

class UnderAWindowManager : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(wm && wm->started()) << (wm ? wm->error() : "no window manager");
        ASSERT_TRUE(wm->running()) << wmName << " has ended:\n" << wm->lastWords();
        ASSERT_TRUE(panelError.empty()) << wmName << ": " << panelError;
        ASSERT_TRUE(x.ok());
        area = x.workArea();
    }
    void TearDown() override {
        if (wm && !wm->running()) ADD_FAILURE() << wmName << " ended:\n" << wm->lastWords();
    }

    // The window covers the work area, frame included, its inside within it, and the window
    // manager says it is maximised.
    bool maximised(xcb_window_t w) {
        return w && x.viewable(w) && x.outerGeometry(w).contains(area) &&
               area.contains(x.clientGeometry(w)) && x.state(w).maximised();
    }
    std::string describe(xcb_window_t w) {
        if (!w) return "no window";
        return "frame " + shown(x.outerGeometry(w)) + ", inside " + shown(x.clientGeometry(w)) +
               ", state " + shown(x.state(w)) + (x.viewable(w) ? "" : ", not viewable") +
               (x.activeWindow() == w ? ", active" : ", not active") + qtHolds(w) + "; work area " +
               shown(area);
    }
    // The program's window, where Qt holds it, is where the X server has it: the screen is
    // drawn for the window it is shown in.
    bool qtAgrees(xcb_window_t w) {
        const ProgramWindow* pw = programWindow(w);
        return pw && x.clientGeometry(w) == qtPlace(*pw);
    }
    // The program's one window once the X server shows it; 0, the failure said, otherwise.
    xcb_window_t shownWindow(RealRun& run) {
        if (!run.app().window()) {
            ADD_FAILURE() << "the program has no window";
            return 0;
        }
        const auto id = static_cast<xcb_window_t>(run.app().window()->winId());
        if (waitFor([&] { return x.viewable(id); }, 5000)) return id;
        ADD_FAILURE() << "not shown within 5 s: " << describe(id);
        return 0;
    }
    // Until the window keeps its place and states for 300 ms, for at most 3 s.
    bool still(xcb_window_t w) {
        std::string last;
        QElapsedTimer same;
        same.start();
        return waitFor(
            [&] {
                const std::string now = shown(x.outerGeometry(w)) + " " + shown(x.state(w));
                if (now != last) {
                    last = now;
                    same.restart();
                }
                return same.elapsed() >= 300;
            },
            3000);
    }
    // What Qt holds of the program's window: its own idea of the window manager's states.
    static std::string qtHolds(xcb_window_t w) {
        const ProgramWindow* pw = programWindow(w);
        if (!pw) return {};
        const Qt::WindowStates s = pw->windowState();
        std::string states;
        if (s & Qt::WindowMinimized) states += " minimised";
        if (s & Qt::WindowMaximized) states += " maximised";
        if (s & Qt::WindowFullScreen) states += " full screen";
        if (pw->isActiveWindow()) states += " active";
        return ", Qt holds it" + (states.empty() ? std::string(" normal") : states) + " at " +
               shown(qtPlace(*pw)) +
               (pw->kind() == ProgramWindow::Kind::FullScreen ? " (kind full screen)"
                                                              : " (kind framed)");
    }
    static const ProgramWindow* programWindow(xcb_window_t w) {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (const auto* pw = qobject_cast<ProgramWindow*>(widget);
                pw && pw->internalWinId() == w)
                return pw;
        return nullptr;
    }
    static Rect qtPlace(const ProgramWindow& pw) {
        const QRect g = pw.geometry();
        return {g.x(), g.y(), g.width(), g.height()};
    }

    // The window as its kind has it on the X server, shown: full screen over the whole display,
    // or maximised in the work area under a title bar.
    bool inKindsState(xcb_window_t w, bool fullScreen) {
        const WmState s = x.state(w);
        if (!x.viewable(w) || s.hidden) return false;
        if (fullScreen) return s.fullScreen && x.clientGeometry(w) == x.screen();
        return maximised(w) && !s.fullScreen && x.clientGeometry(w).y > area.y;
    }
    // In its kind's state within 3 s, and still so 300 ms later; what went wrong otherwise.
    std::string settlesInKindsState(xcb_window_t w, bool fullScreen) {
        const char* kind = fullScreen ? "full screen" : "maximised under a title bar";
        if (!waitFor([&] { return inKindsState(w, fullScreen); }, 3000))
            return std::string("not ") + kind + " within 3 s: " + describe(w);
        QTest::qWait(300);
        if (!inKindsState(w, fullScreen))
            return std::string(kind) + ", then no longer 300 ms later: " + describe(w);
        return {};
    }

    XState x;
    Rect area;
};

enum class Act { TitleBarDoubleClick, Minimise, ShowDesktop, Shade, TitleBarWheel, AltTab };

struct Action {
    const char* name;
    Act act;
    const char* digit;  // typed after it: a key the screen takes
    int undoneWithinMs; // maximised and shown again, from the action's end (a shade: its request,
                        // the wheel: its notch)
};

const Action kActions[] = {
    {"a double click on its title bar", Act::TitleBarDoubleClick, "3", 3000},
    {"minimised", Act::Minimise, "5", 3000},
    {"Show desktop on then off", Act::ShowDesktop, "7", 3000},
    {"shaded", Act::Shade, "2", 1000},
    {"Alt+Tab to another window and back", Act::AltTab, "4", 3000},
    // openbox's own binding shades the window, lowers it and gives the keyboard away: the wheel
    // is the pupil's over the program's title bar, not a choice of another program. Last: a
    // window manager that shades it late would shade it under the next action.
    {"the wheel turned up over its title bar", Act::TitleBarWheel, "6", 1000},
};

// Whatever the window manager does to a framed screen, with another program's maximised window
// behind it, the screen comes back maximised, in front and with the keyboard: the next key
// reaches it, not the other program.
TEST_F(UnderAWindowManager, AFramedScreenComesBackMaximisedAndTakesTheNextKey) {
    // One for the test: one made as another goes may take its id, which a window manager
    // still unmanaging the old one does not take for a new window.
    OtherWindow other;
    std::string why;
    ASSERT_TRUE(other.managed(5000, why)) << why;
    const xcb_window_t o = other.window();
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.name);
        RealRun run("bostnik");
        run.click("Commande1");
        ASSERT_EQ(run.front(), "lignes2");
        const xcb_window_t w = xWindowOf(run.app().active());
        ASSERT_NE(w, 0u);
        auto inFront = [&] {
            return maximised(w) && x.activeWindow() == w && x.stackedAbove(w, o);
        };
        // Managed by then: the window's own state and place, which it asks before it is
        // mapped, are not enough. And settled, as a pupil sees it before acting: marco, just
        // out of the home's full screen, can drop the maximised state it gave and be asked it
        // again, which it may then grant after the action, bringing the window in front.
        bool opened = waitFor(inFront, 3000);
        if (opened) {
            QTest::qWait(500);
            opened = waitFor(inFront, 3000);
        }
        EXPECT_TRUE(opened) << "maximised, active and in front at its opening: " << describe(w)
                            << "; the other window: " << describe(o);
        QElapsedTimer shadeAsked;
        switch (action.act) {
        case Act::TitleBarDoubleClick: {
            ASSERT_TRUE(waitFor([&] { return x.clientGeometry(w).y > x.outerGeometry(w).y; }, 3000))
                << "no title bar: " << describe(w);
            const Rect outer = x.outerGeometry(w), inside = x.clientGeometry(w);
            const Rect before = outer;
            // A double click the window manager took for two clicks, on a busy machine, is
            // given again.
            bool changed = false;
            for (int attempt = 0; attempt < 3 && !changed; ++attempt) {
                ASSERT_TRUE(doubleClickAt(outer.x + outer.width / 2, (outer.y + inside.y) / 2));
                changed = waitFor(
                    [&] { return !(x.outerGeometry(w) == before) || !x.state(w).maximised(); },
                    1500);
            }
            std::fprintf(stderr, "%s: after a double click on the title bar: %s\n", wmName.c_str(),
                         changed ? "restored" : "nothing changed");
            break;
        }
        case Act::Minimise: {
            x.minimise(w);
            const bool hidden = waitFor([&] { return x.state(w).hidden || !x.viewable(w); }, 1500);
            std::fprintf(stderr, "%s: minimised: %s\n", wmName.c_str(),
                         hidden ? "hidden" : "never seen hidden");
            break;
        }
        case Act::ShowDesktop: {
            x.showDesktop(true);
            const bool hidden = waitFor([&] { return x.state(w).hidden || !x.viewable(w); }, 1500);
            std::fprintf(stderr, "%s: Show desktop: %s\n", wmName.c_str(),
                         hidden ? "hidden" : "never seen hidden");
            QTest::qWait(200);
            x.showDesktop(false);
            break;
        }
        case Act::Shade: {
            // Timed from the request: the program unrolls its window at once. Seen rolled up,
            // or given the time to be, before the window is looked at again and a key typed.
            shadeAsked.start();
            x.setState(w, "_NET_WM_STATE_SHADED", true);
            const bool rolledUp = waitFor([&] { return x.state(w).shaded; }, 300);
            std::fprintf(stderr, "%s: shaded: %s\n", wmName.c_str(),
                         rolledUp ? "rolled up" : "never seen rolled up");
            break;
        }
        case Act::TitleBarWheel: {
            ASSERT_TRUE(waitFor([&] { return x.clientGeometry(w).y > x.outerGeometry(w).y; }, 3000))
                << "no title bar: " << describe(w);
            const Rect outer = x.outerGeometry(w), inside = x.clientGeometry(w);
            shadeAsked.start();
            ASSERT_TRUE(wheelUpAt(outer.x + outer.width / 2, (outer.y + inside.y) / 2));
            const bool rolledUp = waitFor([&] { return x.state(w).shaded; }, 300);
            std::fprintf(stderr, "%s: the wheel turned up over the title bar: %s\n", wmName.c_str(),
                         rolledUp ? "rolled up" : "never seen rolled up");
            break;
        }
        case Act::AltTab: {
            ASSERT_TRUE(altTab());
            // The window manager's choice, taken at Alt's release, and kept: the program does
            // not take the keyboard back from the window the pupil went to.
            const bool away = waitFor([&] { return x.activeWindow() == o; }, 2000);
            ASSERT_TRUE(away) << "Alt+Tab never made the other window active (is Alt+Tab bound "
                              << "under " << wmName << "?): the program's window " << describe(w)
                              << "; the other window " << describe(o);
            QTest::qWait(500);
            EXPECT_TRUE(x.activeWindow() == o && x.stackedAbove(o, w))
                << "the other window did not stay active and in front after Alt+Tab: the "
                << "program's window " << describe(w) << "; the other window " << describe(o);
            ASSERT_TRUE(altTab());
            break;
        }
        }
        const int within = action.undoneWithinMs -
                           (shadeAsked.isValid() ? static_cast<int>(shadeAsked.elapsed()) : 0);
        const bool undone = waitFor(
            [&] {
                const WmState s = x.state(w);
                return maximised(w) && !s.shaded && !s.hidden;
            },
            std::max(0, within));
        EXPECT_TRUE(undone) << "maximised and shown again within " << action.undoneWithinMs
                            << " ms: " << describe(w);
        // In front, active for the window manager, and the keys going to it, and so again a
        // moment later: openbox has named the window active after a minimise with the keys on a
        // window of its own, which the program then takes back.
        const auto settled = [&] { return inFront() && x.inputFocus() == w; };
        bool back = waitFor(settled, 3000);
        if (back) {
            QTest::qWait(300);
            back = waitFor(settled, 3000);
        }
        EXPECT_TRUE(back) << "maximised, active and in front again: " << describe(w)
                          << ", the keys going to " << x.inputFocus() << "; the other window "
                          << describe(o);
        ASSERT_FALSE(run.app().ended());
        ASSERT_EQ(run.front(), "lignes2");
        (void)other.keysTyped();
        ASSERT_TRUE(typeKey(action.digit));
        EXPECT_TRUE(waitFor([&] { return run.variable("reponse") == action.digit; }, 2000))
            << "the key " << action.digit << " did not reach the screen (reponse '"
            << run.variable("reponse") << "', the other window took " << other.keysTyped()
            << " keys): " << describe(w) << "; the other window " << describe(o);
    }
}

// The display once it keeps still for 100 ms (3 s at most): with nothing of the program on it,
// the bare desktop once the window manager has drawn it.
std::vector<std::uint32_t> stillDisplay(XState& x, int step) {
    std::vector<std::uint32_t> last = x.grabRows(step), now;
    for (int i = 0; i < 30; ++i) {
        QTest::qWait(100);
        now = x.grabRows(step);
        if (now == last) break;
        last = now;
    }
    return now;
}

// Rows of the display, every `step`th, saved as a PNG in the temporary directory for a failure's
// message: what the display showed.
std::string savedGrab(const std::vector<std::uint32_t>& rows, int step, const std::string& what) {
    const int width = screenWidth, height = static_cast<int>(rows.size()) / std::max(1, width);
    if (height == 0) return "(no grab)";
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<std::size_t>(y) * width, width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    const char* dir = std::getenv("TMPDIR");
    static int n = 0;
    const std::string path = std::string(dir && *dir ? dir : "/tmp") + "/" + wmName + "@" +
                             std::to_string(screenWidth) + "x" + std::to_string(screenHeight) +
                             "-" + std::to_string(::getpid()) + "-" + std::to_string(++n) + "-" +
                             what + ".png";
    if (!image.save(QString::fromStdString(path))) return "(not saved)";
    return path + (step > 1 ? " (every " + std::to_string(step) + "th row)" : "");
}

// How a screen is left: a click on one of its controls, or the window manager's close (the close
// box, Alt+F4) once the screen has been in front long enough for a close to be taken.
struct Change {
    const char* click; // null: closed by the window manager
    const char* opens;
};

struct ProgramChanges {
    const char* program;
    std::vector<Change> changes;
};

// Full screen to framed and back, full screen to full screen, and the closes that unload a
// screen before the next one exists (Dwovan's exercise to its goodbye).
const ProgramChanges kChanges[] = {
    {"kestrum",
     {{"Picture2", "entrainement"},
      {"Picture2", "Accueil"},
      {"Picture1", "suites"},
      {"Picture2", "Accueil"},
      {"Picture2", "entrainement"},
      {"Picture2", "Accueil"},
      {"Picture1", "suites"},
      {"Picture2", "Accueil"}}},
    {"bostnik", {{"Commande1", "lignes2"}, {nullptr, "lignes"}}},
    {"zintor", {{"Commande1", "intro"}, {nullptr, "accueil"}}},
    {"dwovan", {{nullptr, "Aurevoir"}}},
};

// The change made: the click, or the window manager's close past the close rule's second since
// the screen came to the front.
void make(RealRun& run, XState& x, xcb_window_t id, const Change& change) {
    if (change.click) {
        run.click(change.click);
    } else {
        run.app().advance(1.2);
        x.askClose(id);
    }
}

std::string kindOf(RealRun& run) {
    const ProgramWindow* w = run.app().window();
    if (!w) return "no window";
    return w->kind() == ProgramWindow::Kind::FullScreen ? "full screen" : "framed";
}

// A program's home and one of its levels, and the way to each from the other.
struct Lesson {
    const char* program;
    Change toLevel, toHome;
};
const Lesson kLessons[] = {
    {"kestrum", {"Picture2", "entrainement"}, {"Picture2", "Accueil"}},
    {"bostnik", {"Commande1", "lignes2"}, {nullptr, "lignes"}},
};

// A long lesson, the home left for a level and taken back twenty times: after every change, the
// home is full screen over the whole display and the level maximised in the work area under its
// title bar, within 3 s and still so a moment later. A program that ran out of requests of full
// screen would leave the home maximised for the rest of the run.
TEST_F(UnderAWindowManager, EveryReturnHomeIsFullScreenAndEveryLevelMaximised) {
    constexpr int kReturns = 20;
    std::vector<std::string> faults;
    for (const Lesson& lesson : kLessons) {
        SCOPED_TRACE(lesson.program);
        RealRun run(lesson.program);
        const xcb_window_t w = shownWindow(run);
        ASSERT_NE(w, 0u);
        const std::string start = std::string(lesson.program) + " " + run.front() + " at the start";
        if (const std::string fault = settlesInKindsState(w, true); !fault.empty())
            faults.push_back(start + ": " + fault);
        // Once a program's home is lost, the returns after it only say it again.
        int programFaults = 0;
        for (int back = 1; back <= kReturns && programFaults < 3; ++back) {
            for (const Change* change : {&lesson.toLevel, &lesson.toHome}) {
                make(run, x, w, *change);
                ASSERT_TRUE(waitFor([&] { return run.front() == change->opens; }, 3000))
                    << run.front() << " in front, not " << change->opens;
                const bool home = change == &lesson.toHome;
                if (const std::string fault = settlesInKindsState(w, home); !fault.empty()) {
                    faults.push_back(std::string(lesson.program) + " " + change->opens + " (" +
                                     (home ? "return home " : "level before return ") +
                                     std::to_string(back) + "): " + fault);
                    ++programFaults;
                }
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// The window minimised, as a task bar does it, as the click that changes its kind is made or 0
// to 60 ms after, from the home to the level and back: the window comes back in the new kind's
// state within 3 s.
TEST_F(UnderAWindowManager, AWindowMinimisedDuringAChangeOfKindComesBackInItsState) {
    const Lesson& lesson = kLessons[0];
    // Sent with the click, the minimise reaches the window manager ahead of the program's
    // request, which the program makes unaware of it; or it comes 0 to 60 ms after the click.
    // Twice with the click and three times at 0 ms: the program loses those races at times only.
    const struct {
        bool ahead;
        int ms;
    } minimises[] = {{true, 0},  {true, 0},   {false, 0}, {false, 0},
                     {false, 0}, {false, 20}, {false, 60}};
    std::vector<std::string> faults;
    bool everHidden = false;
    for (const auto& minimise : minimises) {
        // A window manager that minimises none of the program's windows leaves nothing to undo.
        if (&minimise != minimises && !everHidden) {
            std::fprintf(stderr, "%s: the window never hidden: nothing more to undo\n",
                         wmName.c_str());
            break;
        }
        RealRun run(lesson.program);
        const xcb_window_t w = shownWindow(run);
        ASSERT_NE(w, 0u);
        ASSERT_TRUE(waitFor([&] { return inKindsState(w, true); }, 5000)) << describe(w);
        for (const Change* change : {&lesson.toLevel, &lesson.toHome}) {
            const bool home = change == &lesson.toHome;
            const std::string said =
                std::string(lesson.program) + " " + change->opens + ", minimised " +
                (minimise.ahead ? std::string("with the click")
                                : std::to_string(minimise.ms) + " ms after the click");
            // Still, as a pupil sees it before the click; the program reads nothing between the
            // click and the minimise.
            ASSERT_TRUE(still(w)) << describe(w);
            if (minimise.ahead) x.minimise(w);
            run.app().click(run.control(change->click));
            ASSERT_EQ(run.front(), change->opens);
            if (minimise.ms > 0) QTest::qWait(minimise.ms);
            if (!minimise.ahead) x.minimise(w);
            // Seen hidden before it is looked for again, or given the time to be (mutter leaves
            // it as it is).
            const bool hidden = waitFor([&] { return x.state(w).hidden || !x.viewable(w); }, 500);
            everHidden = everHidden || hidden;
            std::fprintf(stderr, "%s: %s: %s\n", wmName.c_str(), said.c_str(),
                         hidden ? "hidden" : "never seen hidden");
            if (const std::string fault = settlesInKindsState(w, home); !fault.empty()) {
                faults.push_back(said + ": " + fault);
                break;
            }
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// At every change of screen, from the click or the close to half a second after it, the
// program has its one window, the same from its start, and every grab of the display shows it
// at least 95 % covered by the program's screens, under a compositor as well.
TEST_F(UnderAWindowManager, ScreenChangesNeverUncoverTheDisplay) {
    const Rect s = x.screen();
    // Every 8th row: a grab in a few ms. The X server answers none while it handles a long
    // request of another client's, a compositor's above all: the gaps are said, not checked.
    constexpr int step = 8;
    const std::vector<std::uint32_t> bare = stillDisplay(x, step);
    // The panel's rows are the window manager's business, not the program's.
    CoverageSampler sampler(bare, step, 0, s.height - Panel::kHeight);
    const auto pid = static_cast<std::uint32_t>(::getpid());
    double steady = 0;
    auto shownWhole = [&] {
        sampler.start(0);
        const auto g = sampler.finish();
        steady = g.empty() ? 0 : g[0].covered;
        return steady >= 0.95;
    };
    std::string bareSaved;
    auto saved = [&](const char* what) {
        if (bareSaved.empty()) bareSaved = savedGrab(bare, step, "bare");
        return savedGrab(sampler.leastRows(), step, what) + ", the bare desktop " + bareSaved;
    };
    std::vector<std::string> faults;
    for (const ProgramChanges& program : kChanges) {
        SCOPED_TRACE(program.program);
        RealRun run(program.program);
        ASSERT_NE(run.app().window(), nullptr);
        const auto id = static_cast<xcb_window_t>(run.app().window()->winId());
        auto windows = [&](XState& on) {
            std::string said;
            for (xcb_window_t w : on.clientsOf(pid)) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "%s0x%x", said.empty() ? "" : ", ", w);
                said += hex;
            }
            return said.empty() ? std::string("none") : said;
        };
        // The window manager lists the program's one window, the one it made.
        char idHex[16];
        std::snprintf(idHex, sizeof idHex, "0x%x", id);
        ASSERT_TRUE(waitFor([&] { return windows(x) == idHex && x.viewable(id); }, 5000))
            << "the program's windows the window manager lists: " << windows(x) << ", not its one "
            << idHex << ": " << describe(id);
        // Once the compositor has played out the close of the program run before (mutter fades
        // and shrinks a closed window over some 200 ms).
        (void)stillDisplay(x, step);
        for (const Change& change : program.changes) {
            const std::string from = run.front() + " (" + kindOf(run) + ")";
            if (!waitFor(shownWhole, 3000))
                faults.push_back(
                    std::string(program.program) + " " + from + " never covered the display: " +
                    std::to_string(static_cast<int>(steady * 100)) + " %, " + saved("steady"));
            // What the X server says of the program's windows at each grab, the frame its window
            // is in (a window manager that frames it anew plays its open and close animations),
            // and the colour the window holds itself in its middle. Written on the sampler's
            // thread, read once it has ended.
            std::string otherWindows;
            auto note = [&](XState& on) {
                const std::string listed = windows(on);
                const bool mapped = on.viewable(id);
                if (otherWindows.empty() && (listed != idHex || !mapped))
                    otherWindows = listed + (mapped ? "" : ", its window unmapped");
                char holds[32] = "";
                if (const long own = on.middlePixel(id); own >= 0)
                    std::snprintf(holds, sizeof holds, " holding %06lx", own);
                char frame[32];
                std::snprintf(frame, sizeof frame, " in 0x%x", on.parent(id));
                return std::string(mapped ? "mapped " : "unmapped ") +
                       shown(on.clientGeometry(id)) + frame + " " + shown(on.state(id)) + holds;
            };
            sampler.start(500, note);
            make(run, x, id, change);
            QTest::qWait(520);
            const auto grabs = sampler.finish();
            ASSERT_EQ(run.front(), change.opens);
            ASSERT_FALSE(grabs.empty());
            const auto least = leastCovered(grabs);
            double firstBare = -1, lastBare = -1;
            for (const auto& g : grabs)
                if (g.covered < 0.95) {
                    if (firstBare < 0) firstBare = g.ms;
                    lastBare = g.ms;
                }
            std::ostringstream said;
            said << program.program << " " << from << " -> " << change.opens << " (" << kindOf(run)
                 << (change.click ? "" : ", closed by the window manager")
                 << "): " << static_cast<int>(least.covered * 100) << " % covered at "
                 << static_cast<int>(least.ms) << " ms";
            if (firstBare >= 0)
                said << ", under 95 % from " << static_cast<int>(firstBare) << " to "
                     << static_cast<int>(lastBare) << " ms";
            said << " (" << grabs.size() << " grabs, at most "
                 << static_cast<int>(longestGap(grabs)) << " ms apart)";
            std::fprintf(stderr, "%s: %s\n", wmName.c_str(), said.str().c_str());
            if (!otherWindows.empty() || run.app().window()->winId() != id)
                faults.push_back(said.str() + ": not its one window " + idHex +
                                 ": the window manager listed " + otherWindows +
                                 ", the program's window is now " +
                                 std::to_string(run.app().window()->winId()));
            if (firstBare < 0) continue;
            // Each change of the coverage or of the window, in a few words.
            std::string timeline, last;
            for (const auto& g : grabs) {
                const std::string now =
                    std::to_string(static_cast<int>(g.covered * 100)) + " %, " + g.said;
                if (now != last)
                    timeline += "\n    " + std::to_string(static_cast<int>(g.ms)) + " ms: " + now;
                last = now;
            }
            faults.push_back(said.str() + ", " + saved("least") + timeline);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// The display's rows, every `step`th, grabbed from a thread of its own and its own X connection
// as fast as it goes, every 4th column of each kept: the frames a change of screen shows.
class FrameSampler {
  public:
    static constexpr int kColumnStep = 4;
    struct Frame {
        double ms; // since start()
        std::vector<std::uint32_t> pixels;
    };
    explicit FrameSampler(int step) : step_(step) {}
    ~FrameSampler() {
        if (thread_.joinable()) thread_.join();
    }
    void start(int ms) {
        frames_.clear();
        thread_ = std::thread([this, ms] {
            XState x;
            if (!x.ok()) return;
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms) {
                const double at = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                frames_.push_back({at, columns(x.grabRows(step_))});
            }
        });
    }
    std::vector<Frame> finish() {
        if (thread_.joinable()) thread_.join();
        return std::move(frames_);
    }
    static std::vector<std::uint32_t> columns(const std::vector<std::uint32_t>& rows) {
        std::vector<std::uint32_t> out;
        out.reserve(rows.size() / kColumnStep + 1);
        for (std::size_t i = 0; i < rows.size(); i += kColumnStep)
            out.push_back(rows[i]);
        return out;
    }

  private:
    int step_;
    std::thread thread_;
    std::vector<Frame> frames_;
};

// The part of two grabs' pixels that differ visibly (1: grabs of different sizes).
double unlike(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    if (a.size() != b.size() || a.empty()) return 1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += ecartCouleurs(a[i], b[i]) > 24;
    return static_cast<double>(n) / static_cast<double>(a.size());
}

// What the window is at each of its events of one type, as they come.
template <class Record> class WindowLog : public QObject {
  public:
    WindowLog(ProgramWindow& w, QEvent::Type type,
              std::function<Record(const ProgramWindow&, QEvent*)> take)
        : w_(w), type_(type), take_(std::move(take)) {
        w_.installEventFilter(this);
    }
    ~WindowLog() override { w_.removeEventFilter(this); }
    std::vector<Record> records;

  private:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &w_ && e->type() == type_) records.push_back(take_(w_, e));
        return false;
    }
    ProgramWindow& w_;
    QEvent::Type type_;
    std::function<Record(const ProgramWindow&, QEvent*)> take_;
};

// The window's paints: whether it paints its screens, at what size, and the screen below.
struct Paint {
    bool screens;
    QSize size;
    const Form* base;
};

// Kestrum's home and its level screen, Bostnik's and Zintor's home and exercise, the way
// back by a click and by the window manager's close.
const ProgramChanges kKindChanges[] = {
    {"kestrum",
     {{"Picture2", "entrainement"},
      {"Picture2", "Accueil"},
      {"Picture2", "entrainement"},
      {"Picture2", "Accueil"},
      {"Picture2", "entrainement"},
      {"Picture2", "Accueil"},
      {"Picture2", "entrainement"},
      {"Picture2", "Accueil"}}},
    {"bostnik", {{"Commande1", "lignes2"}, {nullptr, "lignes"}, {"Commande1", "lignes2"}}},
    {"zintor", {{"Commande1", "intro"}, {nullptr, "accueil"}}},
};

// At every change of screen between a full-screen and a framed one, from the click or the
// close to 700 ms after it:
// - the program paints the new screen only at the size the window manager gave the new kind,
//   the old one untouched until then;
// - every grab of the display is the old screen as it was before the change or the new one as
//   it is once the change is over, but for the window manager's own move and resize: the X
//   server (or a compositor that does not wait for the client's next frame) shows it at once,
//   the old screen moved or cut until the program has painted the new one, which no client
//   can hold back. Those grabs come in one stretch, shorter than the program's wait for a
//   window manager that does not answer.
TEST_F(UnderAWindowManager, AChangeOfKindShowsTheOldScreenOrTheNewWhole) {
    constexpr double kWindowManagersOwnMs = 350;
    // Every 8th row, every 4th column: a grab in a few ms.
    constexpr int step = 8;
    // A caret, a title bar's shade as the window is activated: a few pixels either way.
    constexpr double kSame = 0.01;
    std::vector<std::string> faults;
    int changes = 0;
    const std::vector<std::uint32_t> bare = FrameSampler::columns(stillDisplay(x, step));
    for (const ProgramChanges& program : kKindChanges) {
        SCOPED_TRACE(program.program);
        RealRun run(program.program);
        const xcb_window_t id = shownWindow(run);
        ASSERT_NE(id, 0u);
        // Shown, past the window manager's opening effect (mutter's zoom, KWin's black first
        // frames) and still: the screen before the first change.
        const std::vector<std::uint32_t> black(bare.size(), 0);
        std::vector<std::uint32_t> last;
        ASSERT_TRUE(waitFor(
            [&] {
                const auto now = FrameSampler::columns(stillDisplay(x, step));
                const bool same = now == last;
                last = now;
                return same && unlike(now, bare) > 0.5 && unlike(now, black) > 0.5;
            },
            8000));
        for (const Change& change : program.changes) {
            const std::string from = run.front() + " (" + kindOf(run) + ")";
            const std::vector<std::uint32_t> before = FrameSampler::columns(stillDisplay(x, step));
            const ProgramWindow::Kind kindBefore = run.app().window()->kind();
            WindowLog<Paint> log(
                *run.app().window(), QEvent::Paint, [](const ProgramWindow& w, QEvent*) {
                    return Paint{!w.holdsScreenBefore(), w.size(),
                                 w.screens().empty() ? nullptr : w.screens().front()};
                });
            FrameSampler sampler(step);
            sampler.start(700);
            make(run, x, id, change);
            QTest::qWait(720);
            const auto frames = sampler.finish();
            ASSERT_EQ(run.front(), change.opens);
            if (run.app().ended() || run.app().window()->kind() == kindBefore) continue;
            ++changes;
            const std::vector<std::uint32_t> after = FrameSampler::columns(stillDisplay(x, step));
            const std::string said = std::string(program.program) + " " + from + " -> " +
                                     change.opens + " (" + kindOf(run) + ")";
            int neither = 0;
            double fromMs = 0, toMs = 0;
            std::string first;
            for (const auto& f : frames) {
                const double old = unlike(f.pixels, before), now = unlike(f.pixels, after);
                if (old <= kSame || now <= kSame) continue;
                toMs = f.ms;
                if (neither++ == 0) {
                    fromMs = f.ms;
                    std::ostringstream o;
                    o << said << ": at " << static_cast<int>(f.ms) << " ms a grab "
                      << static_cast<int>(old * 100) << " % unlike the old screen and "
                      << static_cast<int>(now * 100) << " % unlike the new";
                    first = o.str();
                }
            }
            std::fprintf(stderr, "%s: %s: %zu grabs, %d neither the old screen nor the new\n",
                         wmName.c_str(), said.c_str(), frames.size(), neither);
            const QSize given = run.app().window()->size();
            const std::vector<Form*>& screens = run.app().window()->screens();
            const Form* shown = screens.empty() ? nullptr : screens.front();
            for (const Paint& p : log.records)
                if (p.screens && p.base == shown && p.size != given) {
                    std::ostringstream o;
                    o << said << ": the new screen painted at " << p.size.width() << " x "
                      << p.size.height() << ", in a window given " << given.width() << " x "
                      << given.height();
                    faults.push_back(o.str());
                    break;
                }
            if (neither > 0 && toMs - fromMs > kWindowManagersOwnMs)
                faults.push_back(first + " (" + std::to_string(neither) + " of " +
                                 std::to_string(frames.size()) + " grabs, until " +
                                 std::to_string(static_cast<int>(toMs)) + " ms)");
        }
    }
    EXPECT_GE(changes, 10);
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// Records of what the X server says, made on a thread and an X connection of their own from
// construction to destruction.
template <class T> class XWatch {
  public:
    ~XWatch() { stop(); }
    std::vector<T> records() {
        std::lock_guard<std::mutex> hold(lock_);
        return records_;
    }
    void clear() {
        std::lock_guard<std::mutex> hold(lock_);
        records_.clear();
    }

  protected:
    // Runs `step` on the thread, with its connection and the time since the start in ms, until
    // the watch ends; `step` waits a little where it found nothing.
    void start(std::function<void(XState&, double)> step) {
        thread_ = std::thread([this, step] {
            XState x;
            if (!x.ok()) return;
            QElapsedTimer clock;
            clock.start();
            while (!stop_)
                step(x, static_cast<double>(clock.nsecsElapsed()) / 1e6);
        });
    }
    void stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    void add(const T& record) {
        std::lock_guard<std::mutex> hold(lock_);
        records_.push_back(record);
    }
    // The last record, if any, under the lock.
    std::optional<T> last() {
        std::lock_guard<std::mutex> hold(lock_);
        if (records_.empty()) return std::nullopt;
        return records_.back();
    }

  private:
    std::atomic<bool> stop_{false};
    std::mutex lock_;
    std::vector<T> records_;
    std::thread thread_;
};

// What the X server says of a window: each size it gives it (ConfigureNotify) and each of the
// window manager's states (_NET_WM_STATE), timed.
struct WindowStep {
    double ms;
    bool size; // a size given, or states said
    int width = 0, height = 0;
    WmState state;
};
class WindowWatch : public XWatch<WindowStep> {
  public:
    explicit WindowWatch(xcb_window_t w) {
        start([this, w, subscribed = false, state = xcb_atom_t(0)](XState& x, double ms) mutable {
            xcb_connection_t* c = x.connection();
            if (!subscribed) {
                const uint32_t mask =
                    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
                xcb_flush(c);
                state = x.atom("_NET_WM_STATE");
                subscribed = true;
            }
            xcb_generic_event_t* e = xcb_poll_for_event(c);
            if (!e) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return;
            }
            const int type = e->response_type & ~0x80;
            if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* n = reinterpret_cast<xcb_configure_notify_event_t*>(e);
                if (n->window == w) add({ms, true, n->width, n->height, {}});
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
                if (n->window == w && n->atom == state) add({ms, false, 0, 0, x.state(w)});
            }
            std::free(e);
        });
    }
    ~WindowWatch() { stop(); }
};

// A change of kind is one request of the window manager: the window goes straight between the
// full-screen size and the framed one, never through the size it would have out of both states,
// and is never left neither maximised nor full screen (openbox says neither for a moment at
// every change). mutter and xfwm4 drop the maximised state a window is mapped with under full
// screen, and the program asks it again with full screen's end: under xfwm4 a program's first
// change to a framed screen comes out of full screen at the work area, then maximised; it is
// said, not checked.
TEST_F(UnderAWindowManager, AChangeOfKindGoesStraightBetweenTheTwoSizes) {
    constexpr double kNeitherMs = 250;
    const Rect s = x.screen();
    std::vector<std::string> faults;
    int changes = 0;
    for (const ProgramChanges& program : kKindChanges) {
        SCOPED_TRACE(program.program);
        RealRun run(program.program);
        const xcb_window_t id = shownWindow(run);
        ASSERT_NE(id, 0u);
        ASSERT_TRUE(still(id)) << describe(id);
        WindowWatch watch(id);
        QTest::qWait(100);
        // The framed size is the one the first framed screen ends at.
        QSize framed;
        int framedOnce = 0;
        for (const Change& change : program.changes) {
            const std::string from = run.front() + " (" + kindOf(run) + ")";
            const ProgramWindow::Kind kindBefore = run.app().window()->kind();
            watch.clear();
            make(run, x, id, change);
            // Until the window manager has given the new kind's state, 3 s at most on a busy
            // machine, and a little more for what comes after it.
            const ProgramWindow* pw = run.app().window();
            waitFor(
                [&] {
                    const WmState st = x.state(id);
                    return pw->life() == ProgramWindow::Life::Shown &&
                           (pw->kind() == ProgramWindow::Kind::FullScreen
                                ? st.fullScreen
                                : st.maximised() && !st.fullScreen);
                },
                3000);
            QTest::qWait(300);
            ASSERT_EQ(run.front(), change.opens);
            if (run.app().ended() || run.app().window()->kind() == kindBefore) continue;
            ++changes;
            const std::string said = std::string(program.program) + " " + from + " -> " +
                                     change.opens + " (" + kindOf(run) + ")";
            const Rect now = x.clientGeometry(id);
            const bool toFramed = run.app().window()->kind() == ProgramWindow::Kind::Framed;
            if (toFramed && framed.isEmpty()) framed = QSize(now.width, now.height);
            const bool first = toFramed && ++framedOnce == 1;
            std::string steps;
            double neitherFrom = -1, neitherMost = 0;
            bool badSize = false;
            for (const WindowStep& st : watch.records()) {
                char line[160];
                if (st.size) {
                    const QSize size(st.width, st.height);
                    const bool whole = st.width == s.width && st.height == s.height;
                    const bool framedSize = size == framed;
                    badSize = badSize || !(whole || framedSize);
                    std::snprintf(line, sizeof line, "\n    %d ms: %d x %d",
                                  static_cast<int>(st.ms), st.width, st.height);
                } else {
                    const bool neither = !st.state.fullScreen && !st.state.maximised();
                    if (neither && neitherFrom < 0) neitherFrom = st.ms;
                    if (!neither && neitherFrom >= 0) {
                        neitherMost = std::max(neitherMost, st.ms - neitherFrom);
                        neitherFrom = -1;
                    }
                    std::snprintf(line, sizeof line, "\n    %d ms: %s", static_cast<int>(st.ms),
                                  shown(st.state).c_str());
                }
                steps += line;
            }
            if (neitherFrom >= 0) neitherMost = 800;
            std::fprintf(stderr, "%s: %s: neither state for %d ms at most%s%s\n", wmName.c_str(),
                         said.c_str(), static_cast<int>(neitherMost),
                         first ? " (the program's first framed screen)" : "", steps.c_str());
            if (first) continue;
            if (badSize)
                faults.push_back(said + ": a size neither " + std::to_string(s.width) + " x " +
                                 std::to_string(s.height) + " nor the framed one " +
                                 std::to_string(framed.width()) + " x " +
                                 std::to_string(framed.height()) + ":" + steps);
            if (neitherMost > kNeitherMs)
                faults.push_back(said + ": neither maximised nor full screen for " +
                                 std::to_string(static_cast<int>(neitherMost)) + " ms:" + steps);
        }
    }
    EXPECT_GE(changes, 10);
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// A click 0, 50, 150 and 300 ms after a click that changes the kind, in the middle of the display,
// as a pupil clicks on: dropped, or taken by the screen the display showed when it was made,
// never by a screen the pupil had not seen yet.
TEST_F(UnderAWindowManager, AClickAimedAtTheOldScreenNeverReachesTheNewOne) {
    constexpr int step = 8;
    std::vector<std::string> faults;
    for (int delay : {0, 50, 150, 300}) {
        RealRun run("kestrum");
        ProgramWindow* pw = run.app().window();
        ASSERT_NE(pw, nullptr);
        const auto id = static_cast<xcb_window_t>(pw->winId());
        ASSERT_TRUE(waitFor([&] { return x.viewable(id) && x.state(id).fullScreen; }, 5000))
            << describe(id);
        ASSERT_TRUE(still(id));
        const std::vector<std::uint32_t> before = FrameSampler::columns(stillDisplay(x, step));
        const Control& c = run.control("Picture2");
        const double k = kPixelsPerPoint * pw->scale() * pw->devicePixelRatioF();
        const QPoint at = pw->mapToGlobal(QPoint(0, 0)) * pw->devicePixelRatioF() +
                          QPoint(static_cast<int>((c.left + c.width / 2) * k),
                                 static_cast<int>((c.top + c.height / 2) * k));
        const std::string sx = std::to_string(at.x()), sy = std::to_string(at.y());
        ASSERT_TRUE(runTool({"xdotool", "mousemove", sx.c_str(), sy.c_str(), "click", "1"}));
        QTest::qWait(delay);
        // Whether the window gave each press to its screens.
        WindowLog<bool> log(*pw, QEvent::MouseButtonPress, [](const ProgramWindow& w, QEvent* e) {
            return w.takesPointer(static_cast<QInputEvent*>(e)->timestamp());
        });
        // In the middle of the display, inside the window whatever its kind. The program's events
        // wait meanwhile: the display grabbed once the click is sent is at least as new as what
        // the pupil saw when it was made, as neither the X server nor a compositor goes back.
        const Rect d = x.screen();
        const std::string mx = std::to_string(d.width / 2), my = std::to_string(d.height / 2);
        ASSERT_TRUE(runTool({"xdotool", "mousemove", mx.c_str(), my.c_str(), "click", "1"}));
        const bool oldShown = unlike(FrameSampler::columns(x.grabRows(step)), before) <= 0.01;
        QTest::qWait(700);
        ASSERT_EQ(run.front(), "entrainement") << "the first click, " << delay << " ms before";
        const std::string said = "a click " + std::to_string(delay) + " ms after the change, " +
                                 (oldShown ? "the old screen shown" : "the new screen shown");
        std::fprintf(stderr, "%s: %s: %s\n", wmName.c_str(), said.c_str(),
                     log.records.empty() ? "not seen"
                     : log.records[0]    ? "taken"
                                         : "dropped");
        if (!log.records.empty() && oldShown && log.records[0])
            faults.push_back(said + ": taken by the new screen");
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// Keys typed as a change of kind begins, before the pupil sees the new screen, go to it, each
// once: Right opens a level from Bostnik's full-screen home, "1" comes at once and "2" 0 to
// 200 ms later, and the level's answer is "12".
TEST_F(UnderAWindowManager, KeysTypedAheadOfAChangeOfKindAreTakenOnce) {
    std::vector<std::string> faults;
    for (int delay : {0, 20, 50, 100, 200}) {
        RealRun run("bostnik");
        const xcb_window_t id = shownWindow(run);
        ASSERT_NE(id, 0u);
        ASSERT_TRUE(waitFor([&] { return x.state(id).fullScreen && x.inputFocus() == id; }, 5000))
            << describe(id);
        ASSERT_TRUE(still(id)) << describe(id);
        ASSERT_TRUE(typeKey("Right"));
        ASSERT_TRUE(typeKey("1"));
        QTest::qWait(delay);
        ASSERT_TRUE(typeKey("2"));
        const bool taken = waitFor([&] { return run.variable("reponse") == "12"; }, 2000);
        QTest::qWait(300);
        const std::string answer = run.variable("reponse");
        std::fprintf(stderr, "%s: \"2\" %d ms after \"1\": the answer \"%s\" on %s\n",
                     wmName.c_str(), delay, answer.c_str(), run.front().c_str());
        if (!taken || answer != "12")
            faults.push_back("\"2\" " + std::to_string(delay) + " ms after \"1\": the answer \"" +
                             answer + "\" on " + run.front() + ", " + describe(id));
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// The window manager killed under a framed screen, as a crash or a session restarting it ends it,
// twice: each time the program sizes its window itself over the work area, with no strip of
// desktop where the title bar was, and keeps it so; started again, the window manager gets the
// window maximised under its title bar, and the next change of kind is taken.
TEST_F(UnderAWindowManager, AWindowManagerThatGoesAwayLeavesTheScreenWhole) {
    // One reached from a full-screen home, one the program was mapped with.
    const struct {
        const char* program;
        const char* click; // from its first screen; null: that one
        const char* screen;
        const char* home; // the full-screen screen a click then leads to; null: none
    } framed[] = {
        {"kestrum", "Picture2", "entrainement", "Accueil"},
        {"dwovan", nullptr, "lignes1", nullptr},
    };
    std::vector<std::string> faults;
    for (const auto& opening : framed) {
        SCOPED_TRACE(opening.screen);
        RealRun run(opening.program);
        if (opening.click) run.click(opening.click);
        ASSERT_EQ(run.front(), opening.screen);
        const auto id = static_cast<xcb_window_t>(run.app().window()->winId());
        ASSERT_TRUE(waitFor([&] { return maximised(id); }, 5000)) << describe(id);
        ASSERT_TRUE(still(id)) << describe(id);
        // The rows a title bar held: the root's colour there is the desktop uncovered.
        auto uncovered = [&] {
            int n = 0;
            const auto rows = x.grabRows(1);
            const Rect s = x.screen();
            for (int y = area.y; y < area.y + 60 && y < s.height; ++y)
                for (int x0 = area.x; x0 < area.right(); ++x0)
                    n += rows.size() == static_cast<std::size_t>(s.width * s.height) &&
                         rows[static_cast<std::size_t>(y * s.width + x0)] == kRootColour;
            return n;
        };
        for (int crash = 1; crash <= 2; ++crash) {
            const std::string said = std::string(opening.program) + " " + opening.screen +
                                     ", the window manager killed (" + std::to_string(crash) + ")";
            wm->crash();
            auto whole = [&] { return x.viewable(id) && x.clientGeometry(id) == area; };
            if (!waitFor(whole, 1000)) {
                faults.push_back(said + ": not over the work area within 1 s: " + describe(id));
            } else {
                // Until the next change of screen: kept so a while.
                std::string moved;
                waitFor(
                    [&] {
                        if (moved.empty() && !whole()) moved = describe(id);
                        return false;
                    },
                    1000);
                if (!moved.empty()) faults.push_back(said + ": moved off the work area: " + moved);
                if (const int bare = uncovered())
                    faults.push_back(said + ": " + std::to_string(bare) + " pixels of desktop " +
                                     "showing at the top of the work area: " + describe(id));
            }
            ASSERT_TRUE(wm->start()) << wm->error();
            if (!waitFor([&] { return maximised(id) && x.clientGeometry(id).y > area.y; }, 5000) ||
                !still(id) || !maximised(id))
                faults.push_back(
                    said + " and started again: not maximised under a title bar: " + describe(id));
        }
        if (opening.home) {
            run.click(opening.click);
            ASSERT_EQ(run.front(), opening.home);
            const Rect s = x.screen();
            if (!waitFor([&] { return x.clientGeometry(id) == s && x.state(id).fullScreen; }, 3000))
                faults.push_back("the home after it not full screen: " + describe(id));
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// Alt+F4 held down on a level, as a pupil holds it: the key repeats, the window manager asks a
// close at each repeat, and one screen closes: the level's way back is in front and the program
// runs on. On the system clock: the program tells the closes apart by their times.
TEST_F(UnderAWindowManager, HeldAltF4ClosesOneScreen) {
    // A plain key held 1 s on a window of the test's own: some 15 presses when the X server
    // repeats it.
    const int heldKeyPresses = pressesOfAHeldKey(1.0);
    const bool serverRepeats = heldKeyPresses >= 10;
    std::fprintf(stderr, "%s: a key held 1 s reached a window %d times: %s\n", wmName.c_str(),
                 heldKeyPresses,
                 serverRepeats ? "the X server repeats" : "repeats sent by the test");
    const struct {
        const char* program;
        const char* click;
        const char* level;
        const char* wayBack;
    } levels[] = {
        {"kestrum", "Picture2", "entrainement", "Accueil"},
        {"bostnik", "Commande2", "lignes3", "lignes"},
    };
    for (const auto& l : levels) {
        SCOPED_TRACE(l.program);
        RealRun run(l.program, RealRun::System);
        run.click(l.click);
        ASSERT_EQ(run.front(), l.level);
        const xcb_window_t w = xWindowOf(run.app().active());
        // In front for more than a second, focused, when the key goes down.
        ASSERT_TRUE(waitFor([&] { return x.activeWindow() == w; }, 3000)) << describe(w);
        QTest::qWait(1200);
        bool held = false;
        std::thread keys(
            [&] { held = serverRepeats ? holdKeys("alt+F4", 1.5) : repeatKeys("alt+F4", 1.5); });
        waitFor([&] { return false; }, 1600);
        keys.join();
        ASSERT_TRUE(held);
        QTest::qWait(500);
        ASSERT_FALSE(run.app().ended()) << "the program ended";
        EXPECT_EQ(run.front(), l.wayBack);
        const xcb_window_t front = xWindowOf(run.app().active());
        EXPECT_TRUE(front && x.viewable(front)) << "no window in front";
    }
}

// A window destroyed by another client (xdotool windowclose) ends the program: nothing could
// show its screens again.
TEST_F(UnderAWindowManager, AWindowDestroyedFromOutsideEndsTheProgram) {
    RealRun run("kestrum", RealRun::System);
    ASSERT_NE(run.app().window(), nullptr);
    const auto w = static_cast<xcb_window_t>(run.app().window()->winId());
    ASSERT_TRUE(waitFor([&] { return x.viewable(w); }, 3000)) << describe(w);
    xcb_destroy_window(x.connection(), w);
    xcb_flush(x.connection());
    EXPECT_TRUE(waitFor([&] { return run.app().ended(); }, 3000)) << run.front() << " in front";
}

// The closes the program's windows receive, on the app's clock.
class CloseWatch : public QObject {
  public:
    explicit CloseWatch(App& app) : app_(app) { qApp->installEventFilter(this); }
    ~CloseWatch() override { qApp->removeEventFilter(this); }
    std::vector<double> at;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close && qobject_cast<ProgramWindow*>(o))
            at.push_back(app_.clock().monotonic());
        return false;
    }

  private:
    App& app_;
};

// The goodbye screens shown under a title bar, each reached by a close of the program's first
// screen.
const struct {
    const char* program;
    const char* first;
} kFramedGoodbyes[] = {
    {"bostnik", "lignes"}, {"dwovan", "lignes1"},  {"zintor", "accueil"},
    {"orlume", "accueil"}, {"quillot", "accueil"}, {"tuvasil", "accueil"},
};

// Alt+F4 typed on a goodbye screen, in front for more than a second: the window manager closes
// it, and the close ends the program, as its record says.
TEST_F(UnderAWindowManager, AltF4OnAGoodbyeScreenEndsTheProgram) {
    std::vector<std::string> faults;
    for (const auto& g : kFramedGoodbyes) {
        SCOPED_TRACE(g.program);
        RealRun run(g.program);
        ASSERT_EQ(run.front(), g.first);
        const xcb_window_t w = xWindowOf(run.app().active());
        ASSERT_NE(w, 0u);
        // Past the close rule's second since the screen came to the front.
        run.app().advance(1.2);
        x.askClose(w);
        ASSERT_TRUE(waitFor([&] { return run.front() == "Aurevoir"; }, 3000)) << run.front();
        // In its state, active and with the keyboard, where the window manager takes Alt+F4 for
        // it.
        const bool ready = waitFor(
            [&] {
                const WmState s = x.state(w);
                return (s.fullScreen || maximised(w)) && x.activeWindow() == w &&
                       x.inputFocus() == w;
            },
            5000);
        ASSERT_TRUE(ready) << "the goodbye screen not in its state and active: " << describe(w);
        ASSERT_TRUE(still(w)) << "the goodbye screen's window never kept still: " << describe(w);
        run.app().advance(1.2);
        ASSERT_FALSE(run.app().ended()) << "the program ended on its own";
        const std::string before = describe(w) + " (" + kindOf(run) + ")";
        const auto allowed = x.atoms(w, x.atom("_NET_WM_ALLOWED_ACTIONS"));
        const bool closeAllowed = std::find(allowed.begin(), allowed.end(),
                                            x.atom("_NET_WM_ACTION_CLOSE")) != allowed.end();
        const std::string allowedSaid = allowed.empty() ? ""
                                        : closeAllowed
                                            ? ", the close among its allowed actions"
                                            : ", the close not among its allowed actions";
        // Typed again while no close reached the window: mutter and KWin take their keys only
        // once their key bindings are set up, some seconds after they start.
        CloseWatch closes(run.app());
        for (int typed = 0; typed < 5 && closes.at.empty(); ++typed) {
            ASSERT_TRUE(typeKey("alt+F4"));
            (void)waitFor([&] { return !closes.at.empty(); }, 1000);
        }
        if (closes.at.empty())
            faults.push_back(std::string(g.program) + ": Alt+F4, typed 5 times, never closed " +
                             "the goodbye screen's window " + before + allowedSaid);
        else if (!waitFor([&] { return run.app().ended(); }, 3000))
            faults.push_back(std::string(g.program) + ": the close Alt+F4 asked did not end the " +
                             "program, " + run.front() + " in front, the goodbye screen's " +
                             "window " + before + allowedSaid);
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// Only under openbox and KWin: the close rule is the program's, the window managers only carry
// the close to it.
class UnderAWindowManagerClose : public UnderAWindowManager {};

// A window-manager close of a level in front for less than a second is not taken; one 1.2 s
// later is, and closes the level to its way back; a close of the screen then in front within
// half a second of that one is not taken. Each is sent as the window manager sends it at Alt+F4
// or a click on the close box: KWin takes Alt+F4 only once its shortcut daemon, started with it,
// answers. On the system clock, as a real run.
TEST_F(UnderAWindowManagerClose, ACloseIsTakenOnlyOnceTheScreenHasSettled) {
    RealRun run("kestrum", RealRun::System);
    CloseWatch closes(run.app());
    Clock& clock = run.app().clock();
    // The first close must reach the level within its first second: a busy machine that
    // delays it past that is given another try.
    double first = -1;
    for (int attempt = 0; attempt < 3 && first < 0; ++attempt) {
        if (run.front() != "Accueil") run.click("Picture2");
        ASSERT_EQ(run.front(), "Accueil");
        const double before = clock.monotonic();
        run.click("Picture2");
        ASSERT_EQ(run.front(), "entrainement");
        closes.at.clear();
        x.askClose(xWindowOf(run.app().active()));
        ASSERT_TRUE(waitFor([&] { return !closes.at.empty(); }, 2000)) << "no close reached it";
        QTest::qWait(100);
        if (closes.at[0] - before >= 0.95) continue;
        first = closes.at[0];
        EXPECT_EQ(run.front(), "entrainement")
            << "a close " << first - before << " s after the level came to the front was taken";
    }
    ASSERT_GE(first, 0) << "no close reached the level within its first second in 3 tries";
    QTest::qWait(std::max(0, static_cast<int>((first + 1.2 - clock.monotonic()) * 1000)));
    x.askClose(xWindowOf(run.app().active()));
    EXPECT_TRUE(waitFor([&] { return run.front() == "Accueil"; }, 2000))
        << "a close 1.2 s after the one before was not taken: " << run.front() << " in front";
    const double taken = closes.at.back();
    x.askClose(xWindowOf(run.app().active()));
    ASSERT_TRUE(waitFor([&] { return closes.at.back() > taken; }, 2000))
        << "no close reached the home";
    QTest::qWait(200);
    ASSERT_FALSE(run.app().ended()) << "the program ended";
    EXPECT_EQ(run.front(), "Accueil")
        << "a close " << closes.at.back() - taken << " s after the one taken was taken too";
}

// The program's icon in the source tree, programs/<folder>/<name>.svg, as its menu entry
// installs it and its executable embeds it.
std::string iconFile(const std::string& program) {
    for (const auto& folder : std::filesystem::directory_iterator(SOURCE_DIR "/programs"))
        if (const auto svg = folder.path() / (program + ".svg"); std::filesystem::exists(svg))
            return svg.string();
    return {};
}

// The SVG drawn at `size` pixels square, premultiplied, as an icon theme renders it.
QImage rendered(const std::string& svgFile, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer svg(QString::fromStdString(svgFile));
    QPainter p(&image);
    svg.render(&p);
    return image;
}

// The pixels of two images of one size whose colour or opacity differ visibly.
int differentPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += std::abs(qAlpha(p) - qAlpha(q)) > 32 || ecartCouleurs(p, q) > 32;
        }
    return n;
}

// What is wrong with a window's icon for `program`, whose neighbour in the list is `other`;
// empty: nothing. Task bars ask for 16 px, Alt+Tab lists for 48 px and more.
std::string iconFault(const std::vector<WmIcon>& icons, const std::string& program,
                      const std::string& other) {
    if (icons.empty()) return "no _NET_WM_ICON";
    std::string sizes;
    bool has16 = false, has48 = false;
    const WmIcon* nearest = &icons[0];
    for (const WmIcon& i : icons) {
        sizes += " " + std::to_string(i.width) + "x" + std::to_string(i.height);
        has16 |= i.width == 16 && i.height == 16;
        has48 |= i.width == 48 && i.height == 48;
        if (std::abs(i.width - 48) < std::abs(nearest->width - 48)) nearest = &i;
    }
    if (!has16 || !has48) return "no 16x16 or no 48x48 image, only" + sizes;
    QImage shown(nearest->width, nearest->height, QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y)
        std::copy_n(nearest->argb.data() + static_cast<std::size_t>(y) * nearest->width,
                    nearest->width, reinterpret_cast<std::uint32_t*>(shown.scanLine(y)));
    shown = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int all = shown.width() * shown.height();
    const int mine = differentPixels(shown, rendered(iconFile(program), shown.size()));
    const int others = differentPixels(shown, rendered(iconFile(other), shown.size()));
    // Qt's own scaling and rounding leave a few pixels of the edges apart.
    if (mine * 50 > all || others * 5 < all)
        return std::to_string(mine) + " of " + std::to_string(all) + " pixels at " +
               std::to_string(shown.width()) + " px unlike its own SVG, " + std::to_string(others) +
               " unlike " + other + "'s";
    return {};
}

// Task bars and Alt+Tab show the program's own icon: every window carries it, as runProgram
// gives it from the executable's copy of the SVG.
TEST_F(UnderAWindowManager, EveryWindowCarriesTheProgramsIcon) {
    const std::vector<Plan> plans = readPlans(RANDOM_PLAY_LIST);
    std::vector<std::string> faults;
    int seen = 0;
    for (std::size_t k = 0; k < plans.size(); ++k) {
        const std::string& program = plans[k].program;
        const std::string& other = plans[(k + 1) % plans.size()].program;
        ASSERT_FALSE(iconFile(program).empty()) << "no " << program << ".svg under programs/";
        ASSERT_TRUE(setProgramIcon(QString::fromStdString(iconFile(program)))) << program;
        RealRun run(program);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* fw = qobject_cast<ProgramWindow*>(widget);
            if (!fw || !fw->isVisible() || fw->screens().empty()) continue;
            ++seen;
            const std::string fault =
                iconFault(x.icons(static_cast<xcb_window_t>(fw->winId())), program, other);
            if (!fault.empty())
                faults.push_back(program + " " + toUtf8(fw->screens().back()->name()) + ": " +
                                 fault);
        }
    }
    EXPECT_GE(seen, 18);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// A full-screen screen covers the whole display; the panel over it or not, as the window
// manager has it, is said. So is a frame kept around it wholly off the display, which no one
// sees (marco, at times, once the window is mapped full screen).
TEST_F(UnderAWindowManager, AFullScreenScreenCoversTheDisplay) {
    const Rect s = x.screen();
    constexpr int step = 2;
    const std::vector<std::uint32_t> bare = stillDisplay(x, step);
    RealRun run("kestrum");
    ASSERT_EQ(run.front(), "Accueil");
    const xcb_window_t w = xWindowOf(run.app().active());
    EXPECT_TRUE(waitFor(
        [&] {
            return x.clientGeometry(w) == s && x.outerGeometry(w).contains(s) &&
                   x.state(w).fullScreen;
        },
        3000))
        << describe(w);
    if (x.outerGeometry(w) != s)
        std::fprintf(stderr, "%s: a frame kept off the display: %s\n", wmName.c_str(),
                     describe(w).c_str());
    CoverageSampler above(bare, step, 0, s.height - Panel::kHeight);
    const bool whole = waitFor(
        [&] {
            above.start(0);
            const auto g = above.finish();
            return !g.empty() && g[0].covered >= 0.95;
        },
        3000);
    EXPECT_TRUE(whole) << "the display above the panel not covered: " << describe(w);
    // The panel's rows: its colour where it stays above the screen.
    const auto rows = x.grabRows(step);
    std::size_t panelPixels = 0, counted = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<int>(i / static_cast<std::size_t>(s.width)) * step >=
            s.height - Panel::kHeight) {
            ++counted;
            panelPixels += rows[i] == Panel::kColour;
        }
    const bool panelAbove = panelPixels * 2 > counted;
    std::fprintf(stderr, "%s: a full-screen screen: %s, the panel %s\n", wmName.c_str(),
                 describe(w).c_str(), panelAbove ? "above it" : "under it");
    RecordProperty("panel", panelAbove ? "above the full-screen screen" : "under it");
}

// Polls every `everyMs` ms until `done` or for `ms` ms: the first time `holds` does not,
// `lost` says when, and what `said` tells of the windows then.
void watchFor(const char* when, int ms, int everyMs, const std::function<bool()>& done,
              const std::function<bool()>& holds, std::string& lost,
              const std::function<std::string()>& said) {
    QElapsedTimer since;
    since.start();
    while (since.elapsed() < ms && !done()) {
        QTest::qWait(everyMs);
        if (lost.empty() && !holds())
            lost = std::to_string(since.elapsed()) + " ms " + when + ": " + said();
    }
}

// A screen of each kind, as a test opens it.
struct Opening {
    const char* program;
    const char* click; // from its first screen; null: that one
    const char* screen;
    bool fullScreen;
};
const Opening kOpenings[] = {
    {"kestrum", nullptr, "Accueil", true},
    {"bostnik", "Commande1", "lignes2", false},
};

// Opens the screen as a test opens it: the program's window, or 0 with the failure said.
xcb_window_t opened(RealRun& run, const Opening& opening) {
    if (opening.click) run.click(opening.click);
    EXPECT_EQ(run.front(), opening.screen);
    return run.front() == opening.screen ? xWindowOf(run.app().active()) : 0;
}

// Xvfb's output and a mode smaller than the display the test started with, to switch to.
struct SmallerMode {
    std::string output;
    int width = 0, height = 0;
};
SmallerMode smallerMode(std::string& why) {
    SmallerMode m;
    m.output = randrOutput(why);
    if (m.output.empty()) return m;
    m.width = screenWidth > 1366 ? 1366 : 1024;
    m.height = 768;
    if (!addMode(m.output, m.width, m.height)) why = "xrandr could not add a smaller mode";
    return m;
}

// A display switched to another mode, or a dock that comes and reserves room, while another
// program has the keyboard: the program's window is fitted again behind it, full screen over the
// new display or maximised in the new work area, and the other program keeps the keyboard and
// stays in front.
TEST_F(UnderAWindowManager, ADisplayChangeRefitsTheScreenBehindTheActiveWindow) {
    std::string why;
    const SmallerMode smaller = smallerMode(why);
    ASSERT_TRUE(why.empty()) << why;
    const Rect before = x.screen();
    OtherWindow other;
    ASSERT_TRUE(other.managed(5000, why)) << why;
    const xcb_window_t o = other.window();
    std::vector<std::string> faults;
    for (const bool modeSwitch : {true, false}) {
        for (const Opening& opening : kOpenings) {
            const std::string said = std::string(modeSwitch ? "a mode switch" : "a dock's strut") +
                                     " behind " + opening.program + " " + opening.screen;
            SCOPED_TRACE(said);
            RealRun run(opening.program);
            const xcb_window_t w = opened(run, opening);
            ASSERT_NE(w, 0u);
            auto fitted = [&] {
                const Rect screen = x.screen();
                if (!x.viewable(w) || !qtAgrees(w)) return false;
                if (opening.fullScreen)
                    return x.state(w).fullScreen && x.clientGeometry(w) == screen;
                area = x.workArea();
                return maximised(w) && screen.contains(x.clientGeometry(w));
            };
            ASSERT_TRUE(waitFor([&] { return fitted() && x.activeWindow() == w; }, 3000))
                << "in its state and active at its opening: " << describe(w);
            // Once the program's window is still: KWin, given another window to activate
            // within some 100 ms of the program's mapping, sometimes leaves the program's
            // full-screen window above it, which is not what this test is about.
            ASSERT_TRUE(still(w)) << "the program's window never kept still: " << describe(w);
            // Given the keyboard as a task bar gives it, the other window comes in front; from
            // then on, each moment it is not active and above the program's is a fault.
            x.activate(o);
            auto otherInFront = [&] { return x.activeWindow() == o && x.stackedAbove(o, w); };
            std::string lost;
            auto watch = [&](const char* when, int ms, const std::function<bool()>& done) {
                watchFor(when, ms, 20, done, otherInFront, lost, [&] {
                    return "the other " + describe(o) + "; the program's " + describe(w);
                });
            };
            if (!waitFor(otherInFront, 3000)) {
                faults.push_back(said + ": the other window, given the keyboard, was not above " +
                                 "the program's within 3 s: " + describe(o) + "; the program's " +
                                 describe(w));
                continue;
            }
            watch("after the other window was given the keyboard", 500, [] { return false; });
            const Rect areaBefore = x.workArea();
            std::unique_ptr<Panel> dock;
            if (modeSwitch) {
                ASSERT_TRUE(switchMode(smaller.output, smaller.width, smaller.height));
                ASSERT_TRUE(waitFor([&] { return x.screen().width == smaller.width; }, 3000));
                panel->followDisplay();
            } else {
                dock = std::make_unique<Panel>(Panel::Edge::Top, 30);
            }
            // Until the window manager has taken the change and the program has refitted its
            // window, then for as long as the program keeps still after a refit, and a little.
            auto changed = [&] {
                const Rect now = x.workArea();
                return !(now == areaBefore) &&
                       (modeSwitch ? now.width == smaller.width : now.y == 30);
            };
            bool refitted = false;
            watch("after the change", 5000, [&] { return refitted = changed() && fitted(); });
            watch("after the refit", 1600, [] { return false; });
            if (!lost.empty())
                faults.push_back(said + ": the other program lost the keyboard or its place in " +
                                 "front, at " + lost);
            if (!refitted)
                faults.push_back(said + ": not refitted within 5 s: " + describe(w) +
                                 " on a display of " + shown(x.screen()));
            if (modeSwitch) {
                const double wanted = screenScale(smaller.width, smaller.height);
                if (std::abs(run.app().viewScale() - wanted) > 1e-9)
                    faults.push_back(said + ": drawn at " + std::to_string(run.app().viewScale()) +
                                     ", not at " + std::to_string(wanted));
                ASSERT_TRUE(switchMode(smaller.output, before.width, before.height));
                ASSERT_TRUE(waitFor([&] { return x.screen() == before; }, 3000));
                panel->followDisplay();
            }
            dock.reset();
            ASSERT_TRUE(panel->reserved(5000, why)) << "after " << said << ": " << why;
            area = x.workArea();
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// The display switched to a smaller mode under a full-screen home: the first change of kind
// after it brings the framed screen, maximised in the new work area and painted at its size,
// within half a second, as any other change does; the same once the display is back.
TEST_F(UnderAWindowManager, TheFirstChangeOfKindAfterADisplayChangeIsOnTime) {
    constexpr qint64 kWithinMs = 500;
    std::string why;
    const SmallerMode smaller = smallerMode(why);
    ASSERT_TRUE(why.empty()) << why;
    const Rect before = x.screen();
    std::vector<std::string> faults;
    for (const int width : {smaller.width, before.width}) {
        const int height = width == before.width ? before.height : smaller.height;
        RealRun run("kestrum");
        ProgramWindow* pw = run.app().window();
        const xcb_window_t id = shownWindow(run);
        ASSERT_NE(id, 0u);
        ASSERT_TRUE(still(id)) << describe(id);
        ASSERT_TRUE(switchMode(smaller.output, width, height));
        ASSERT_TRUE(waitFor([&] { return x.screen().width == width; }, 3000));
        panel->followDisplay();
        ASSERT_TRUE(panel->reserved(5000, why)) << why;
        ASSERT_TRUE(waitFor(
            [&] {
                return x.state(id).fullScreen && x.clientGeometry(id) == x.screen() && qtAgrees(id);
            },
            5000))
            << "refitted to " << width << " x " << height << ": " << describe(id);
        ASSERT_TRUE(still(id)) << describe(id);
        area = x.workArea();
        QElapsedTimer since;
        since.start();
        run.click("Picture2");
        ASSERT_EQ(run.front(), "entrainement");
        const bool onTime = waitFor(
            [&] {
                return maximised(id) && qtAgrees(id) && pw->life() == ProgramWindow::Life::Shown;
            },
            3000);
        const qint64 ms = since.elapsed();
        std::fprintf(stderr,
                     "%s: the first framed screen after a change to %d x %d: %s in %lld ms\n",
                     wmName.c_str(), width, height, onTime ? "shown" : "not shown",
                     static_cast<long long>(ms));
        if (!onTime || ms > kWithinMs)
            faults.push_back("after a change to " + std::to_string(width) + " x " +
                             std::to_string(height) + ": the framed screen " +
                             (onTime ? "in " + std::to_string(ms) + " ms" : "not shown in 3 s") +
                             ", " + describe(id));
    }
    area = x.workArea();
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// Where the X server has a window, polled every few ms: each place it takes while mapped,
// timed, frame included.
struct WindowPlace {
    double ms;
    Rect outer, inside;
};
class PlaceWatch : public XWatch<WindowPlace> {
  public:
    explicit PlaceWatch(xcb_window_t w) {
        start([this, w](XState& x, double ms) {
            if (x.viewable(w)) {
                const WindowPlace p{ms, x.outerGeometry(w), x.clientGeometry(w)};
                const std::optional<WindowPlace> before = last();
                if (!before || !(before->outer == p.outer) || !(before->inside == p.inside)) add(p);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    ~PlaceWatch() { stop(); }
};

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// Two RandR monitors side by side: a display and a projector.
struct TwoMonitors {
    Rect first, second; // the first holds Xvfb's output and is primary at the start
};
const TwoMonitors kMonitors[] = {
    {{0, 0, 1920, 1080}, {1920, 0, 1366, 768}},
    {{0, 0, 1024, 768}, {1024, 0, 1920, 1080}},
};

// Only under openbox and marco, on a display wide enough for both monitors.
class UnderAWindowManagerTwoMonitors : public UnderAWindowManager {
  protected:
    void TearDown() override {
        EXPECT_TRUE(deleteMonitor(second_) && deleteMonitor(first_));
        UnderAWindowManager::TearDown();
    }

    // The two monitors in place of the last ones, the first primary, once Qt sees them. New
    // names each time: Qt sometimes keeps the old place of a monitor made again under its name.
    bool lay(const TwoMonitors& monitors, std::string& why) {
        const std::string output = randrOutput(why);
        if (output.empty()) return false;
        if (!deleteMonitor(second_) || !deleteMonitor(first_)) {
            why = "xrandr could not delete the monitors";
            return false;
        }
        ++made_;
        first_ = "display" + std::to_string(made_);
        second_ = "projector" + std::to_string(made_);
        if (!setMonitor(first_, monitors.first, output, true) ||
            !setMonitor(second_, monitors.second, "", false)) {
            why = "xrandr could not set the monitors";
            return false;
        }
        if (waitFor([&] { return qtSees(monitors.first, monitors.second); }, 3000)) return true;
        why = "Qt sees" + qtSaw();
        return false;
    }
    // The second monitor made primary, as a projector is.
    bool makeSecondPrimary(const TwoMonitors& monitors) {
        return setMonitor(second_, monitors.second, "", true);
    }

    static bool qtSees(const Rect& primary, const Rect& other) {
        const auto screens = QGuiApplication::screens();
        const QScreen* p = QGuiApplication::primaryScreen();
        auto is = [](const QScreen* s, const Rect& r) {
            return s && s->geometry() == QRect(r.x, r.y, r.width, r.height);
        };
        return screens.size() == 2 && is(p, primary) &&
               is(screens[0] == p ? screens[1] : screens[0], other);
    }
    static std::string qtSaw() {
        std::string out;
        for (const QScreen* s : QGuiApplication::screens()) {
            const QRect g = s->geometry();
            out += " " + s->name().toStdString() + " " +
                   shown(Rect{g.x(), g.y(), g.width(), g.height()}) +
                   (s == QGuiApplication::primaryScreen() ? " (primary)" : "");
        }
        return out;
    }
    // Over the monitor, or maximised in its part of the work area.
    bool on(xcb_window_t w, const Rect& m, bool fullScreen) {
        if (!x.viewable(w) || !m.contains(x.clientGeometry(w))) return false;
        if (fullScreen) return x.state(w).fullScreen && x.clientGeometry(w) == m;
        const Rect a = x.workArea();
        const int left = std::max(a.x, m.x), top = std::max(a.y, m.y);
        const Rect room = {left, top, std::min(a.right(), m.right()) - left,
                           std::min(a.bottom(), m.bottom()) - top};
        return x.state(w).maximised() && x.outerGeometry(w).contains(room) &&
               room.contains(x.clientGeometry(w));
    }
    // Drawn at the monitor's scale, for the window Qt has where the X server has it.
    bool drawnFor(RealRun& run, xcb_window_t w, const Rect& m) {
        const double wanted = screenScale(m.width, m.height);
        return std::abs(run.app().viewScale() - wanted) < 1e-9 &&
               std::abs(run.app().window()->scale() - wanted) < 1e-9 && qtAgrees(w);
    }
    std::string where(RealRun& run, xcb_window_t w) {
        return describe(w) + "; drawn at " + std::to_string(run.app().viewScale()) +
               ", the window at " + std::to_string(run.app().window()->scale()) + "; Qt sees" +
               qtSaw();
    }

  private:
    int made_ = 0;
    std::string first_, second_;
};

// What a test moves, said: the screen and the two monitors.
std::string moving(const Opening& opening, const TwoMonitors& monitors) {
    return std::string(opening.program) + " " + opening.screen + " from " + shown(monitors.first) +
           " to " + shown(monitors.second);
}

// The other monitor made primary while a screen is shown: the screen goes there whole, full
// screen over it or maximised in its part of the work area, drawn at its scale.
TEST_F(UnderAWindowManagerTwoMonitors, TheScreenMovesWholeToTheNewPrimaryMonitor) {
    std::vector<std::string> faults;
    for (const TwoMonitors& monitors : kMonitors) {
        for (const Opening& opening : kOpenings) {
            const std::string said = moving(opening, monitors);
            SCOPED_TRACE(said);
            std::string why;
            ASSERT_TRUE(lay(monitors, why)) << why;
            RealRun run(opening.program);
            const xcb_window_t w = opened(run, opening);
            ASSERT_NE(w, 0u);
            auto whole = [&](const Rect& m) {
                return on(w, m, opening.fullScreen) && drawnFor(run, w, m);
            };
            // A screen not whole at its opening is a fault of its own; the move is still tried.
            if (!waitFor([&] { return whole(monitors.first); }, 3000))
                faults.push_back(
                    said + ": not whole on the primary monitor at its opening: " + where(run, w));
            ASSERT_TRUE(makeSecondPrimary(monitors));
            if (!waitFor(
                    [&] {
                        return qtSees(monitors.second, monitors.first) && whole(monitors.second);
                    },
                    5000))
                faults.push_back(
                    said + ": not whole on the new primary monitor within 5 s: " + where(run, w));
            std::fprintf(stderr, "%s: %s: %s\n", wmName.c_str(), said.c_str(),
                         where(run, w).c_str());
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// The other monitor made primary while a teacher's window is active over the first: the screen
// goes to the new primary behind it, neither raised above it nor taking the keyboard, from the
// change until well after the refit.
TEST_F(UnderAWindowManagerTwoMonitors, ARefitToTheNewPrimaryLeavesTheKeyboardToTheActiveWindow) {
    std::vector<std::string> faults;
    // One for each layout, over the first monitor; none goes while the test runs, as one made as
    // another goes may take its id.
    std::vector<std::unique_ptr<OtherWindow>> others;
    for (const TwoMonitors& monitors : kMonitors) {
        std::string why;
        ASSERT_TRUE(lay(monitors, why)) << why;
        others.push_back(std::make_unique<OtherWindow>());
        ASSERT_TRUE(others.back()->managed(5000, why)) << why;
        const xcb_window_t o = others.back()->window();
        ASSERT_TRUE(monitors.first.contains(x.clientGeometry(o)))
            << "the other window not on the first monitor: " << describe(o);
        for (const Opening& opening : kOpenings) {
            const std::string said = moving(opening, monitors);
            SCOPED_TRACE(said);
            ASSERT_TRUE(lay(monitors, why)) << why;
            RealRun run(opening.program);
            const xcb_window_t w = opened(run, opening);
            ASSERT_NE(w, 0u);
            ASSERT_TRUE(waitFor(
                [&] { return on(w, monitors.first, opening.fullScreen) && x.activeWindow() == w; },
                3000))
                << "in its state and active at its opening: " << where(run, w);
            ASSERT_TRUE(still(w)) << "the program's window never kept still: " << describe(w);
            x.activate(o);
            // Above the program's window where the two meet: a window manager may stack a
            // full-screen window on another monitor above the active one, which no one sees. A
            // framed one stays below it wherever it is: raised on its way, it would show above
            // the other window while the two still meet.
            auto otherHasIt = [&] {
                return x.activeWindow() == o && x.inputFocus() == o &&
                       (x.stackedAbove(o, w) ||
                        (opening.fullScreen && !overlap(x.outerGeometry(o), x.outerGeometry(w))));
            };
            if (!waitFor(otherHasIt, 3000)) {
                faults.push_back(said + ": the other window, given the keyboard, did not take " +
                                 "it within 3 s: " + describe(o) + ", the keys going to " +
                                 std::to_string(x.inputFocus()) + "; the program's " + describe(w));
                continue;
            }
            // From then on, each moment the other window is not active with the keys, above the
            // program's, is a fault.
            std::string lost;
            auto watch = [&](const char* when, int ms, const std::function<bool()>& done) {
                watchFor(when, ms, 10, done, otherHasIt, lost, [&] {
                    return "the other " + describe(o) + ", the keys going to " +
                           std::to_string(x.inputFocus()) + "; the program's " + describe(w);
                });
            };
            watch("before the change", 300, [] { return false; });
            ASSERT_TRUE(makeSecondPrimary(monitors));
            bool refitted = false;
            watch("after the change", 5000, [&] {
                return refitted = qtSees(monitors.second, monitors.first) &&
                                  on(w, monitors.second, opening.fullScreen) &&
                                  drawnFor(run, w, monitors.second);
            });
            watch("after the refit", 2000, [] { return false; });
            if (!lost.empty())
                faults.push_back(said + ": the other window lost the keyboard or its place in " +
                                 "front, at " + lost);
            if (!refitted)
                faults.push_back(said + ": not refitted on the new primary monitor within 5 s: " +
                                 where(run, w));
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// A teacher's window active on the other monitor beside the full-screen home: it keeps the
// keyboard, though a window manager may stack the full-screen window above it there.
TEST_F(UnderAWindowManagerTwoMonitors, AWindowActiveOnTheOtherMonitorKeepsTheKeyboard) {
    const TwoMonitors& monitors = kMonitors[0];
    std::string why;
    ASSERT_TRUE(lay(monitors, why)) << why;
    OtherWindow other(monitors.second.x + 100, monitors.second.y + 100);
    ASSERT_TRUE(other.managed(5000, why)) << why;
    const xcb_window_t o = other.window();
    ASSERT_TRUE(monitors.second.contains(x.clientGeometry(o)))
        << "the other window not on the second monitor: " << describe(o);
    RealRun run(kOpenings[0].program);
    const xcb_window_t w = opened(run, kOpenings[0]);
    ASSERT_NE(w, 0u);
    ASSERT_TRUE(waitFor(
        [&] { return on(w, monitors.first, kOpenings[0].fullScreen) && x.activeWindow() == w; },
        3000))
        << where(run, w);
    ASSERT_TRUE(still(w)) << describe(w);
    x.activate(o);
    auto otherHasIt = [&] { return x.activeWindow() == o && x.inputFocus() == o; };
    ASSERT_TRUE(waitFor(otherHasIt, 3000))
        << "the other window never took the keyboard: " << describe(o) << "; the program's "
        << describe(w);
    std::string lost;
    watchFor(
        "after the other window took the keyboard", 1500, 10, [] { return false; }, otherHasIt,
        lost,
        [&] {
            return "the other " + describe(o) + ", the keys going to " +
                   std::to_string(x.inputFocus()) + "; the program's " + describe(w);
        });
    EXPECT_EQ(lost, "") << wmName;
}

// The other monitor made primary while Bostnik's full-screen home is shown: every screen opened
// after it, its framed levels and its home between them, opens whole on the new primary, and
// the window never shows on the old monitor on the way, nor at another size than the two
// kinds' (a window manager that restores a framed screen where it was maximised before).
TEST_F(UnderAWindowManagerTwoMonitors, ScreensOpenedAfterThePrimaryMovedOpenOnIt) {
    // How each screen is reached from the one before: a click, or the window manager's close.
    const struct {
        const char* click; // null: closed by the window manager
        const char* opens;
        bool fullScreen;
    } steps[] = {
        {"Commande1", "lignes2", false},
        {nullptr, "lignes", true},
        {"Commande2", "lignes3", false},
    };
    std::vector<std::string> faults;
    for (const TwoMonitors& monitors : kMonitors) {
        const std::string said = "from " + shown(monitors.first) + " to " + shown(monitors.second);
        SCOPED_TRACE(said);
        std::string why;
        ASSERT_TRUE(lay(monitors, why)) << why;
        RealRun run("bostnik");
        ASSERT_EQ(run.front(), "lignes");
        const xcb_window_t w = xWindowOf(run.app().active());
        ASSERT_NE(w, 0u);
        ASSERT_TRUE(waitFor([&] { return on(w, monitors.first, true); }, 3000))
            << "the home not over the primary monitor at the start: " << where(run, w);
        ASSERT_TRUE(makeSecondPrimary(monitors));
        // The home's move is a fault of its own; the next screens open after it, or after 5 s.
        if (!waitFor(
                [&] {
                    return qtSees(monitors.second, monitors.first) &&
                           on(w, monitors.second, true) && drawnFor(run, w, monitors.second);
                },
                5000))
            faults.push_back(said + ": the home not whole on the new primary monitor within 5 s: " +
                             where(run, w));
        ASSERT_TRUE(still(w)) << "the home never kept still: " << where(run, w);
        for (const auto& step : steps) {
            const Rect before = x.clientGeometry(w);
            PlaceWatch watch(w);
            if (step.click) {
                run.click(step.click);
            } else {
                // Past the close rule's second since the screen came to the front.
                run.app().advance(1.2);
                x.askClose(w);
                waitFor([&] { return run.front() == step.opens; }, 3000);
            }
            ASSERT_EQ(run.front(), step.opens);
            ASSERT_EQ(xWindowOf(run.app().active()), w);
            if (!waitFor(
                    [&] {
                        return on(w, monitors.second, step.fullScreen) &&
                               drawnFor(run, w, monitors.second);
                    },
                    3000))
                faults.push_back(said + ": " + step.opens + " not whole on the new primary " +
                                 "monitor within 3 s of its opening: " + where(run, w));
            (void)still(w);
            const Rect after = x.clientGeometry(w);
            const auto places = watch.records();
            std::string path;
            bool astray = false;
            for (const WindowPlace& p : places) {
                const bool oldMonitor =
                    overlap(p.outer, monitors.first) || overlap(p.inside, monitors.first);
                auto sized = [&](const Rect& r) {
                    return p.inside.width == r.width && p.inside.height == r.height;
                };
                const bool kindsSize = sized(monitors.second) || sized(before) || sized(after);
                astray = astray || oldMonitor || !kindsSize;
                path += "\n    " + std::to_string(static_cast<int>(p.ms)) + " ms: frame " +
                        shown(p.outer) + ", inside " + shown(p.inside) +
                        (oldMonitor ? " (on the old monitor)" : "") +
                        (kindsSize ? "" : " (neither kind's size)");
            }
            std::fprintf(stderr, "%s: %s: %s: %zu places%s\n", wmName.c_str(), said.c_str(),
                         step.opens, places.size(), path.c_str());
            if (astray)
                faults.push_back(said + ": " + step.opens + " shown astray on its way:" + path);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// The _NET_WM_STATE requests a window's client sends the window manager, read as the root's
// other listeners get them, timed.
struct StateRequest {
    double ms;
    std::string said; // "add fullscreen", "remove maximized-vert maximized-horz"
};
class StateRequestWatch : public XWatch<StateRequest> {
  public:
    explicit StateRequestWatch(xcb_window_t w) {
        start([this, w](XState& x, double ms) {
            xcb_connection_t* c = x.connection();
            if (!subscribed_) {
                // Sent to the root for its structure's listeners and the window manager.
                const uint32_t mask =
                    XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, x.root(), XCB_CW_EVENT_MASK, &mask);
                (void)x.activeWindow(); // a round trip: listening from now on
                for (const char* name :
                     {"_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                      "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_HIDDEN"})
                    names_[x.atom(name)] = name + std::strlen("_NET_WM_STATE_");
                subscribed_ = true;
            }
            xcb_generic_event_t* e = xcb_poll_for_event(c);
            if (!e) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return;
            }
            if ((e->response_type & ~0x80) == XCB_CLIENT_MESSAGE) {
                const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                if (m->window == w && m->type == x.atom("_NET_WM_STATE")) {
                    const std::uint32_t* d = m->data.data32;
                    std::string said = d[0] == 0 ? "remove" : d[0] == 1 ? "add" : "toggle";
                    for (const std::uint32_t a : {d[1], d[2]})
                        if (a) said += " " + nameOf(a);
                    add({ms, said});
                }
            }
            std::free(e);
        });
        pollUntil([this] { return subscribed_.load(); }, 3000);
    }
    ~StateRequestWatch() { stop(); }

  private:
    std::string nameOf(xcb_atom_t a) const {
        const auto it = names_.find(a);
        if (it == names_.end()) return "atom " + std::to_string(a);
        std::string name = it->second;
        std::transform(name.begin(), name.end(), name.begin(), [](char ch) {
            return ch == '_' ? '-' : static_cast<char>(std::tolower(ch));
        });
        return name;
    }
    std::atomic<bool> subscribed_{false};
    std::map<xcb_atom_t, const char*> names_; // the thread's alone
};

// Only under openbox: the window manager replaced by a new instance of its own.
class UnderAWindowManagerReplaced : public UnderAWindowManager {};

// openbox replaced (`openbox --replace`) right after the click that changes the kind, from the
// home to the level and back: the program asks the new instance the states of its kind once,
// adding each at most once in the 2 s after, and the window ends in its kind's state.
TEST_F(UnderAWindowManagerReplaced, AWindowManagerReplacedDuringAChangeOfKindIsAskedOnce) {
    const Lesson& lesson = kLessons[0];
    RealRun run(lesson.program);
    const xcb_window_t w = shownWindow(run);
    ASSERT_NE(w, 0u);
    ASSERT_TRUE(waitFor([&] { return inKindsState(w, true); }, 5000)) << describe(w);
    std::vector<std::string> faults;
    for (const Change* change : {&lesson.toLevel, &lesson.toHome}) {
        const bool home = change == &lesson.toHome;
        const std::string said = std::string(lesson.program) + " " + change->opens;
        ASSERT_TRUE(still(w)) << describe(w);
        run.app().click(run.control(change->click));
        ASSERT_EQ(run.front(), change->opens);
        StateRequestWatch requests(w);
        QElapsedTimer since;
        since.start();
        ASSERT_TRUE(wm->startReplacing()) << wm->error();
        const bool tookOver = waitFor([&] { return wm->tookOver(x); }, 10000);
        ASSERT_TRUE(tookOver) << wmName << " --replace never took the screen:\n" << wm->lastWords();
        std::fprintf(stderr, "%s: %s: replaced in %lld ms\n", wmName.c_str(), said.c_str(),
                     static_cast<long long>(since.elapsed()));
        if (const std::string fault = settlesInKindsState(w, home); !fault.empty())
            faults.push_back(said + ", " + wmName + " replaced: " + fault);
        QTest::qWait(std::max(0, static_cast<int>(2000 - since.elapsed())));
        if (!inKindsState(w, home))
            faults.push_back(said + ", " + wmName +
                             " replaced: out of its state 2 s after: " + describe(w));
        std::map<std::string, int> asked;
        std::string timeline;
        for (const StateRequest& r : requests.records()) {
            if (r.ms > 2000) continue;
            ++asked[r.said];
            timeline += "\n    " + std::to_string(static_cast<int>(r.ms)) + " ms: " + r.said;
        }
        std::fprintf(stderr, "%s: %s: requests in the 2 s after the replacement:%s\n",
                     wmName.c_str(), said.c_str(), timeline.empty() ? " none" : timeline.c_str());
        // A unit that asks the states again at each of the window manager's events adds them
        // again. A pair of the same removal is also seen at times as the new instance takes the
        // window, its two states in an order the program's own requests never use, and with
        // none of them sent then (a log of every request the program's layer sent): said, not
        // checked.
        for (const auto& [request, times] : asked)
            if (times > 1 && request.starts_with("add"))
                faults.push_back(said + ", " + wmName + " replaced: \"" + request + "\" asked " +
                                 std::to_string(times) + " times in 2 s:" + timeline);
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

// Only under openbox: the program as built, run as a pupil starts it, in a process of its own.
class UnderAWindowManagerOwnProcess : public UnderAWindowManager {};

// The program's window destroyed by another client (`xdotool windowclose`): the program ends
// cleanly within a few seconds, no process left without a window, or makes its window again.
TEST_F(UnderAWindowManagerOwnProcess, AWindowDestroyedFromOutsideEndsTheProgram) {
    const char* dir = std::getenv("TMPDIR");
    const std::string log = std::string(dir && *dir ? dir : "/tmp") + "/detruite-" +
                            std::to_string(::getpid()) + ".log";
    const pid_t pid = startChild({KESTRUM_BINARY}, log.c_str());
    ASSERT_GT(pid, 0);
    int status = 0;
    bool ended = false;
    auto hasEnded = [&] { return ended || (ended = ::waitpid(pid, &status, WNOHANG) == pid); };
    struct Reaper {
        std::function<void()> f;
        ~Reaper() { f(); }
    } reaper{[&] {
        if (!hasEnded()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        std::remove(log.c_str());
    }};
    auto itsWords = [&] {
        std::ifstream in(log);
        std::string words, line;
        while (std::getline(in, line))
            words += "\n  " + line;
        return words.empty() ? std::string(" (none)") : words;
    };
    const auto windows = [&] { return x.clientsOf(static_cast<std::uint32_t>(pid)); };
    xcb_window_t w = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            const auto listed = windows();
            w = listed.size() == 1 && x.viewable(listed[0]) ? listed[0] : 0;
            return w && x.activeWindow() == w;
        },
        10000))
        << "the program's window not managed and active within 10 s; it said:" << itsWords();
    ASSERT_TRUE(still(w)) << describe(w);
    xcb_destroy_window(x.connection(), w);
    xcb_flush(x.connection());
    // Ended, or shown again in a window of its own.
    xcb_window_t again = 0;
    waitFor(
        [&] {
            if (hasEnded()) return true;
            const auto listed = windows();
            again = listed.size() == 1 && listed[0] != w && x.viewable(listed[0]) ? listed[0] : 0;
            return again != 0;
        },
        5000);
    if (again) {
        std::fprintf(stderr, "%s: the program made its window again: %s\n", wmName.c_str(),
                     describe(again).c_str());
        return;
    }
    ASSERT_TRUE(ended) << "the program runs on 5 s after its window was destroyed, its windows "
                       << "listed: " << windows().size() << "; it said:" << itsWords();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the program did not end cleanly: "
        << (WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                : "exit status " + std::to_string(WEXITSTATUS(status)))
        << "; it said:" << itsWords();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--wm=", 5) == 0)
            wmName = argv[i] + 5;
        else if (std::strncmp(argv[i], "--screen=", 9) == 0)
            std::sscanf(argv[i] + 9, "%dx%d", &screenWidth, &screenHeight);
    }
    if (!startXvfb(std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24",
                   "window managers"))
        return 1;
    std::string why;
    if (!startDesktopSession(why)) {
        std::fprintf(stderr, "window managers: %s\n", why.c_str());
        stopXvfb();
        return 1;
    }
    {
        XState x;
        x.setRootBackground(kRootColour);
    }
    int code;
    {
        // Started before the program's X connection, as a session starts them.
        WindowManager manager(wmName);
        wm = &manager;
        std::unique_ptr<Panel> dock;
        if (manager.started()) {
            dock = std::make_unique<Panel>();
            panel = dock.get();
            if (!dock->reserved(10000, why)) panelError = why;
        }
        QApplication app(argc, argv);
        code = RUN_ALL_TESTS();
        wm = nullptr;
        panel = nullptr;
    }
    stopDesktopSession();
    stopXvfb();
    return code;
}
