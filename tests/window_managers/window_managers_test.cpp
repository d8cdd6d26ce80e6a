// The programs' real windows under the window managers of the school desktops (--wm=NAME), each
// on an X server of the test's own of the size --screen=WxH gives, with a panel that keeps the
// bottom of the display: framed screens maximised to the work area at every opening and after
// whatever the window manager does to them, the display never uncovered between two screens, a
// held Alt+F4 closing one screen, a close asked too soon not taken, the program's icon on every
// window, full-screen screens over the whole display.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "tests/support/comparaison_images.h"
#include "tests/support/etat_x.h"
#include "tests/support/gestionnaires_fenetres.h"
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

    // The window covers the work area, frame included, and the window manager says it is
    // maximised.
    bool maximised(xcb_window_t w) {
        return w && x.viewable(w) && x.outerGeometry(w).contains(area) && x.state(w).maximised();
    }
    std::string describe(xcb_window_t w) {
        if (!w) return "no window";
        return "frame " + shown(x.outerGeometry(w)) + ", inside " + shown(x.clientGeometry(w)) +
               ", state " + shown(x.state(w)) + (x.viewable(w) ? "" : ", not viewable") +
               (x.activeWindow() == w ? ", active" : ", not active") + "; work area " + shown(area);
    }

    XState x;
    Rect area;
};

