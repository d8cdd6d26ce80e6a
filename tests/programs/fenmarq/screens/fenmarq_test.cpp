// Fenmarq driven through the player: the instruction steps, the three attempts with their
// messages and colours, the score in percent, the level by success, and the end at level 11.
#include <QJsonArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/nombres.h"
#include "programs/fenmarq/ecrire.h"
#include "programs/fenmarq/fenmarq.h"
#include "tests/support/lecture_ecran.h"

namespace {
using namespace fenmarq;

class FenmarqScreens : public ::testing::Test, protected LectureEcran {
  protected:
    FenmarqScreens() { restart(3); }
    void restart(std::uint64_t seed) { p = std::make_unique<Player>(makeProgram("fenmarq"), seed); }
    VariablesFenmarq& v() { return static_cast<Fenmarq&>(p->program()).v; }

    void ouvre() {
        p->script("key Enter\nkey Enter");
        ASSERT_EQ(screen(), "Ecrire");
    }
    // The exercise opened on a first number of `chiffres` digits.
    void ouvreSur(int chiffres) {
        for (std::uint64_t graine = 1; graine < 100; ++graine) {
            restart(graine);
            ouvre();
            if (v().tailleNombreTire == chiffres) return;
        }
        FAIL() << "no first number of " << chiffres << " digits";
    }
    std::set<QString> loaded() {
        std::set<QString> s;
        for (const auto& f : p->dump()["loaded"].toArray())
            s.insert(f.toString());
        return s;
    }
    // The number shown, as a pupil types it: "1 234".
    std::string tape() const {
        Text chiffres;
        for (char32_t c : const_cast<FenmarqScreens*>(this)->v().reponseAttendue)
            if (c != U' ') chiffres += c;
        return toUtf8(groupeParTrois(chiffres, 3));
    }
    void juste() { p->script("type " + tape() + "\nkey Enter"); }
    // The right count of digits, grouped, its last digit wrong.
    void faux() {
        std::string t = tape();
        t.back() = t.back() == '9' ? '8' : static_cast<char>(t.back() + 1);
        p->script("type " + t + "\nkey Enter");
    }
    // A new number at level `taille` whose count of digits is `chiffres` (0: any), the one
    // before given up.
    void niveau(int taille, int chiffres = 0) {
        for (int essais = 0; essais < 200; ++essais) {
            p->script("key Esc");
            v().tailleNombre = taille;
            v().chiffre[11] = 0; // not the end of the game
            p->script("key Enter");
            if (chiffres == 0 || v().tailleNombreTire == chiffres) return;
        }
        FAIL() << "no number of " << chiffres << " digits at level " << taille;
    }
    // The bubble's text: white at y 270.
    bool message(const std::string& texte) { return shows(texte.c_str(), 270, 15); }
    std::string score() { return toUtf8(v().texteMessage); }
    // The colour of the group name printed last at y 100 (each key prints the words again).
    int couleurNoms() {
        int couleur = -1;
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            if (r["y"].toDouble() == 100 && r["text"].toString().startsWith("  mil"))
                couleur = r["colour"].toInt();
        }
        return couleur;
    }
};

// ---- INTRO1 ----

TEST_F(FenmarqScreens, InstructionStepsThenTheExercise) {
    EXPECT_EQ(screen(), "INTRO1");
    EXPECT_TRUE(visible("texte1"));
    EXPECT_FALSE(visible("texte2"));
    const struct {
        const char* touches;
        bool texte2;
        const char* ecran;
    } cas[] = {
        {"key Enter", true, "INTRO1"},
        {"key Right", true, "INTRO1"},
        {"click flèche", true, "INTRO1"},
        {"type a", true, "INTRO1"},
        {"key Left", false, "INTRO1"},
        {"key Enter\nkey Enter", true, "Ecrire"},
        {"key Right\nclick flèche", true, "Ecrire"},
        {"type a\nkey Right", true, "Ecrire"},
        {"key Esc", false, "Aurevoir"},
        {"key Enter\nkey Esc", true, "Aurevoir"},
        {"click arret", false, "Aurevoir"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.touches);
        restart(1);
        p->script(c.touches);
        EXPECT_EQ(screen(), q(c.ecran));
        EXPECT_EQ(p->app().find(U"INTRO1")->control(U"texte2")->visible.get(), c.texte2);
        EXPECT_TRUE(loaded().count("INTRO1"));
    }
}

