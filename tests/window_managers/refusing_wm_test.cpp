// A program under a window manager that never puts a window full screen, on an X server of the
// test's own: one that lists full screen among the states it supports and drops every request
// of it (--lists-full-screen=yes), and one that does not list it (--lists-full-screen=no). The
// program asks its state a bounded number of times, asks no full screen of a window manager
// that does not offer it, and fills the window it was given.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/etat_x.h"
#include "tests/support/gestionnaire_refus.h"
#include "tests/support/gestionnaires_fenetres.h"
#include "tests/support/programme_reel.h"
#include "tests/support/serveur_x.h"

namespace {

bool listsFullScreen = true;
RefusingWindowManager* wm = nullptr;

// From the program's start on its full-screen home, for 20 s on the system clock: at most 10
// state requests of its window in all, none of full screen where it is not listed; the program
// runs on, its window mapped, where Qt has it the window the window manager gave.
TEST(UnderAWindowManagerThatRefusesFullScreen, TheProgramAsksItsStateABoundedNumberOfTimes) {
    ASSERT_TRUE(wm && wm->started()) << (wm ? wm->error() : "no window manager");
    XState x;
    ASSERT_TRUE(x.ok());
    QElapsedTimer since;
    since.start();
    RealRun run("kestrum", RealRun::System);
    ASSERT_EQ(run.front(), "Accueil");
    const ProgramWindow* pw = run.app().window();
    ASSERT_NE(pw, nullptr);
    const auto w = static_cast<xcb_window_t>(pw->winId());
    // The whole 20 s, for the failure to say how many came in them, but where they run away.
    (void)waitFor([&] { return wm->requests(w).all > 200; }, 20000);
    const auto r = wm->requests(w);
    const Rect given = x.clientGeometry(w);
    const QRect qt = pw->geometry();
    const std::string said = std::to_string(r.all) + " state requests, " +
                             std::to_string(r.fullScreen) + " of them of full screen, " +
                             std::to_string(since.elapsed()) + " ms from the start; the window " +
                             shown(given) + ", state " + shown(x.state(w)) +
                             (x.viewable(w) ? "" : ", not viewable") + "; the requests:" + r.said;
    std::fprintf(stderr, "%s\n", said.c_str());
    EXPECT_LE(r.all, 10) << said;
    if (!listsFullScreen) {
        EXPECT_EQ(r.fullScreen, 0) << "full screen asked of a window manager that does not list "
                                   << "it: " << said;
    }
    EXPECT_FALSE(run.app().ended());
    EXPECT_TRUE(x.viewable(w)) << said;
    EXPECT_EQ(shown(Rect{qt.x(), qt.y(), qt.width(), qt.height()}), shown(given))
        << "where Qt has the window, against the X server";
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--lists-full-screen=no") == 0) listsFullScreen = false;
    if (!startXvfb("1366x768x24", "refusing window manager")) return 1;
    std::string why;
    if (!startDesktopSession(why)) {
        std::fprintf(stderr, "refusing window manager: %s\n", why.c_str());
        stopXvfb();
        return 1;
    }
    int code;
    {
        // Started before the program's X connection, as a session starts it.
        RefusingWindowManager manager(listsFullScreen);
        wm = &manager;
        QApplication app(argc, argv);
        code = RUN_ALL_TESTS();
        wm = nullptr;
    }
    stopDesktopSession();
    stopXvfb();
    return code;
}
