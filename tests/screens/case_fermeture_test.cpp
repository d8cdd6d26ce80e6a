// A screen closed by its window's close box in the middle of a question, then the home screen:
// the pupil still reaches an exercise that asks, praises and scores, whose arrows and Esc work.
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>

#include "tests/screens/parcours.h"
#include "tools/player.h"

namespace {

using namespace parcours;

TEST(CaseFermeture, TheHomeStillLeadsToAnExerciseThatScores) {
    const struct {
        const char* quoi;
        const char* programme;
        std::uint64_t seed;
        const char* script;
        const char* exercice; // shown at the end of the script
        const char* accueil;  // where Esc leads once a question is over
    } cas[] = {
        {"zintor: intro after lignes was closed at its final step", "zintor", 7,
         "click Commande1\njuste\njuste\njuste\nclick arret\nclick Commande3\n"
         "type 1\nkey Enter\ntype 1\nkey Enter\ntype 1\nkey Enter\ntype 1\nkey Enter\n"
         "close lignes\nclick Commande1",
         "intro", "accueil"},
        {"zintor: the cycle after lignes was closed at its final step", "zintor", 9100,
         "click Commande3\ntype 7+16\nkey Enter\nclose lignes\nkey Right", "intro", "accueil"},
        {"bostnik: the cycle after level 1 was closed at its final step", "bostnik", 4245,
         "click Commande1\ntype 1+0\nkey Enter\nclose lignes2\nkey Right", "lignes2", "lignes"},
        {"orlume: the cycle after formule1 was closed at its final step", "orlume", 4242,
         "click Commande1\ntype -16+0\nkey Enter\nclose formule1\n"
         "key Right\nkey Right\nkey Right\nkey Right",
         "formule1", "accueil"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.quoi);
        Player p(k.programme, k.seed);
        [&] {
            joue(p, k.script);
            ASSERT_FALSE(p.app().ended());
            ASSERT_EQ(toUtf8(p.app().active()->name()), k.exercice);

            gagneUnPoint(p);
            if (testing::Test::HasFatalFailure()) return;

            p.script("key Right");
            EXPECT_FALSE(flechesVisibles(*p.app().active())) << "the arrow asks no new question";
            ASSERT_TRUE(termineQuestion(p));
            p.script("key Esc");
            EXPECT_EQ(toUtf8(p.app().active()->name()), k.accueil);
        }();
    }
}

} // namespace

namespace {

// A screen behind the one in front was left by one of its exits already: closing it leaves the
// front screen's step and score alone.
TEST(CaseFermeture, AScreenClosedBehindLeavesTheFrontOnesVariables) {
    Player p("zintor", 7);
    joue(p, "click Commande1\njuste\njuste\njuste\nclick arret\nclick Commande3");
    ASSERT_TRUE(termineQuestion(p));
    p.script("key Right");
    ASSERT_EQ(toUtf8(p.app().active()->name()), "lignes");
    ASSERT_EQ(score(p), 1);
    const QJsonObject avant = p.dump()["vars"].toObject();
    p.script("close intro");
    const QJsonObject apres = p.dump()["vars"].toObject();
    EXPECT_EQ(toUtf8(p.app().active()->name()), "lignes");
    for (const char* nom : {"etapeCourante", "nbReussites"})
        EXPECT_EQ(apres[nom].toInt(), avant[nom].toInt()) << nom;
}

} // namespace

namespace {

// The close box of the screen in front takes the pupil where the screen's Esc exit does, even
// when the home was unloaded by the level, or an end screen or a lower level is still loaded
// behind: the program runs on, and the home opens a level that scores.
TEST(CaseFermeture, LeadsWhereTheScreensWayBackLeads) {
    const struct {
        const char* quoi;
        const char* programme;
        std::uint64_t seed;
        const char* script; // ends on the screen closed in front
        const char* ferme;
        const char* devant; // in front after the close box
        const char* bouton; // then clicked there
        const char* niveau; // the level it opens; empty: the program ends
    } cas[] = {
        {"tuvasil: the home unloaded by the level", "tuvasil", 500703, "click Commande2\ntype 5",
         "Tuvasil1", "accueil", "Commande2", "Tuvasil1"},
        {"quillot: the home unloaded by the level", "quillot", 500603, "click Commande3\ntype 5",
         "algebr21", "accueil", "Commande3", "algebr21"},
        {"dwovan: the goodbye screen, whose arrow ends the program", "dwovan", 500951, "",
         "lignes1", "Aurevoir", "flèche", ""},
        {"tuvasil: FIN left loaded behind", "tuvasil", 500702,
         "click Commande2\npoints 10\nkey Right\nkey Esc\nclick Commande3\ntype 2", "Tuvasil2",
         "accueil", "Commande3", "Tuvasil2"},
        {"quillot: FIN3 left loaded behind", "quillot", 500703,
         "click Commande4\npoints 10\nkey Right\nkey Enter\nclick Commande3\ntype 2", "algebr21",
         "accueil", "Commande3", "algebr21"},
        {"quillot: the first part still loaded behind the second", "quillot", 500601,
         "click Commande2\npoints 5\nkey Right", "algebr12", "accueil", "Commande2", "algebr11"},
        {"tuvasil: a lower level still loaded behind", "tuvasil", 500701,
         "click Commande2\npoints 4\nclick arret\nclick Commande3\njuste\ntype 1", "Tuvasil2",
         "accueil", "Commande3", "Tuvasil2"},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.quoi);
        Player p(k.programme, k.seed);
        [&] {
            joue(p, k.script);
            ASSERT_EQ(toUtf8(p.app().active()->name()), k.ferme);
            p.script(std::string("close ") + k.ferme);
            ASSERT_FALSE(p.app().ended());
            ASSERT_EQ(toUtf8(p.app().active()->name()), k.devant);

            p.script(std::string("click ") + k.bouton);
            if (*k.niveau == 0) {
                EXPECT_TRUE(p.app().ended());
                return;
            }
            ASSERT_EQ(toUtf8(p.app().active()->name()), k.niveau);
            gagneUnPoint(p);
        }();
    }
}

} // namespace