// A step beyond the last, whoever left it, opens the exercise at the next key, at attempt 1.
TEST_F(FenmarqScreens, AStepBeyondTheLastOpensTheExercise) {
    for (int essai : {4, 7, 32767}) {
        SCOPED_TRACE(essai);
        restart(1);
        v().essai = essai;
        p->script("key Right");
        EXPECT_EQ(screen(), "Ecrire");
        EXPECT_EQ(v().essai, 1);
    }
}

// The step moves on before the exercise opens: the first number is at attempt 1, worth 3.
TEST_F(FenmarqScreens, TheFirstNumberStartsAtTheFirstAttempt) {
    ouvre();
    EXPECT_EQ(v().essai, 1);
    EXPECT_EQ(v().tailleNombre, 4);
    EXPECT_EQ(titre(), q("  Ecris ce nombre en chiffres"));
    EXPECT_FALSE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    juste();
    EXPECT_EQ(score(), "Score =  100 %");
    EXPECT_EQ(v().tailleNombre, 5);
}

// ---- Ecrire ----

TEST_F(FenmarqScreens, RightAtOnceThenGivenUp) {
    ouvre();
    juste();
    EXPECT_TRUE(shows("Bravo", 250, 15));
    EXPECT_TRUE(shows("Score =  100 %", 296, 15));
    EXPECT_EQ(titre(), q("  Félicitations  "));
    EXPECT_TRUE(visible("flèche"));
    EXPECT_TRUE(visible("arret"));
    EXPECT_EQ(v().points, 3);
    // attempt 2 is kept until the next number: the names show red
    EXPECT_EQ(v().essai, 2);

    p->script("key Enter\nkey Esc");
    EXPECT_EQ(titre(), q("  Correction  "));
    EXPECT_TRUE(shows(v().reponseAttendue, 150, 1));
    EXPECT_TRUE(shows("Score =  50 %", 296, 15));
    EXPECT_EQ(v().tailleNombre, 5) << "a give-up changes no level";
    EXPECT_EQ(v().essai, 1);
}

// Every key prints the number in words again: 2,000 keys on one number leave the records of
// what the screen shows, as many as the first keys left, the words recorded once each.
TEST_F(FenmarqScreens, KeysOnOneNumberLeaveOneRecordOfEachTextShown) {
    ouvre();
    const auto [first, last] = recordsApres2000Touches("type 7\ntype a\nkey Backspace");
    EXPECT_EQ(last, first);
    EXPECT_LE(first, 24u);
    const auto& runs = p->app().active()->textRuns();
    for (int g = 1; g <= 4; ++g) {
        const Text& mots = v().motsGroupe[g];
        if (mots.empty()) continue;
        EXPECT_EQ(std::count_if(runs.begin(), runs.end(),
                                [&](const TextRun& r) { return r.text == mots; }),
                  1)
            << toUtf8(mots);
    }
}

TEST_F(FenmarqScreens, ThreeAttemptsThenTheCorrection) {
    ouvre();
    niveau(4, 4);
    const int points = v().points, possibles = v().pointsPossibles;
    EXPECT_EQ(couleurNoms(), 0);
    faux();
    EXPECT_TRUE(message("tu te trompes, recommence "));
    EXPECT_EQ(couleurNoms(), 12);
    EXPECT_FALSE(shows(v().modele));
    faux();
    EXPECT_TRUE(message("tu te trompes encore, recommence "));
    EXPECT_TRUE(shows(v().modele, 150, 13, v().debutReponse));
    faux();
    EXPECT_TRUE(message("appuie sur une touche pour voir la bonne réponse"));
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(v().essai, 4);
    p->script("key Right"); // no character: nothing
    EXPECT_FALSE(visible("flèche"));
    p->script("type 5");
    EXPECT_EQ(titre(), q("  Correction  "));
    EXPECT_TRUE(shows(v().reponseAttendue, 150, 1));
    EXPECT_EQ(v().points, points);
    EXPECT_EQ(v().pointsPossibles, possibles + 3);
}

