// The programs as native Wayland clients, under a headless compositor of the test's own
// (--compositor=weston or mutter) with the outputs --outputs=WxH[,WxH] gives: the sizes are the
// compositor's, read from its side of the protocol (what it configured, what the client
// committed, the output it put the surface on). A full-screen screen fills its output and a
// framed one lies within it, on the program's one toplevel; each program's toplevel carries its
// menu entry's id; with two outputs, the window is sized to the one it is on.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/wait.h>

#include "launch/launch.h"
#include "tests/support/compositeur_wayland.h"
#include "tests/support/gestionnaires_fenetres.h"
#include "tests/support/programme_reel.h"
#include "tests/support/serveur_x.h"

namespace {

std::string compositorName = "weston";
std::vector<OutputSize> outputSizes = {{1600, 900}};
double outputScale = 1;
Compositor* compositor = nullptr;
ProtocolDump* dump = nullptr;
std::string unavailable; // why no compositor runs here: every test is skipped, saying it

std::string shown(const WaylandSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}
std::string shown(const OutputSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

template <class T> std::string listed(const std::vector<T>& items, std::size_t last = 6) {
    std::string out;
    for (std::size_t i = items.size() > last ? items.size() - last : 0; i < items.size(); ++i) {
        if (!out.empty()) out += " ";
        if constexpr (std::is_same_v<T, std::string>)
            out += items[i];
        else if constexpr (std::is_same_v<T, int>)
            out += std::to_string(items[i]);
        else
            out += shown(items[i]);
    }
    return items.size() > last ? "... " + out : out;
}

std::vector<WaylandSize> sizes(const std::vector<Configure>& configures) {
    std::vector<WaylandSize> out;
    for (const Configure& c : configures)
        out.push_back(c.size);
    return out;
}

class OnACompositor : public testing::Test {
  protected:
    void SetUp() override {
        if (!unavailable.empty()) GTEST_SKIP() << unavailable;
        ASSERT_TRUE(compositor->running()) << compositorName << " has ended:\n"
                                           << compositor->lastWords();
        dump->read();
        first_ = dump->toplevels().size();
    }
    void TearDown() override {
        if (compositor && unavailable.empty() && !compositor->running())
            ADD_FAILURE() << compositorName << " ended:\n" << compositor->lastWords();
    }

    // The toplevels made since the test started, as the compositor saw them.
    std::vector<Toplevel> made() {
        dump->read();
        const auto& all = dump->toplevels();
        return {all.begin() + static_cast<std::ptrdiff_t>(first_), all.end()};
    }
    // The output the compositor has the toplevel's surface on, when it is on one only.
    static std::optional<OutputSize> outputOf(const Toplevel& t) {
        if (t.outputs.size() != 1) return std::nullopt;
        const auto all = dump->outputSizes();
        const auto it = all.find(t.outputs.front());
        if (it == all.end()) return std::nullopt;
        return it->second;
    }
    static std::string describe(const Toplevel& t) {
        std::string outputs;
        const auto all = dump->outputSizes();
        for (int id : t.outputs) {
            const auto it = all.find(id);
            outputs +=
                (outputs.empty() ? "" : ", ") +
                (it == all.end() ? "an unknown output" : "the output of " + shown(it->second));
        }
        return "app id \"" + t.appId + "\", asked " + listed(t.requests) + "; configured " +
               listed(sizes(t.configures)) + "; committed " + listed(t.committed) + "; on " +
               (outputs.empty() ? "no output" : outputs) + (t.destroyed ? "; destroyed" : "");
    }
    // The configures of the toplevel made after the `before` first, none while there is none.
    std::size_t configures(std::size_t before) {
        const auto all = made();
        return all.size() > before ? all[before].configures.size() : 0;
    }
    // The toplevels made after the `before` first.
    std::string describeAll(std::size_t before = 0) {
        const auto all = made();
        std::string out =
            std::to_string(all.size() - std::min(before, all.size())) + " toplevel(s)";
        for (std::size_t i = before; i < all.size(); ++i)
            out += "\n  " + describe(all[i]);
        return out;
    }

    std::size_t first_ = 0;
};

// The shared-memory buffers of the process of at least that many bytes: Qt's of the window.
int buffersOf(std::size_t bytes) {
    std::ifstream maps("/proc/self/maps");
    int n = 0;
    for (std::string line; std::getline(maps, line);) {
        unsigned long from = 0, to = 0;
        if (line.find("wayland-shm") != std::string::npos &&
            std::sscanf(line.c_str(), "%lx-%lx", &from, &to) == 2 && to - from >= bytes)
            ++n;
    }
    return n;
}

// The kind of window each screen is shown in, for the tests that look at one of each.
enum class Kind { FullScreen, Framed };

// What Qt, told by the compositor, holds of the program's window.
struct QtView {
    Qt::WindowStates states;
    QRect geometry; // the inside, without Qt's title bar
    QMargins frame; // Qt's title bar and borders, where it draws them
    QSize screen;   // the output Qt has the window on
    QRectF drawn;   // where the screen in front is drawn in the inside
    double viewScale = 0;
};

QtView qtView(RealRun& run) {
    QtView v;
    const ProgramWindow* pw = run.app().window();
    if (!pw || !pw->windowHandle()) return v;
    const QWindow* w = pw->windowHandle();
    v.states = w->windowStates();
    v.geometry = w->geometry();
    v.frame = w->frameMargins();
    if (const QScreen* s = w->screen()) v.screen = s->geometry().size();
    // The inside of the screen in front, as the window scales it.
    if (const Form* f = run.app().active())
        v.drawn = QRectF(pw->placeOf(*f).topLeft(), QSizeF(f->clientWidth(), f->clientHeight()) *
                                                        kPixelsPerPoint * pw->scale());
    v.viewScale = run.app().viewScale();
    return v;
}

std::string qtSays(const QtView& v) {
    std::string states;
    if (v.states & Qt::WindowFullScreen) states += " full screen";
    if (v.states & Qt::WindowMaximized) states += " maximised";
    if (v.states & Qt::WindowMinimized) states += " minimised";
    std::ostringstream out;
    out << "Qt holds it" << (states.empty() ? " normal" : states) << ", inside "
        << v.geometry.width() << "x" << v.geometry.height() << " with a frame of " << v.frame.left()
        << "," << v.frame.top() << "," << v.frame.right() << "," << v.frame.bottom()
        << ", on a screen of " << v.screen.width() << "x" << v.screen.height()
        << ", the screen drawn at " << v.drawn.width() << "x" << v.drawn.height() << " (view scale "
        << v.viewScale << ")";
    return out.str();
}

// The window as the compositor settled it for a screen of the kind, once it has configured it
// again (more than `answered` configures): the client has committed its answer to the last
// configure, the size configured where the compositor gave one, which for a full-screen screen
// is its output's and for a framed one lies within it; Qt holds the state asked, and the screen
// is drawn within the window, a full-screen one filling it at least one way, not cut nor shrunk
// in a corner.
bool settled(const Toplevel& t, const std::optional<OutputSize>& output, Kind kind,
             const QtView& qt, std::size_t answered) {
    const auto configured = t.answeredConfigure();
    if (!output || t.configures.size() <= answered || !configured) return false;
    const WaylandSize g = t.committed.back();
    // The client has committed what Qt holds: its inside and its own title bar.
    const QRect outer = qt.geometry.marginsAdded(qt.frame);
    if (outer.width() != g.width || outer.height() != g.height) return false;
    if (configured->width > 0 && configured->height > 0 && !(g == *configured)) return false;
    if (kind == Kind::FullScreen) {
        if (g.width != output->width || g.height != output->height) return false;
        if (!(qt.states & Qt::WindowFullScreen)) return false;
    } else {
        if (g.width > output->width || g.height > output->height) return false;
        if (!(qt.states & Qt::WindowMaximized) || (qt.states & Qt::WindowFullScreen)) return false;
    }
    const QSizeF inside = qt.geometry.size();
    if (qt.drawn.isEmpty() || qt.drawn.right() > inside.width() + 1 ||
        qt.drawn.bottom() > inside.height() + 1)
        return false;
    return kind == Kind::Framed || std::abs(qt.drawn.width() - inside.width()) <= 2 ||
           std::abs(qt.drawn.height() - inside.height()) <= 2;
}

// Until `ok` has held for 300 ms in a row, for at most `ms`: a size the client commits and
// changes again at once is not the settled one.
template <class F> bool holds(F ok, int ms) {
    QElapsedTimer since;
    bool was = false;
    return waitFor(
        [&] {
            if (!ok()) {
                was = false;
                return false;
            }
            if (!was) since.start();
            was = true;
            return since.elapsed() >= 300;
        },
        ms);
}

// The colour of the compositor's own background (weston.ini), which no screen uses.
bool background(QRgb p) {
    return qRed(p) > 240 && qGreen(p) < 16 && qBlue(p) > 240;
}

// Where the compositor lets a client take a screenshot, its pixels that show its background
// and not the program's window.
std::string uncovered(std::string& why, Kind kind) {
    const std::string path = compositor->screenshot(why);
    if (path.empty()) return {};
    const QImage shot(QString::fromStdString(path));
    if (shot.isNull()) {
        why = "the screenshot " + path + " does not load";
        return {};
    }
    // Qt's own title bar and frame round each outer corner by a pixel, as desktops round
    // their windows' corners: a maximised window's four corners show the output's background.
    const auto corner = [&](int x, int y) {
        return kind == Kind::Framed && (x == 0 || x == shot.width() - 1) &&
               (y == 0 || y == shot.height() - 1);
    };
    long count = 0;
    QRect box;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (background(shot.pixel(x, y)) && !corner(x, y)) {
                ++count;
                box |= QRect(x, y, 1, 1);
            }
    if (count == 0) return "none";
    return std::to_string(count) + " pixels of the background within " +
           std::to_string(box.width()) + "x" + std::to_string(box.height()) + "+" +
           std::to_string(box.x()) + "+" + std::to_string(box.y()) + " in " + path;
}

// A screen of a program, reached from the one before it.
struct Step {
    const char* click; // null: closed as the compositor closes it (Alt+F4, its close box)
    const char* opens;
    Kind kind;
};
struct Journey {
    const char* program;
    const char* home;
    std::vector<Step> steps;
};
// Kestrum's home and its training screen, ten times each way.
std::vector<Step> roundTrips(int n) {
    std::vector<Step> out;
    for (int i = 0; i < n; ++i) {
        out.push_back({"Picture2", "entrainement", Kind::Framed});
        out.push_back({"Picture2", "Accueil", Kind::FullScreen});
    }
    return out;
}
const Journey kJourneys[] = {
    {"kestrum", "Accueil", roundTrips(10)},
    {"bostnik",
     "lignes",
     {{"Commande1", "lignes2", Kind::Framed},
      {nullptr, "lignes", Kind::FullScreen},
      {"Commande1", "lignes2", Kind::Framed}}},
};

void take(RealRun& run, const Step& step) {
    if (step.click) {
        run.click(step.click);
        return;
    }
    // Past the close rule's second since the screen came to the front; then the close Qt
    // makes of the compositor's xdg_toplevel.close.
    run.app().advance(1.2);
    run.app().window()->close();
    settle();
}

// The full-screen home fills the output, and each framed screen after it lies within the
// output, in the size the compositor configured; all on the toplevel the program made first,
// never destroyed while it runs. Once the first screen is in place, no frame is committed at a
// size but the two kinds' (Qt's title bar around the full-screen size, its default size).
TEST_F(OnACompositor, TheHomeFillsTheOutputAndAFramedScreenLiesWithinIt) {
    std::vector<std::string> faults;
    for (const Journey& journey : kJourneys) {
        SCOPED_TRACE(journey.program);
        const std::size_t before = made().size();
        std::size_t firstSettled = 0; // the first commit of the settled first screen
        std::vector<WaylandSize> kindSizes;
        RealRun run(journey.program);
        ASSERT_EQ(run.front(), journey.home);
        std::string from = journey.home;
        std::vector<Step> steps = {{"", journey.home, Kind::FullScreen}};
        steps.insert(steps.end(), journey.steps.begin(), journey.steps.end());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            // The configures the step waits past: at the start, none (the window may be in
            // its state already, with nothing more to configure).
            const std::size_t answered = i > 0 ? configures(before) : 0;
            if (i > 0) take(run, step);
            ASSERT_EQ(run.front(), step.opens);
            const std::string said =
                std::string(journey.program) + " " + step.opens +
                (i > 0 ? " after " + from : std::string(" at the start")) +
                (step.kind == Kind::FullScreen ? " (full screen)" : " (framed)");
            from = step.opens;
            auto mine = [&] {
                const auto all = made();
                return all.size() == before + 1 ? std::optional<Toplevel>(all.back())
                                                : std::nullopt;
            };
            const bool ok = holds(
                [&] {
                    const auto t = mine();
                    return t && !t->destroyed &&
                           settled(*t, outputOf(*t), step.kind, qtView(run), answered);
                },
                4000);
            if (!ok) {
                faults.push_back(said + ": not settled within 4 s: " + describeAll(before) +
                                 "\n  " + qtSays(qtView(run)));
                continue;
            }
            if (const auto t = mine(); t) {
                if (i == 0) firstSettled = t->committed.size() - 1;
                if (std::find(kindSizes.begin(), kindSizes.end(), t->committed.back()) ==
                    kindSizes.end())
                    kindSizes.push_back(t->committed.back());
                if (i <= 2)
                    std::fprintf(stderr, "%s: %s: %s\n", compositorName.c_str(), said.c_str(),
                                 describe(*t).c_str());
            }
            // Under mutter, which lets a buffer go once it has copied it, the window keeps one
            // buffer of its size once painting pauses, whatever it painted while mutter held
            // the last.
            if (compositorName == "mutter") {
                const QtView v = qtView(run);
                const double dpr = run.app().window()->devicePixelRatioF();
                const auto bytes = static_cast<std::size_t>(
                    (v.geometry.width() + v.frame.left() + v.frame.right()) * dpr *
                    (v.geometry.height() + v.frame.top() + v.frame.bottom()) * dpr * 4);
                int kept = 0;
                const bool one = waitFor([&] { return (kept = buffersOf(bytes)) <= 1; }, 3000);
                if (!one)
                    faults.push_back(said + ": " + std::to_string(kept) +
                                     " buffers of the window's size kept");
            }
            // A title bar over a framed screen: Qt's, where the compositor draws none.
            if (step.kind == Kind::Framed && compositorName != "kwin" &&
                qtView(run).frame.top() <= 0)
                faults.push_back(said + ": no title bar");
            // What the output shows, where the compositor lets a client see it: with no panel,
            // a full-screen or a maximised window covers all of it.
            std::string why;
            if (const std::string bare = uncovered(why, step.kind); !bare.empty() && bare != "none")
                faults.push_back(said + ": the output shows " + bare);
            else if (bare.empty() && i == 0 && journey.program == kJourneys[0].program)
                std::fprintf(stderr, "%s: no screenshot: %s\n", compositorName.c_str(),
                             why.c_str());
        }
        const auto all = made();
        if (all.size() != before + 1 || all.back().destroyed) {
            faults.push_back(std::string(journey.program) +
                             ": not one toplevel for the whole run: " + describeAll(before));
            continue;
        }
        std::vector<WaylandSize> others;
        const auto& committed = all.back().committed;
        for (std::size_t i = firstSettled; i < committed.size(); ++i)
            if (std::find(kindSizes.begin(), kindSizes.end(), committed[i]) == kindSizes.end())
                others.push_back(committed[i]);
        if (!others.empty())
            faults.push_back(std::string(journey.program) + ": committed " + listed(others, 20) +
                             " besides the kinds' " + listed(kindSizes));
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << compositorName;
}

// What Qt's own title bar does with its minimise and maximise boxes (mutter and weston, where the
// compositor draws none): the maximise box toggles the maximised state, the minimise box asks
// the window minimised, and the pupil brings it back later. Either way the framed screen comes
// back maximised within the output, with no frame committed at another size (but Qt's own
// first size, once, under mutter).
TEST_F(OnACompositor, QtsTitleBarBoxesLeaveTheFramedScreenMaximised) {
    const std::size_t before = made().size();
    RealRun run("kestrum");
    auto mine = [&] {
        const auto all = made();
        return all.size() == before + 1 ? std::optional<Toplevel>(all.back()) : std::nullopt;
    };
    auto settledAs = [&](Kind kind, std::size_t answered, int ms) {
        return holds(
            [&] {
                const auto t = mine();
                return t && !t->destroyed && settled(*t, outputOf(*t), kind, qtView(run), answered);
            },
            ms);
    };
    ASSERT_TRUE(settledAs(Kind::FullScreen, 0, 4000)) << describeAll(before);
    std::size_t answered = configures(before);
    run.click("Picture2");
    ASSERT_TRUE(settledAs(Kind::Framed, answered, 4000))
        << describeAll(before) << "\n  " << qtSays(qtView(run));
    if (compositorName == "kwin") GTEST_SKIP() << "KWin draws the title bar";
    QWindow* w = run.app().window()->windowHandle();
    ASSERT_GT(w->frameMargins().top(), 0) << "no title bar over the framed screen";
    const WaylandSize framed = mine()->committed.back();
    std::vector<std::string> faults;
    // Qt's own first size with its title bar around it, which Qt puts on the surface for a
    // frame at times under mutter when the window leaves the maximised state, on a busy machine:
    // the README says so. Once at most; any other size is a fault.
    const QMargins m = w->frameMargins();
    const WaylandSize qtsOwn{640 + m.left() + m.right(), 480 + m.top() + m.bottom()};
    // The sizes committed since the `from`th, but the framed one.
    auto others = [&](std::size_t from, const std::string& when) {
        const auto t = mine();
        std::vector<WaylandSize> out;
        bool ownOnce = compositorName == "mutter";
        for (std::size_t i = from; t && i < t->committed.size(); ++i) {
            if (ownOnce && t->committed[i] == qtsOwn) {
                ownOnce = false;
                std::fprintf(stderr, "%s: %s, Qt's own %s committed once\n", compositorName.c_str(),
                             when.c_str(), shown(qtsOwn).c_str());
            } else if (!(t->committed[i] == framed)) {
                out.push_back(t->committed[i]);
            }
        }
        if (!out.empty())
            faults.push_back(when + ", committed " + listed(out, 20) + " besides the framed " +
                             shown(framed));
    };
    // The maximise box, as Qt's title bar asks it.
    std::size_t from = mine()->committed.size() - 1;
    answered = configures(before);
    w->setWindowStates(w->windowStates() ^ Qt::WindowMaximized);
    if (!settledAs(Kind::Framed, answered, 4000))
        faults.push_back("after the maximise box: " + describeAll(before) + "\n  " +
                         qtSays(qtView(run)));
    others(from, "after the maximise box");
    // The minimise box: the window is asked maximised again as soon as the compositor
    // configures it, and shows so when the pupil brings it back.
    from = mine()->committed.size();
    w->setWindowState(Qt::WindowMinimized);
    const bool maximisedAgain = holds(
        [&] {
            const auto t = mine();
            if (!t) return false;
            const auto last =
                std::find_if(t->requests.rbegin(), t->requests.rend(), [](const std::string& r) {
                    return r.find("maximized") != std::string::npos;
                });
            return last != t->requests.rend() && *last == "set_maximized";
        },
        2000);
    if (!maximisedAgain)
        faults.push_back("after the minimise box, not asked maximised again: " +
                         describeAll(before));
    others(from, "minimised by the minimise box");
    EXPECT_EQ(faults, std::vector<std::string>{}) << compositorName;
}

// The entries of the build: each program's executable and its menu entry's id.
struct Entry {
    std::string name, id, executable;
};
std::vector<Entry> entries() {
    std::vector<Entry> out;
    std::ifstream ids(PROGRAMMES_DIR "/entries.txt");
    for (std::string name, id; ids >> name >> id;)
        out.push_back({name, id, {}});
    std::ifstream executables(PROGRAMMES_DIR "/executables.txt");
    for (std::string name, path; executables >> name >> path;)
        for (Entry& e : out)
            if (e.name == name) e.executable = path;
    return out;
}

// Each program, started as a pupil starts it, makes one toplevel with its menu entry's id as
// its app id, which ties its window to its entry, icon and name in the dock or task bar.
TEST_F(OnACompositor, EachProgramsToplevelCarriesItsMenuEntrysId) {
    const auto all = entries();
    ASSERT_FALSE(all.empty()) << "no entries in " PROGRAMMES_DIR;
    std::vector<std::string> faults;
    for (const Entry& e : all) {
        SCOPED_TRACE(e.name);
        ASSERT_FALSE(e.executable.empty()) << "no executable for " << e.name;
        // The entry installed as <id>.desktop.
        ASSERT_TRUE(std::filesystem::exists(PROGRAMMES_DIR "/applications/" + e.id + ".desktop.in"))
            << "no menu entry " << e.id;
        first_ = dump->toplevels().size();
        const std::string out = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/" + e.name + ".out";
        const pid_t pid = startChild({e.executable.c_str()}, out.c_str());
        ASSERT_GT(pid, 0);
        // Until its first screen is committed in the size configured, or it ends.
        int status = 0;
        bool ended = false;
        const bool shown = waitFor(
            [&] {
                if (!ended && ::waitpid(pid, &status, WNOHANG) == pid) ended = true;
                const auto t = made();
                return ended || (!t.empty() && t.front().answeredConfigure());
            },
            10000);
        // A little more, for a second toplevel it would make.
        QTest::qWait(200);
        const auto t = made();
        if (ended)
            faults.push_back(e.name + " ended at its start");
        else if (!shown)
            faults.push_back(e.name + ": no window shown within 10 s: " + describeAll());
        else if (t.size() != 1 || t.front().appId != e.id)
            faults.push_back(e.name + ": not one toplevel with the app id \"" + e.id +
                             "\": " + describeAll());
        if (!ended) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << compositorName;
}

// Two outputs (mutter's virtual monitors, side by side): each screen is sized to the output the
// compositor shows the window on, full screen over it or within it framed, whichever of the two
// that is.
class OnACompositorTwoOutputs : public OnACompositor {};

TEST_F(OnACompositorTwoOutputs, TheWindowIsSizedToTheOutputItIsOn) {
    struct Opening {
        const char* program;
        const char* click;
        const char* screen;
        Kind kind;
    };
    const Opening openings[] = {
        {"kestrum", nullptr, "Accueil", Kind::FullScreen},
        {"kestrum", "Picture2", "entrainement", Kind::Framed},
        {"bostnik", "Commande1", "lignes2", Kind::Framed},
        // Framed from its start: placed by mutter, not full screen on an output Qt names.
        {"dwovan", nullptr, "lignes1", Kind::Framed},
    };
    ASSERT_GE(dump->outputSizes().size(), 2u) << "the outputs Qt bound: " << describeAll();
    std::vector<std::string> faults;
    for (const Opening& opening : openings) {
        const std::string said = std::string(opening.program) + " " + opening.screen;
        SCOPED_TRACE(said);
        const std::size_t before = made().size();
        RealRun run(opening.program);
        std::size_t answered = 0;
        if (opening.click) {
            // Once the first screen is shown: the click's configure comes after.
            (void)waitFor([&] { return configures(before) > 0; }, 3000);
            answered = configures(before);
            run.click(opening.click);
        }
        ASSERT_EQ(run.front(), opening.screen);
        std::optional<Toplevel> last;
        const bool ok = holds(
            [&] {
                const auto all = made();
                if (all.size() != before + 1) return false;
                last = all.back();
                const QtView qt = qtView(run);
                const auto output = outputOf(*last);
                // Qt has the window on the output the compositor put it on.
                return output && qt.screen == QSize(output->width, output->height) &&
                       settled(*last, output, opening.kind, qt, answered);
            },
            5000);
        if (!ok)
            faults.push_back(said + ": not sized to its output within 5 s: " + describeAll(before) +
                             "\n  " + qtSays(qtView(run)));
        else
            std::fprintf(stderr, "%s: %s: %s; %s\n", compositorName.c_str(), said.c_str(),
                         describe(*last).c_str(), qtSays(qtView(run)).c_str());
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << compositorName;
}

// The pupil moves the full-screen home to the other output with the compositor's shortcut
// (Super+Shift+arrow): the home fills that output, and the framed screen opened there and the
// home after it stay on it, each sized to it.
TEST_F(OnACompositorTwoOutputs, TheWindowStaysOnTheOutputThePupilMovedItTo) {
    ASSERT_EQ(outputSizes.size(), 2u);
    const std::size_t before = made().size();
    RealRun run("kestrum");
    auto mine = [&] {
        const auto all = made();
        return all.size() == before + 1 ? std::optional<Toplevel>(all.back()) : std::nullopt;
    };
    auto same = [](const std::optional<OutputSize>& a, const OutputSize& b) {
        return a && a->width == b.width && a->height == b.height;
    };
    // Settled in the kind on the output of that size.
    auto settledOn = [&](const OutputSize& output, Kind kind, std::size_t answered) {
        return holds(
            [&] {
                const auto t = mine();
                if (!t || t->destroyed || !same(outputOf(*t), output)) return false;
                const QtView qt = qtView(run);
                return qt.screen == QSize(output.width, output.height) &&
                       settled(*t, outputOf(*t), kind, qt, answered);
            },
            5000);
    };
    std::optional<OutputSize> first;
    ASSERT_TRUE(holds(
        [&] {
            const auto t = mine();
            if (!t) return false;
            first = outputOf(*t);
            return first && settled(*t, first, Kind::FullScreen, qtView(run), 0);
        },
        5000))
        << describeAll(before);
    const OutputSize other = outputSizes[same(first, outputSizes[0]) ? 1 : 0];
    std::size_t answered = configures(before);
    // The compositor lays the outputs out as it likes: to the right, and else to the left.
    const unsigned super = 0xffeb, shift = 0xffe1, left = 0xff51, right = 0xff53;
    bool moved = false;
    for (unsigned arrow : {right, left}) {
        if (const std::string why = compositor->pressKeys({super, shift, arrow}); !why.empty())
            GTEST_SKIP() << "no keys for " << compositorName << ": " << why;
        if ((moved = settledOn(other, Kind::FullScreen, answered))) break;
    }
    ASSERT_TRUE(moved) << "the home not moved to the output of " << shown(other) << ": "
                       << describeAll(before);
    std::vector<std::string> faults;
    const Step steps[] = {{"Picture2", "entrainement", Kind::Framed},
                          {"Picture2", "Accueil", Kind::FullScreen},
                          {"Picture2", "entrainement", Kind::Framed}};
    for (const Step& step : steps) {
        answered = configures(before);
        run.click(step.click);
        ASSERT_EQ(run.front(), step.opens);
        if (!settledOn(other, step.kind, answered))
            faults.push_back(std::string(step.opens) + " not on the output of " + shown(other) +
                             " it was moved to: " + describeAll(before) + "\n  " +
                             qtSays(qtView(run)));
    }
    // mutter puts a window that leaves full screen back on the output it was on before full
    // screen, which Qt's Wayland platform gives a client no way to change: said, as the README
    // says it, not failed, so that any other compositor's fault still shows.
    if (compositorName == "mutter" && !faults.empty())
        GTEST_SKIP() << "mutter moved the window back, a known limitation:\n  " << faults.front();
    EXPECT_EQ(faults, std::vector<std::string>{}) << compositorName;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--compositor=", 13) == 0) {
            compositorName = argv[i] + 13;
        } else if (std::strncmp(argv[i], "--scale=", 8) == 0) {
            outputScale = std::atof(argv[i] + 8);
        } else if (std::strncmp(argv[i], "--outputs=", 10) == 0) {
            outputSizes.clear();
            std::istringstream list(argv[i] + 10);
            for (std::string one; std::getline(list, one, ',');) {
                OutputSize s;
                if (std::sscanf(one.c_str(), "%dx%d", &s.width, &s.height) == 2)
                    outputSizes.push_back(s);
            }
        }
    }
    // The desktop each compositor's session names, as GNOME's and KDE Plasma's do: the programs
    // run in this process.
    if (compositorName == "mutter") setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
    if (compositorName == "kwin") setenv("XDG_CURRENT_DESKTOP", "KDE", 1);
    // Qt's Wayland platform as the programs start it.
    launch::askBufferIntegration();
    std::string why;
    if (!startDesktopSession(why)) {
        std::fprintf(stderr, "wayland: %s\n", why.c_str());
        return 1;
    }
    int code;
    {
        Compositor running(compositorName, outputSizes, outputScale);
        ProtocolDump read(running.log());
        compositor = &running;
        dump = &read;
        if (!running.started()) {
            // Said by every test, skipped: the machine cannot run this compositor.
            unavailable = compositorName + " cannot start here: " + running.error();
            code = RUN_ALL_TESTS();
        } else {
            ::setenv("WAYLAND_DISPLAY", running.socket().c_str(), 1);
            ::setenv("QT_QPA_PLATFORM", "wayland", 1);
            ::unsetenv("DISPLAY");
            QApplication app(argc, argv);
            // Until Qt has every output's mode: the compositor announces them at the binding.
            if (!QTest::qWaitFor(
                    [] {
                        dump->read();
                        return dump->outputSizes().size() >= outputSizes.size();
                    },
                    5000))
                std::fprintf(stderr, "wayland: Qt bound fewer outputs than %s made\n",
                             compositorName.c_str());
            code = RUN_ALL_TESTS();
        }
        compositor = nullptr;
        dump = nullptr;
    }
    stopDesktopSession();
    return code;
}
