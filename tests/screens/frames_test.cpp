// The kind of window each screen gets: the exercise screens are maximised under a title bar
// with a close box; the home, end and goodbye screens fill the screen without one. Read off the
// real window, as the platform was asked to show it.
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/app.h"
#include "drawing/window.h"
#include "tests/support/plans_jeu.h"
#include "tools/player.h"

namespace {

enum class Cadre {
    Aucun,         // full screen, no frame
    OutilFerme,    // tool window, empty title bar, close box
    OutilTitre,    // tool window, title bar with its caption, close box
    OutilSansCase, // tool window, no close box
    Fixe,          // fixed single frame, title bar with its caption, close box
};

struct Cas {
    const char* programme;
    const char* ecran;
    Cadre cadre;
};

const Cas kCas[] = {
    {"bostnik", "lignes", Cadre::Aucun},
    {"bostnik", "lignes2", Cadre::OutilFerme},
    {"bostnik", "lignes3", Cadre::OutilFerme},
    {"bostnik", "lignes4", Cadre::OutilFerme},
    {"bostnik", "Aurevoir", Cadre::OutilSansCase},
    {"dwovan", "lignes1", Cadre::OutilFerme},
    {"zintor", "accueil", Cadre::Aucun},
    {"zintor", "lignes", Cadre::OutilFerme},
    {"zintor", "Pradvin", Cadre::OutilFerme},
    {"zintor", "intro", Cadre::OutilFerme},
    {"zintor", "FIN", Cadre::Aucun},
    {"orlume", "formule1", Cadre::OutilFerme},
    {"orlume", "formule2", Cadre::OutilFerme},
    {"quillot", "algebr11", Cadre::OutilFerme},
    {"quillot", "algebr12", Cadre::OutilFerme},
    {"quillot", "algebr21", Cadre::OutilFerme},
    {"quillot", "algebr22", Cadre::OutilFerme},
    {"quillot", "algebr31", Cadre::OutilFerme},
    {"quillot", "FIN1", Cadre::Aucun},
    {"tuvasil", "Tuvasil1", Cadre::OutilFerme},
    {"tuvasil", "Tuvasil2", Cadre::OutilFerme},
    {"tuvasil", "Tuvasil31", Cadre::OutilFerme},
    {"tuvasil", "Tuvasil4", Cadre::OutilFerme},
    {"tuvasil", "Aurevoir", Cadre::OutilSansCase},
    // The algebra screens of the identities drill fill the screen without a frame.
    {"nelbrath", "algebr31", Cadre::Aucun},
    {"nelbrath", "algebre2", Cadre::Aucun},
    {"nelbrath", "algebre3", Cadre::Aucun},
    {"nelbrath", "Aurevoir", Cadre::Aucun},
    {"pradvin", "record", Cadre::OutilFerme},
    {"pradvin", "FIN2", Cadre::OutilSansCase},
    {"pradvin", "addition", Cadre::Aucun},
    {"kestrum", "entrainement", Cadre::Fixe},
    {"kestrum", "record", Cadre::Fixe},
    {"kestrum", "suites", Cadre::Aucun},
    {"skovane", "Addition1", Cadre::OutilFerme},
    {"mobrek", "Gobelu1", Cadre::OutilFerme},
    {"hepsin", "PARTIE1", Cadre::OutilTitre},
    {"gorwin", "Gorwin", Cadre::OutilFerme},
    {"fenmarq", "Ecrire", Cadre::OutilFerme},
};

TEST(Frames, EachScreenIsShownInTheFrameOfItsKind) {
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Essai"));
    for (const Cas& c : kCas) {
        SCOPED_TRACE(std::string(c.programme) + " " + c.ecran);
        Player p(c.programme, 1);
        App& app = p.app();
        const Text nom = fromUtf8(c.ecran);
        app.dispatch([&] { app.show(nom); });
        Form* f = app.find(nom);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(fillsScreen(*f));

        ProgramWindow w(app);
        w.showScreens({f});
        // One set of flags for every screen: an ordinary window, in the task bar, with no
        // buttons the platform would add.
        const Qt::WindowFlags flags = w.windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
        EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        // Closed by the window manager from every screen, Alt+F4 included, a close box or not.
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        // No blank entry in the task bar: the caption, or the program's name.
        EXPECT_EQ(w.windowTitle(), f->caption.empty() ? QStringLiteral("Essai")
                                                      : QString::fromStdU32String(f->caption));
        EXPECT_FALSE(w.windowTitle().trimmed().isEmpty());
        if (c.cadre == Cadre::Aucun) {
            EXPECT_EQ(w.kind(), ProgramWindow::Kind::FullScreen);
            EXPECT_TRUE(w.isFullScreen());
            EXPECT_EQ(w.geometry(), ecran);
            EXPECT_EQ(f->clientHeight(), app.surfaceHeightPx() / kPixelsPerPoint);
            continue;
        }
        EXPECT_EQ(w.kind(), ProgramWindow::Kind::Framed);
        EXPECT_TRUE(w.isMaximized());
        EXPECT_FALSE(w.isFullScreen());
        if (c.cadre == Cadre::OutilFerme) {
            EXPECT_TRUE(f->caption.empty());
        }
        // The frame and the task bar take their part of the screen.
        EXPECT_LT(f->clientWidth(), app.surfaceWidthPx() / kPixelsPerPoint);
        EXPECT_LT(f->clientHeight(), app.surfaceHeightPx() / kPixelsPerPoint);
    }
}

// One window goes from a full-screen screen to a framed one and back by its state alone.
TEST(Frames, TheWindowChangesItsKindWithoutChangingItsFlags) {
    Player p("bostnik", 1);
    App& app = p.app();
    Form* accueil = app.find(U"lignes");
    ASSERT_NE(accueil, nullptr);
    p.script("click Commande1");
    Form* exercice = app.find(U"lignes2");
    ASSERT_NE(exercice, nullptr);
    ProgramWindow w(app);
    w.showScreens({accueil});
    const Qt::WindowFlags flags = w.windowFlags();
    const WId id = w.winId();
    EXPECT_TRUE(w.isFullScreen());
    w.showScreens({exercice});
    EXPECT_TRUE(w.isMaximized());
    w.showScreens({accueil});
    EXPECT_TRUE(w.isFullScreen());
    EXPECT_EQ(w.windowFlags(), flags);
    EXPECT_EQ(w.winId(), id);
    EXPECT_TRUE(w.isVisible());
}

// The close box of a framed screen reaches the screen's close-box handler, then unloads it.
TEST(Frames, TheCloseBoxOfAnExerciseScreenUnloadsIt) {
    Player p("bostnik", 1);
    p.script("click Commande1");
    App& app = p.app();
    Form* f = app.find(U"lignes2");
    ASSERT_NE(f, nullptr);
    ProgramWindow w(app);
    w.showScreens({app.find(U"lignes"), f});
    dynamic_cast<FakeClock&>(app.clock()).advance(1.0); // a close is taken a second after
    EXPECT_FALSE(w.close()) << "the window stays until the app goes";
    EXPECT_EQ(app.find(U"lignes2"), nullptr);
    EXPECT_EQ(app.active()->name(), U"lignes");
}

// Every control of every screen, shown or to be shown in its place, inside the window as it
// opens: under a frame, what lies near the bottom of the screen would be lost.
TEST(Frames, EveryControlOfEveryScreenLiesInsideItsWindow) {
    const std::vector<Plan> plans = readPlans(RANDOM_PLAY_LIST);
    ASSERT_FALSE(plans.empty());
    std::vector<std::string> dehors;
    for (const Plan& plan : plans) {
        for (const std::string& ecran : plan.screens) {
            Player p(plan.program, 1);
            App& app = p.app();
            const Text nom = fromUtf8(ecran);
            app.dispatch([&] { app.show(nom); });
            const Form* f = app.find(nom);
            if (!f) {
                dehors.push_back(plan.program + " " + ecran + ": not loaded");
                continue;
            }
            for (const auto& c : f->controls()) {
                double droite = c->left + c->width, bas = c->top + c->height;
                if (c->kind() == ControlKind::Timer) continue;
                if (c->kind() == ControlKind::Line) {
                    const auto& l = static_cast<const LineControl&>(*c);
                    droite = std::max(l.x1(), l.x2());
                    bas = std::max(l.y1(), l.y2());
                }
                if (droite > f->clientWidth() || bas > f->clientHeight())
                    dehors.push_back(plan.program + " " + ecran + ": " + toUtf8(c->name()));
            }
        }
    }
    EXPECT_EQ(dehors, std::vector<std::string>{});
}

} // namespace