TEST_F(FenmarqScreens, WrongCountOfDigits) {
    ouvre();
    niveau(7, 7);
    p->script("type 1\nkey Enter");
    EXPECT_TRUE(message("Faux, tu dois écrire un nombre à  7 chiffres"));
    // the third miss checks no count
    p->script("type 1\nkey Enter\ntype 1\nkey Enter");
    EXPECT_TRUE(message("appuie sur une touche pour voir la bonne réponse"));
}

TEST_F(FenmarqScreens, LevelBySuccess) {
    const struct {
        int depart;
        const char* jeu; // j right, f wrong
        int apres;
    } cas[] = {
        {4, "j", 5},  {10, "j", 11}, {11, "j", 11}, {5, "fj", 5},
        {6, "fj", 5}, {6, "ffj", 5}, {11, "f", 10}, {7, "fff", 6},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.depart) + " " + c.jeu);
        restart(5);
        ouvre();
        niveau(c.depart);
        for (const char* j = c.jeu; *j; ++j)
            *j == 'j' ? juste() : faux();
        EXPECT_EQ(v().tailleNombre, c.apres);
    }
}

TEST_F(FenmarqScreens, EnterOnTheResultAsksExactlyOneNumber) {
    ouvre();
    juste();
    p->script("key Enter");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(v().essai, 1);
    EXPECT_EQ(v().pointsPossibles, 3);
    EXPECT_TRUE(v().reponse.empty());
    EXPECT_FALSE(shows("Bravo"));
    EXPECT_EQ(v().messageEntree, 0);
}

// A message without "ENTREE" makes the next Enter only clear it; a gap typed last is dropped.
TEST_F(FenmarqScreens, EnterAfterAMessageAndAGapTypedLast) {
    ouvreSur(4);
    const std::string t = tape();
    p->script("type " + t.substr(0, 1) + " " + t.substr(2) + "7");
    EXPECT_TRUE(message("n'oublie pas les espaces"));
    EXPECT_EQ(v().messageEntree, 1);
    p->script("key Enter");
    EXPECT_EQ(v().essai, 1);
    EXPECT_EQ(v().messageEntree, 0);
    EXPECT_FALSE(message("n'oublie pas les espaces"));
    EXPECT_TRUE(shows(v().reponse, 150, 1));
    EXPECT_TRUE(shows(U" ?", 150, 1));
    p->script("key Space\nkey Enter");
    EXPECT_TRUE(shows("Score =  100 %"));

    restart(4);
    ouvre();
    p->script("type x");
    EXPECT_TRUE(message("utilise les chiffres"));
    p->script("type " + tape().substr(0, 1) + "x");
    EXPECT_TRUE(message("appuie sur ENTREE, si tu veux valider ta réponse"));
    EXPECT_EQ(v().messageEntree, 0);
    p->script("key Enter");
    EXPECT_EQ(v().essai, 2) << "Enter after a message that invites it checks the answer";
}

