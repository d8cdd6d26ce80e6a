// A screen closed in front by its window's close box, or by the window manager where it has
// none, brings what its own way back brings (its home link, Esc, its stop arrow, "Quitter", an
// end screen's keys), unloaded as that way leaves it, and the pupil goes on from there: a level
// that praises and scores, or the goodbye screen whose arrow ends the program; closed itself,
// the goodbye screen ends the program.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>

#include "tests/screens/parcours.h"
#include "tools/player.h"

namespace {

std::string devant(const Player& p) {
    return p.dump()["screen"].toString().toStdString();
}

bool charge(const Player& p, const char* ecran) {
    return p.dump()["loaded"].toArray().contains(QString::fromUtf8(ecran));
}

double variable(const Player& p, const char* nom) {
    return p.dump()["vars"].toObject()[QString::fromUtf8(nom)].toDouble(-1);
}

// A text run printed on the screen in front, or the caption of one of its visible controls.
bool montre(const Player& p, const char* texte) {
    const QJsonObject d = p.dump();
    const QString t = QString::fromUtf8(texte);
    for (const auto& r : d["texts"].toArray())
        if (r.toObject()["text"].toString() == t) return true;
    for (const auto& c : d["controls"].toArray())
        if (c.toObject()["visible"].toBool() && c.toObject()["text"].toString() == t) return true;
    return false;
}

// The pupil's way on from the screen in front: `suite` opens an exercise whose right answer
// (a right line per step of a line calculation) is praised and scores one more in `score`;
// without a `suite`, the goodbye screen's arrow ends the program.
void continueEtMarque(Player& p, const char* suite, const char* score, const char* louange) {
    if (!suite) {
        p.script("click flèche");
        EXPECT_TRUE(p.app().ended());
        return;
    }
    p.script(suite);
    ASSERT_FALSE(p.app().ended());
    const double avant = variable(p, score);
    for (int lignes = 0; lignes < 10 && variable(p, score) == avant; ++lignes) {
        const auto reponse = p.app().active()->lignesReponseJuste();
        if (reponse.empty()) break;
        for (const auto& ligne : reponse)
            p.script(ligne);
    }
    EXPECT_EQ(variable(p, score), avant + 1);
    EXPECT_TRUE(montre(p, louange));
}

TEST(RetourParFermeture, TheCloseBoxTakesTheWayBackAndThePupilGoesOn) {
    const struct {
        const char* quoi;
        const char* programme;
        std::uint64_t seed;
        const char* script; // ends with the close
        const char* ferme;
        const char* devant;
        // From the screen in front to an open question; null: the goodbye screen, whose arrow
        // ends the program.
        const char* suite;
        const char* score; // the score variable, one more after a right answer
        const char* louange;
    } cas[] = {
        {"kestrum: training, home as its link shows it", "kestrum", 1,
         "click Picture2\nclose entrainement", "entrainement", "Accueil",
         "click Picture2\nclick Demarrer", "entrainement.succes", " 1 sur 1"},
        {"kestrum: record in a run, home as its link shows it", "kestrum", 2,
         "click Picture3\nclick Demarrer\nclose record", "record", "Accueil",
         "click Picture2\nclick Demarrer", "entrainement.succes", " 1 sur 1"},
        {"pradvin: a training screen over another, the home closed behind them", "pradvin", 8,
         "click Commande3\nkey Esc\nclick Commande2\nclose accueil\nclose multiplication",
         "multiplication", "accueil", "click Commande2", "nbPoints", "Bravo"},
        {"skovane: Addition2 leaves for the goodbye screen", "skovane", 3,
         "click Commande2\nclose Addition2", "Addition2", "Aurevoir", nullptr, nullptr, nullptr},
        {"mobrek: the rules screen's stop arrow says goodbye", "mobrek", 4, "close intro_Gobelu",
         "intro_Gobelu", "Aurevoir", nullptr, nullptr, nullptr},
        {"gorwin: the game's ways out say goodbye", "gorwin", 5, "click Commande2\nclose Gorwin",
         "Gorwin", "Aurevoir", nullptr, nullptr, nullptr},
        {"fenmarq: the instructions' Esc says goodbye", "fenmarq", 6, "close INTRO1", "INTRO1",
         "Aurevoir", nullptr, nullptr, nullptr},
        {"fenmarq: the exercise's ways out say goodbye", "fenmarq", 7,
         "key Right\nkey Right\nclose Ecrire", "Ecrire", "Aurevoir", nullptr, nullptr, nullptr},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.quoi);
        Player p(k.programme, k.seed);
        [&] {
            p.script(k.script);
            ASSERT_FALSE(p.app().ended());
            ASSERT_EQ(devant(p), k.devant);
            EXPECT_FALSE(charge(p, k.ferme));
            continueEtMarque(p, k.suite, k.score, k.louange);
        }();
    }
}