// Opened and left again and again, a framed screen is maximised to the work area every time:
// from 1 s after the window manager mapped it, no frame of it leaves part of the work area
// uncovered.
TEST_F(UnderAWindowManager, AFramedScreenIsMaximisedAtEveryOpening) {
    RealRun run("kestrum");
    std::vector<std::string> faults;
    for (int opening = 1; opening <= 20; ++opening) {
        ASSERT_EQ(run.front(), "Accueil");
        run.click("Picture2");
        ASSERT_EQ(run.front(), "entrainement");
        const xcb_window_t w = xWindowOf(run.app().active());
        ASSERT_NE(w, 0u);
        const std::string said = "opening " + std::to_string(opening);
        // Timed from its mapping: a compositing window manager on a busy machine maps a new
        // window some hundreds of ms after the click.
        QElapsedTimer opened;
        opened.start();
        if (!waitFor([&] { return x.viewable(w); }, 5000)) {
            faults.push_back(said + ": not mapped within 5 s: " + describe(w));
            run.click("Picture2");
            continue;
        }
        if (opened.elapsed() > 500)
            std::fprintf(stderr, "%s: %s mapped after %lld ms\n", wmName.c_str(), said.c_str(),
                         static_cast<long long>(opened.elapsed()));
        QElapsedTimer mapped;
        mapped.start();
        // While it settles, then a while after: every geometry it takes from 1 s on.
        std::string small;
        while (mapped.elapsed() < 1200) {
            QTest::qWait(10);
            if (mapped.elapsed() >= 1000 && small.empty() && !maximised(w))
                small = said + " at " + std::to_string(mapped.elapsed()) +
                        " ms from its mapping: " + describe(w);
        }
        if (!small.empty()) faults.push_back(small);
        run.click("Picture2");
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << wmName;
}

struct Action {
    const char* name;
    const char* digit; // typed after it: a key the screen takes
};

const Action kActions[] = {
    {"a double click on its title bar", "3"},
    {"minimised", "5"},
    {"Show desktop on then off", "7"},
};

// Whatever the window manager does to a framed screen, it comes back maximised, in front and
// focused: the next key reaches it.
TEST_F(UnderAWindowManager, AFramedScreenComesBackMaximisedAndTakesTheNextKey) {
    for (const Action& action : kActions) {
        SCOPED_TRACE(action.name);
        RealRun run("bostnik");
        run.click("Commande1");
        ASSERT_EQ(run.front(), "lignes2");
        const xcb_window_t w = xWindowOf(run.app().active());
        ASSERT_NE(w, 0u);
        // Managed by then: the window's own state and place, which it asks before it is
        // mapped, are not enough.
        EXPECT_TRUE(waitFor([&] { return maximised(w) && x.activeWindow() == w; }, 3000))
            << "maximised and active at its opening: " << describe(w);
        if (std::strcmp(action.name, kActions[0].name) == 0) {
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
        } else if (std::strcmp(action.name, kActions[1].name) == 0) {
            x.minimise(w);
            const bool hidden = waitFor([&] { return x.state(w).hidden || !x.viewable(w); }, 1500);
            std::fprintf(stderr, "%s: minimised: %s\n", wmName.c_str(),
                         hidden ? "hidden" : "never seen hidden");
        } else {
            x.showDesktop(true);
            const bool hidden = waitFor([&] { return x.state(w).hidden || !x.viewable(w); }, 1500);
            std::fprintf(stderr, "%s: Show desktop: %s\n", wmName.c_str(),
                         hidden ? "hidden" : "never seen hidden");
            QTest::qWait(200);
            x.showDesktop(false);
        }
        // Active for the window manager, and the keys going to it: openbox has named it active
        // with the keyboard left on a window of its own, which the program then takes back.
        auto settled = [&] { return maximised(w) && x.activeWindow() == w && x.inputFocus() == w; };
        bool back = waitFor(settled, 3000);
        // And so again a moment later: openbox may move the keyboard to a window of its own a
        // little after it named the window active again.
        if (back) {
            QTest::qWait(300);
            back = waitFor(settled, 3000);
        }
        EXPECT_TRUE(back) << "maximised and active again: " << describe(w) << ", the keys going to "
                          << x.inputFocus();
        ASSERT_FALSE(run.app().ended());
        ASSERT_EQ(run.front(), "lignes2");
        ASSERT_TRUE(typeKey(action.digit));
        EXPECT_TRUE(waitFor([&] { return run.variable("reponse") == action.digit; }, 2000))
            << "the key " << action.digit << " did not reach the screen (reponse '"
            << run.variable("reponse") << "'): " << describe(w);
    }
}

// The display as it is with nothing of the program on it, once the window manager has drawn it.
std::vector<std::uint32_t> bareDesktop(XState& x, int step) {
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

// At every change of screen, from the click to half a second after it, every grab of the
// display shows it at least 95 % covered by the program's screens.
TEST_F(UnderAWindowManager, ScreenChangesNeverUncoverTheDisplay) {
    const Rect s = x.screen();
    // Every 8th row: a grab in a few ms. The X server answers none while it handles a long
    // request of another client's, a compositor's above all: the gaps are said, not checked.
    constexpr int step = 8;
    const std::vector<std::uint32_t> bare = bareDesktop(x, step);
    // The panel's rows are the window manager's business, not the program's.
    CoverageSampler sampler(bare, step, 0, s.height - Panel::kHeight);
    RealRun run("kestrum");
    // Full screen to framed and back, full screen to full screen and back, twice.
    const struct {
        const char* click;
        const char* opens;
    } changes[] = {
        {"Picture2", "entrainement"}, {"Picture2", "Accueil"},      {"Picture1", "suites"},
        {"Picture2", "Accueil"},      {"Picture2", "entrainement"}, {"Picture2", "Accueil"},
        {"Picture1", "suites"},       {"Picture2", "Accueil"},
    };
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
    for (const auto& change : changes) {
        const std::string from = run.front();
        if (!waitFor(shownWhole, 3000))
            faults.push_back(from + " never covered the display: " +
                             std::to_string(static_cast<int>(steady * 100)) + " %, " +
                             saved("steady"));
        // What the X server says of the screen left and of the new one at each grab, and the
        // colour the new one holds itself in its middle: black before its first paint.
        std::atomic<xcb_window_t> left = xWindowOf(run.app().active()), opened = 0;
        auto note = [&](XState& on) {
            auto of = [&](xcb_window_t w) {
                if (!w) return std::string("-");
                return (on.viewable(w) ? "mapped " : "unmapped ") + shown(on.clientGeometry(w));
            };
            char holds[32] = "";
            if (const long own = opened ? on.middlePixel(opened) : -1; own >= 0)
                std::snprintf(holds, sizeof holds, " holding %06lx", own);
            return "left " + of(left) + ", new " + of(opened) + holds;
        };
        sampler.start(500, note);
        run.click(change.click);
        opened = xWindowOf(run.app().active());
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
        said << from << " -> " << change.opens << ": " << static_cast<int>(least.covered * 100)
             << " % covered at " << static_cast<int>(least.ms) << " ms";
        if (firstBare >= 0)
            said << ", under 95 % from " << static_cast<int>(firstBare) << " to "
                 << static_cast<int>(lastBare) << " ms";
        said << " (" << grabs.size() << " grabs, at most " << static_cast<int>(longestGap(grabs))
             << " ms apart)";
        std::fprintf(stderr, "%s: %s\n", wmName.c_str(), said.str().c_str());
        // Under a compositing manager the display may show the desktop while the X server still
        // maps the screen left (mutter, busy, between two full-screen windows): the compositor's
        // frame, not the program's. The program's fault is a gap once it has unmapped that screen.
        const bool compositor = wmName != "openbox";
        const bool programsGap = std::any_of(grabs.begin(), grabs.end(), [&](const auto& g) {
            return g.covered < 0.95 && !(compositor && g.said.rfind("left mapped", 0) == 0);
        });
        if (!programsGap) continue;
        // Each change of the coverage or of the windows, in a few words.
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
// manager has it, is said.
TEST_F(UnderAWindowManager, AFullScreenScreenCoversTheDisplay) {
    const Rect s = x.screen();
    constexpr int step = 2;
    const std::vector<std::uint32_t> bare = bareDesktop(x, step);
    RealRun run("kestrum");
    ASSERT_EQ(run.front(), "Accueil");
    const xcb_window_t w = xWindowOf(run.app().active());
    EXPECT_TRUE(waitFor([&] { return x.outerGeometry(w) == s && x.state(w).fullScreen; }, 3000))
        << describe(w);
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
