// The close box of a screen's real window, as the window manager asks it: the program runs
// on, with the screen its way back shows in front and a window on top of the screen.
#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/app.h"
#include "drawing/run.h"
#include "drawing/window.h"
#include "tools/player.h"

namespace {

// Lets the X server answer, then handles what it sent back; twice, as a window mapped in the
// first round takes the focus in the second.
void settle() {
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A left click on a control of the screen in front.
void clique(App& app, const char* nom) {
    Form* f = app.active();
    ASSERT_NE(f, nullptr);
    const Control* c = f->control(fromUtf8(nom));
    ASSERT_NE(c, nullptr) << nom << " on " << toUtf8(f->name());
    const double x = c->left + c->width / 2, y = c->top + c->height / 2;
    app.mouseDown(*f, x, y);
    if (!app.ended() && f->isLoaded()) app.mouseUp(*f, x, y);
    settle();
}

ProgramWindow* fenetreAuCentre() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? qobject_cast<ProgramWindow*>(QApplication::topLevelAt(s->geometry().center()))
             : nullptr;
}

struct Fermeture {
    const char* programme;
    std::vector<const char*> boutons; // clicked from the start, one screen after another
    const char* ferme;                // the screen in front then, closed through its window
    const char* devant;               // in front after its close box
};

void PrintTo(const Fermeture& f, std::ostream* os) {
    *os << f.programme;
}

class CaseFermeture : public testing::TestWithParam<Fermeture> {};

TEST_P(CaseFermeture, BringsTheScreenItsWayBackShows) {
    const Fermeture& k = GetParam();
    auto programme = makeProgram(k.programme);
    ASSERT_NE(programme, nullptr);
    App app(std::make_unique<FakeClock>(), 1, false);
    fitPrimaryScreen(app);
    app.start(*programme);
    settle();
    for (const char* bouton : k.boutons)
        clique(app, bouton);
    ASSERT_FALSE(app.ended());
    ASSERT_EQ(toUtf8(app.active()->name()), k.ferme);

    ProgramWindow* fenetre = fenetreAuCentre();
    ASSERT_NE(fenetre, nullptr);
    // Past the second in which a close is not taken.
    dynamic_cast<FakeClock&>(app.clock()).advance(1.0);
    fenetre->windowHandle()->close();
    settle();

    ASSERT_FALSE(app.ended()) << "the program ended";
    EXPECT_EQ(toUtf8(app.active()->name()), k.devant);
    EXPECT_EQ(app.find(fromUtf8(k.ferme)), nullptr) << "still loaded";
    ProgramWindow* devant = fenetreAuCentre();
    ASSERT_NE(devant, nullptr) << "no window on the screen";
    EXPECT_TRUE(devant->isVisible());
    EXPECT_EQ(devant, fenetre) << "the program keeps its one window";
    ASSERT_FALSE(devant->screens().empty());
    EXPECT_EQ(devant->screens().back(), app.active());
}

INSTANTIATE_TEST_SUITE_P(
    Programmes, CaseFermeture,
    testing::Values(Fermeture{"bostnik", {"Commande2"}, "lignes3", "lignes"},
                    Fermeture{"dwovan", {}, "lignes1", "Aurevoir"},
                    Fermeture{"zintor", {"Commande2"}, "Pradvin", "accueil"},
                    Fermeture{"orlume", {"Commande2"}, "formule2", "accueil"},
                    Fermeture{"quillot", {"Commande3"}, "algebr21", "accueil"},
                    Fermeture{"tuvasil", {"Commande2"}, "Tuvasil1", "accueil"},
                    Fermeture{"kestrum", {"Picture2"}, "entrainement", "Accueil"},
                    Fermeture{"skovane", {"Commande2"}, "Addition2", "Aurevoir"},
                    Fermeture{"mobrek", {}, "intro_Gobelu", "Aurevoir"},
                    Fermeture{"hepsin", {"Commande2"}, "INTRO1", "accueil"},
                    Fermeture{"gorwin", {"Commande2"}, "Gorwin", "Aurevoir"},
                    Fermeture{"fenmarq", {}, "INTRO1", "Aurevoir"},
                    Fermeture{"pradvin", {"Commande4"}, "record", "accueil"}),
    [](const auto& info) { return std::string(info.param.programme); });

// A close the window manager asks is not taken within a second of a screen coming to the
// front, nor within half a second of the close asked before it, taken or not: a held Alt+F4
// repeats every 30 to 40 ms after a first delay of half a second or more.
TEST(FermetureRetenue, AHeldCloseClosesOneScreen) {
    struct Demande {
        double apres; // seconds after the one before, or after the level came to the front
        bool prise;   // whether the close is taken
    };
    const struct {
        const char* nom;
        std::vector<Demande> demandes;
    } cas[] = {
        {"too soon after the level came to the front", {{0.9, false}, {0.6, true}}},
        {"a second after it", {{1.0, true}}},
        {"a double press", {{1.2, true}, {0.05, false}}},
        {"a held key: the first delay, then a repeat every 35 ms",
         {{1.5, true}, {0.6, false}, {0.035, false}, {0.035, false}, {0.035, false}}},
        {"half a second after a refused one, a second after the front",
         {{0.5, false}, {0.5, true}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        auto programme = makeProgram("tuvasil");
        App app(std::make_unique<FakeClock>(), 1, false);
        fitPrimaryScreen(app);
        app.start(*programme);
        settle();
        clique(app, "Commande2");
        ASSERT_EQ(toUtf8(app.active()->name()), "Tuvasil1");
        auto& horloge = dynamic_cast<FakeClock&>(app.clock());
        std::string attendu = "Tuvasil1";
        for (const Demande& d : c.demandes) {
            horloge.advance(d.apres);
            ProgramWindow* fenetre = fenetreAuCentre();
            ASSERT_NE(fenetre, nullptr);
            fenetre->windowHandle()->close();
            settle();
            // The level closes to its home; the home, to its goodbye screen.
            if (d.prise) attendu = attendu == "Tuvasil1" ? "accueil" : "Aurevoir";
            ASSERT_FALSE(app.ended());
            EXPECT_EQ(toUtf8(app.active()->name()), attendu);
        }
    }
}

} // namespace