// The screens a window manager closes although they have no close box: the homes, the end
// screens, the goodbye screens and a few others. Each row plays up to the screen (a level won
// by "points N", see parcours.h), closes it in front and goes on from there.
TEST(RetourParFermeture, AScreenClosedByTheWindowManagerTakesItsOwnWayBack) {
    const struct {
        const char* quoi;
        const char* programme;
        std::uint64_t seed;
        const char* script; // leads to the screen closed, in front
        const char* ferme;
        const char* devant; // null: the program ends
        // From the screen in front to an open question; null: the goodbye screen, whose arrow
        // ends the program.
        const char* suite;
        const char* score; // the score variable, one more after a right answer
        const char* louange;
    } cas[] = {
        // Homes: the way "Quitter" goes.
        {"tuvasil: the home, with the end screen of a level won behind it", "tuvasil", 11,
         "click Commande2\npoints 10\nkey Right\nkey Esc", "accueil", "Aurevoir", nullptr, nullptr,
         nullptr},
        {"zintor: the home, with the end screen of a level won behind it", "zintor", 12,
         "click Commande3\npoints 10\nkey Right\nkey Enter", "accueil", "Aurevoir", nullptr,
         nullptr, nullptr},
        {"kestrum: the home, the only screen loaded", "kestrum", 13, "", "Accueil", "Form1",
         nullptr, nullptr, nullptr},
        {"gorwin: the home, whose stop arrow says goodbye", "gorwin", 14, "", "accueil", "Aurevoir",
         nullptr, nullptr, nullptr},
        // End screens: where their keys lead, the level behind them left.
        {"tuvasil: FIN", "tuvasil", 15, "click Commande2\npoints 10\nkey Right", "FIN", "accueil",
         "click Commande3", "nbReussites", "Bravo"},
        {"quillot: FIN1 over the level's second part", "quillot", 16,
         "click Commande2\npoints 5\nkey Right\npoints 10\nkey Right", "FIN1", "accueil",
         "click Commande4", "nbReussites", "Bravo"},
        {"nelbrath: FIN1", "nelbrath", 17, "click Commande2\npoints 10\nkey Right", "FIN1",
         "accueil", "click Commande2", "nbReussites", "Bravo"},
        {"zintor: FIN", "zintor", 18, "click Commande3\npoints 10\nkey Right", "FIN", "accueil",
         "click Commande3", "nbReussites", "Bravo"},
        {"orlume: FIN", "orlume", 19, "click Commande1\npoints 10\nkey Right", "FIN", "accueil",
         "click Commande2", "nbReussites", "Bravo"},
        {"pradvin: FIN over a training screen", "pradvin", 20,
         "click Commande2\njuste\nkey Right\njuste\nkey Right\njuste\nkey Right\njuste\nkey "
         "Right\njuste\nkey Right\njuste\nkey Right\njuste\nkey Right\njuste\nkey "
         "Right\njuste\nkey Right\njuste\nkey Right",
         "FIN", "accueil", "click Commande2", "nbPoints", "Bravo"},
        // Goodbye screens: the end, as their arrow.
        {"tuvasil: the goodbye screen over the home", "tuvasil", 21, "click Commande1", "Aurevoir",
         nullptr, nullptr, nullptr, nullptr},
        {"kestrum: the goodbye screen over the home", "kestrum", 22, "click Command1", "Form1",
         nullptr, nullptr, nullptr, nullptr},
        // Screens whose own way back the program had left out.
        {"kestrum: the counting level, home as its link shows it", "kestrum", 23, "click Picture1",
         "suites", "Accueil", "click Picture2\nclick Demarrer", "entrainement.succes", " 1 sur 1"},
        {"wistan: the rules, whose stop arrow says goodbye", "wistan", 24, "", "présentation",
         "Aurevoir", nullptr, nullptr, nullptr},
        {"wistan: the game, whose Esc says goodbye", "wistan", 25, "click Table(1)\nclick flèche",
         "Wistan", "Aurevoir", nullptr, nullptr, nullptr},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.quoi);
        Player p(k.programme, k.seed);
        [&] {
            parcours::joue(p, k.script);
            ASSERT_EQ(devant(p), k.ferme);
            p.script(std::string("close ") + k.ferme);
            if (!k.devant) {
                EXPECT_TRUE(p.app().ended()) << devant(p) << " in front";
                return;
            }
            ASSERT_FALSE(p.app().ended());
            ASSERT_EQ(devant(p), k.devant);
            EXPECT_FALSE(charge(p, k.ferme));
            continueEtMarque(p, k.suite, k.score, k.louange);
        }();
    }
}

} // namespace