TEST_F(FenmarqScreens, EscWithTheArrowsShownLeaves) {
    ouvre();
    juste();
    p->script("key Esc");
    EXPECT_EQ(screen(), "Aurevoir");
    EXPECT_TRUE(loaded().count("Ecrire"));
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

// The exercise closed by its window, in each of its states: the goodbye screen comes to the front
// as from its ways out, the exercise unloaded; the instructions under it keep the step those ways
// leave (the attempt 1, or 2 after a right answer). Closed in turn, the goodbye screen ends the
// program as its arrow does.
TEST_F(FenmarqScreens, ClosedByItsWindowTheExerciseSaysGoodbye) {
    const struct {
        const char* jeu; // f a wrong answer, j the right one, e Esc
        int essai;
        const char* etat;
    } cas[] = {
        {"", 1, "typing"},
        {"f", 1, "second attempt"},
        {"ff", 1, "third attempt"},
        {"fff", 1, "wait for the correction"},
        {"j", 2, "found"},
        {"e", 1, "given up"},
        {"je", 2, "behind the goodbye screen"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.etat);
        restart(4242);
        ouvre();
        for (const char* j = c.jeu; *j; ++j) {
            if (*j == 'f') p->script("type 1\nkey Enter");
            if (*j == 'j') juste();
            if (*j == 'e') p->script("key Esc");
        }
        p->script("close Ecrire");
        ASSERT_EQ(screen(), "Aurevoir");
        EXPECT_FALSE(loaded().count("Ecrire"));
        EXPECT_TRUE(loaded().count("INTRO1"));
        EXPECT_EQ(v().essai, c.essai);
        p->script("close Aurevoir");
        EXPECT_TRUE(p->dump()["ended"].toBool());
    }
}

// At level 11 the request after an eleven-digit number, found or not, shows the goodbye
// screen; after ten digits the game goes on.
TEST_F(FenmarqScreens, TheGameEndsAfterElevenDigitsAtLevel11) {
    const struct {
        int chiffres;
        const char* jeu;
        const char* ecran;
    } cas[] = {{11, "j", "Aurevoir"}, {11, "e", "Aurevoir"}, {10, "j", "Ecrire"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.chiffres) + c.jeu);
        restart(6);
        ouvre();
        niveau(11, c.chiffres);
        if (*c.jeu == 'j')
            juste();
        else
            p->script("key Esc");
        p->script("key Right");
        EXPECT_EQ(screen(), q(c.ecran));
    }
}

// Every number found at once: one level a number from 4 to 11, then numbers of ten or eleven
// digits until the goodbye screen, whose arrow ends the program.
TEST_F(FenmarqScreens, PlayedFromLevel4ToTheGoodbye) {
    ouvre();
    for (int taille = 4; taille < 11; ++taille) {
        ASSERT_EQ(v().tailleNombre, taille);
        juste();
        p->script("key Enter");
    }
    for (int n = 0; n < 50 && screen() == "Ecrire"; ++n) {
        ASSERT_EQ(v().tailleNombre, 11);
        ASSERT_GE(v().tailleNombreTire, 10);
        juste();
        p->script("key Enter");
    }
    ASSERT_EQ(screen(), "Aurevoir");
    EXPECT_GE(v().chiffre[11], 1) << "the last number had eleven digits";
    EXPECT_EQ(toUtf8(v().texteMessage), "Score =  100 %");
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

TEST_F(FenmarqScreens, LayoutOfTheQuestion) {
    ouvre();
    EXPECT_EQ(control("titre")["left"].toDouble(), 324);
    EXPECT_EQ(control("titre")["top"].toDouble(), 12);
    EXPECT_EQ(control("arret")["left"].toDouble(), 186);
    EXPECT_EQ(control("arret")["top"].toDouble(), 396);
    EXPECT_EQ(control("flèche")["left"].toDouble(), 768);
    EXPECT_EQ(control("flèche")["top"].toDouble(), 402);
    const double largeur = p->app().active()->scaleWidth();
    for (int taille = 4; taille <= 11; ++taille)
        for (int i = 0; i < 6; ++i) {
            niveau(taille);
            SCOPED_TRACE(toUtf8(v().reponseAttendue));
            EXPECT_GT(v().largeurTexte, 200);
            EXPECT_LT(v().largeurTexte, largeur);
            // the words centred at y 100, each run by its x (keys print them again)
            std::map<double, QString> runs;
            for (const auto& e : p->dump()["texts"].toArray()) {
                const QJsonObject r = e.toObject();
                if (r["y"].toDouble() == 100) runs[r["x"].toDouble()] = r["text"].toString();
            }
            ASSERT_FALSE(runs.empty());
            QString mots;
            for (const auto& [x, t] : runs)
                mots += t;
            const double gauche = runs.begin()->first;
            std::array<int, 13> chiffre{};
            for (int k = 0; k < 13; ++k)
                chiffre[k] = v().chiffre[k];
            EXPECT_EQ(mots.toStdString(), toUtf8(enLettres(decritNombre(chiffre, kListesMots))));
            EXPECT_EQ(gauche,
                      static_cast<double>(num::roundHalfEven((largeur - v().largeurTexte) / 2)));
            EXPECT_TRUE(shows(U" ?", 150, 1));
        }
}

} // namespace
