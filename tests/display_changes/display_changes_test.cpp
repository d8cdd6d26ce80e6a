// The display changing under a running program, as a projector plugged in or taken out changes
// it: an X server of the test's own with RandR modes of 1920 x 1080, 1024 x 768 and 1366 x 768,
// switched while a screen is in front, with no window manager or under the one --wm=NAME names.
// After each switch the screen in front is whole at the new size, drawn as the headless
// rendering draws it, takes clicks at its new places and leaves no black band; a screen opened
// after the switches is so too.
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "drawing/qt_internal.h"
#include "tests/support/comparaison_images.h"
#include "tests/support/etat_x.h"
#include "tests/support/gestionnaires_fenetres.h"
#include "tests/support/moniteurs.h"
#include "tests/support/programme_reel.h"
#include "tests/support/serveur_x.h"

namespace {

std::string wmName = "none";
WindowManager* wm = nullptr;
std::string output; // RandR's name of Xvfb's one output
std::string setupError;

constexpr std::uint32_t kRootColour = 0xFF00FF;

struct Mode {
    int width, height;
    const char* name;
};
const Mode kModes[] = {{1024, 768, "1024x768"}, {1920, 1080, "1920x1080"}, {1366, 768, "1366x768"}};

// Xvfb's output, and the modes it lacks, added as a driver would list them.
bool addModes(std::string& why) {
    output = randrOutput(why);
    if (output.empty()) return false;
    for (const Mode& m : kModes)
        if (!addMode(output, m.width, m.height)) {
            why = std::string("xrandr could not add the mode ") + m.name;
            return false;
        }
    return true;
}

bool switchTo(const Mode& m) {
    return switchMode(output, m.width, m.height);
}

QImage toImage(const std::vector<std::uint32_t>& pixels, const Rect& s) {
    QImage image(s.width, s.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (pixels.size() != static_cast<std::size_t>(s.width) * s.height) return image;
    for (int y = 0; y < s.height; ++y)
        std::copy_n(pixels.data() + static_cast<std::size_t>(y) * s.width, s.width,
                    reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    return image;
}

class DisplayChange : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(setupError.empty()) << setupError;
        if (wm) {
            ASSERT_TRUE(wm->started()) << wm->error();
            ASSERT_TRUE(wm->running()) << wmName << " has ended:\n" << wm->lastWords();
        }
        ASSERT_TRUE(x.ok());
    }

    // What is wrong with the screen in front of `run` as the display shows it, against the same
    // screen of `reference` drawn headless; empty: nothing. `layout` is where the screen's
    // layout falls on the display, for clicks.
    std::string faultOf(RealRun& run, RealRun& reference, Rect& layout) {
        const Rect s = x.screen();
        const QSize qt = QGuiApplication::primaryScreen()->geometry().size();
        if (qt != QSize(s.width, s.height))
            return "Qt still sees a display of " + std::to_string(qt.width()) + "x" +
                   std::to_string(qt.height());
        const Form* f = run.app().active();
        const xcb_window_t w = xWindowOf(f);
        if (!w) return "no window in front";
        const Rect inside = x.clientGeometry(w), outer = x.outerGeometry(w);
        std::ostringstream where;
        where << "window " << shown(outer) << " inside " << shown(inside) << " on a display of "
              << shown(s);
        // What the program took the display and its window to be: a fault that stays names which
        // of the two it missed.
        if (const ProgramWindow* pw = run.app().window())
            where << "; the program drew at " << pw->scale() << " (display's scale "
                  << run.app().viewScale() << ") in a window it took for " << pw->width() << "x"
                  << pw->height()
                  << (pw->windowHandle()->isExposed() ? ", exposed" : ", unexposed");
        const Rect area = wm ? x.workArea() : s;
        if (!outer.contains(area)) return "the window leaves part of the display: " + where.str();
        if (!s.contains(inside)) return "the window runs past the display: " + where.str();
        // The screen's inside as laid out, at the display's factor, or less where the window
        // manager gave the window less room.
        const double laidW = f->clientWidth() * kPixelsPerPoint;
        const double laidH = f->clientHeight() * kPixelsPerPoint;
        const double k = std::min(
            {s.width / 1366.0, s.height / 768.0, inside.width / laidW, inside.height / laidH});
        layout = {inside.x, inside.y, static_cast<int>(laidW * k), static_cast<int>(laidH * k)};
        // The window's own pixels: a compositing manager may draw them elsewhere for a while
        // after a switch (mutter's stage kept the old display's height), its business, not the
        // program's.
        const QImage display = toImage(x.grabWindow(w), {0, 0, inside.width, inside.height});
        const QImage shown = display.copy(0, 0, layout.width, layout.height);
        const QImage laidOut = renderFormImage(*reference.app().active())
                                   .copy(0, 0, static_cast<int>(laidW), static_cast<int>(laidH));
        lastDisplay_ = display;
        lastReference_ = laidOut;
        const int elsewhere = pixelsAilleurs(shown, laidOut);
        if (elsewhere > 150)
            return std::to_string(elsewhere) + " pixels drawn elsewhere than at " +
                   std::to_string(k) + ": " + where.str();
        // Past the layouts, the screen's own background: no black band.
        const QRgb back = qc(f->backColor()).rgb() & 0xFFFFFF;
        if (back == 0) return {};
        int black = 0, past = 0;
        for (int y = 0; y < inside.height; ++y)
            for (int x0 = 0; x0 < inside.width; ++x0) {
                if (y < layout.height && x0 < layout.width) continue;
                ++past;
                black += (display.pixel(x0, y) & 0xFFFFFF) == 0;
            }
        if (black > past / 200)
            return std::to_string(black) + " black pixels of " + std::to_string(past) +
                   " past the layouts: " + where.str();
        return {};
    }

    // Waits for the screen in front to be whole; its last fault otherwise, with the display and
    // the reference it was held against saved as PNGs.
    std::string whole(RealRun& run, RealRun& reference, Rect& layout) {
        std::string fault;
        lastDisplay_ = lastReference_ = QImage();
        waitFor([&] { return (fault = faultOf(run, reference, layout)).empty(); }, 4000);
        if (!fault.empty() && !lastDisplay_.isNull())
            fault += "; the display " + saved(lastDisplay_, "display") + ", the reference " +
                     saved(lastReference_, "reference");
        return fault;
    }

    static std::string saved(const QImage& image, const char* what) {
        static int n = 0;
        const char* dir = std::getenv("TMPDIR");
        const std::string path = std::string(dir && *dir ? dir : "/tmp") + "/" + wmName + "-" +
                                 std::to_string(::getpid()) + "-" + std::to_string(++n) + "-" +
                                 what + ".png";
        return image.save(QString::fromStdString(path)) ? path : "(not saved)";
    }

    // A click of the pointer at a control's place within the layouts shown at `layout`.
    bool clickAt(RealRun& run, const char* name, const Rect& layout) {
        const Control& c = run.control(name);
        const double k = layout.width / c.form().clientWidth();
        const int px = layout.x + static_cast<int>((c.left + c.width / 2) * k);
        const int py = layout.y + static_cast<int>((c.top + c.height / 2) * k);
        const std::string sx = std::to_string(px), sy = std::to_string(py);
        const bool ok = runTool({"xdotool", "mousemove", sx.c_str(), sy.c_str(), "click", "1"});
        waitFor([] { return false; }, 150);
        return ok;
    }

    XState x;
    QImage lastDisplay_, lastReference_;
};

// Kestrum's training screen, a question asked: after each switch it is whole, and its keypad
// and "Valider" take clicks at their new places; the home it leads back to is whole too.
TEST_F(DisplayChange, KestrumsTrainingFollowsTheDisplay) {
    RealRun run("kestrum"), reference("kestrum", RealRun::Headless);
    for (RealRun* r : {&run, &reference}) {
        r->click("Picture2");
        r->click("Demarrer");
    }
    ASSERT_EQ(run.front(), "entrainement");
    Rect layout;
    ASSERT_EQ(whole(run, reference, layout), "") << "before any switch";
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(switchTo(m));
        EXPECT_EQ(whole(run, reference, layout), "");
        ASSERT_TRUE(clickAt(run, "Touche_7", layout));
        EXPECT_TRUE(waitFor([&] { return run.variable("reponse") == "7"; }, 1000))
            << "the keypad's 7 at " << shown(layout) << " did not type (reponse '"
            << run.variable("reponse") << "')";
        ASSERT_TRUE(clickAt(run, "Touche_Valider", layout));
        EXPECT_TRUE(waitFor([&] { return run.variable("validation") == "1"; }, 1000))
            << "\"Valider\" did not take the answer";
        for (const char* key : {"Touche_7", "Touche_Valider"})
            reference.click(key);
        // The next question, alike in both, once the answer has been shown. The pointer's
        // moves over the real run's screen draw random numbers, as meant, which the reference
        // never sees: it takes the run's generator before the question is drawn.
        for (RealRun* r : {&run, &reference})
            r->app().advance(5);
        Random drawn = run.app().random();
        drawn.setClock([&reference] { return reference.app().secondsSinceMidnight(); });
        reference.app().random() = drawn;
        for (RealRun* r : {&run, &reference})
            r->click("Demarrer");
        ASSERT_EQ(run.variable("derniercalcul"), reference.variable("derniercalcul"));
    }
    ASSERT_TRUE(clickAt(run, "Picture2", layout));
    reference.click("Picture2");
    ASSERT_EQ(run.front(), "Accueil") << "its way home at " << shown(layout);
    EXPECT_EQ(whole(run, reference, layout), "") << "a screen opened after the switches";
}

// Bostnik's exercise: whole after each switch, and with the correction printed after the last;
// the home its stop button leads back to, made again, is whole too.
TEST_F(DisplayChange, BostniksExerciseFollowsTheDisplay) {
    RealRun run("bostnik"), reference("bostnik", RealRun::Headless);
    for (RealRun* r : {&run, &reference})
        r->click("Commande1");
    ASSERT_EQ(run.front(), "lignes2");
    Rect layout;
    ASSERT_EQ(whole(run, reference, layout), "") << "before any switch";
    for (const Mode& m : kModes) {
        SCOPED_TRACE(m.name);
        ASSERT_TRUE(switchTo(m));
        EXPECT_EQ(whole(run, reference, layout), "");
    }
    // The stop button shows once the question is over: each second Esc prints a line of the
    // correction, and the last one the score beside the arrows. An Esc past that leaves too.
    for (RealRun* r : {&run, &reference})
        for (int k = 0; k < 12 && !r->control("arret").visible; ++k) {
            r->app().keyDown(key::Esc, 27);
            settle();
        }
    ASSERT_TRUE(run.control("arret").visible) << "no stop button after the correction";
    EXPECT_EQ(whole(run, reference, layout), "") << "the correction printed after the switches";
    ASSERT_TRUE(clickAt(run, "arret", layout));
    reference.click("arret");
    ASSERT_EQ(run.front(), "lignes") << "its stop button at " << shown(layout);
    EXPECT_EQ(whole(run, reference, layout), "") << "a screen opened after the switches";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--wm=", 5) == 0) wmName = argv[i] + 5;
    // As large as the largest mode: RandR switches within the screen's first size.
    if (!startXvfb("1920x1080x24", "display changes")) return 1;
    std::string why;
    if (!startDesktopSession(why)) {
        std::fprintf(stderr, "display changes: %s\n", why.c_str());
        stopXvfb();
        return 1;
    }
    if (!addModes(why)) setupError = why;
    {
        XState x;
        x.setRootBackground(kRootColour);
    }
    int code;
    {
        std::unique_ptr<WindowManager> manager;
        if (wmName != "none") {
            manager = std::make_unique<WindowManager>(wmName);
            wm = manager.get();
        }
        QApplication app(argc, argv);
        code = RUN_ALL_TESTS();
        wm = nullptr;
    }
    stopDesktopSession();
    stopXvfb();
    return code;
}
