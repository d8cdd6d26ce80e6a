// Jolbek1, Jolbek2 and Jolbek3 driven through the player: the homes, the level messages, the
// verdicts and help steps with their penalties, the editor, the give-up, the score kept from
// menu to menu, a level played to 10 points, and the digits and comma in the table of units.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "framework/nombres.h"
#include "programs/jolbek/exercice.h"
#include "programs/jolbek/jolbek.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace jolbek;

const char* const kBut = " tu dois atteindre un score égal à 10 ";
const char* const kNiveau2 =
    " Tu as atteint le niveau 2, je n'affiche plus les chiffres dans le tableau";
const char* const kNiveau3 = " Tu as atteint le niveau 3, je n'affiche plus le tableau ";
const char* const kNiveau2Menu5 = " Tu as atteint le niveau 2, je n'affiche plus le tableau";
const char* const kZeros = " Bonne réponse, mais supprime les zéros inutiles";
const char* const kFaux1 = "Ce n'est pas ça, j'affiche le tableau";
const char* const kFaux2 = "C'est faux, j'affiche les chiffres dans le tableau";
const char* const kFaux4 = "Faux, je te donne la solution";

class JolbekScreens : public ::testing::Test, protected LectureEcran {
  protected:
    void demarre(const std::string& programme, std::uint64_t graine = 1) {
        programme_ = programme;
        p = std::make_unique<Player>(makeProgram(programme), graine);
    }
    Variables& v() { return static_cast<Programme&>(p->program()).v; }
    Exercice& ecran() { return *p->app().find<Exercice>(U"Jolbek6"); }
    // Jolbek1's fourth menu is its button Commande5.
    void menu(int n) {
        const int bouton = programme_ == "jolbek1" && n == 4 ? 5 : n;
        p->script("click Commande" + std::to_string(bouton));
        ASSERT_EQ(screen(), "Jolbek6");
    }
    // A new question asked at this score, the level messages already shown.
    void questionA(int score) {
        v().nbPoints = score;
        v().niveauAnnonce = 3;
        p->app().dispatch([&] { ecran().nouvelleQuestion(); });
    }
    std::string juste() {
        const std::string a = toUtf8(v().reponseAttendue);
        return a[0] == '.' ? "0" + a : a;
    }
    std::string faux() { return v().reponseAttendue == U"1" ? "2" : "1"; }
    void repond(const std::string& reponse) { p->script("type " + reponse + "\nkey Enter"); }
    void entre() { p->script("key Enter"); }
    bool message(const char* texte) { return shows(texte, 330, 14); }
    bool affiche(const Text& t, int couleur) { return shows(t, 200, couleur, 260); }

    std::string programme_;
};

// ---- homes ----

TEST_F(JolbekScreens, EachHomeOffersItsMenusAndQuitter) {
    const struct {
        const char* programme;
        std::vector<std::pair<const char*, const char*>> boutons; // in menu order, Quitter last
    } cas[] = {
        {"jolbek1",
         {{"Commande1", "Longueurs"},
          {"Commande2", "Capacités"},
          {"Commande3", "Masses"},
          {"Commande5", "Longueurs, capacités et masses"},
          {"Commande4", "Quitter"}}},
        {"jolbek2",
         {{"Commande1", "Longueurs, masses et capacités"},
          {"Commande2", "Aires"},
          {"Commande3", "Aires et longueurs"},
          {"Commande4", "Quitter"}}},
        {"jolbek3",
         {{"Commande1", "Longueurs, masses et capacités"},
          {"Commande2", "Aires"},
          {"Commande3", "Volumes"},
          {"Commande4", "Volumes et capacités"},
          {"Commande5", "Volumes, aires  et longueurs"},
          {"Commande6", "Quitter"}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.programme);
        for (size_t i = 0; i < c.boutons.size(); ++i) {
            demarre(c.programme);
            EXPECT_EQ(titre(), q("Les unités décimales"));
            const auto& [nom, caption] = c.boutons[i];
            EXPECT_EQ(control(nom)["text"].toString(), q(caption));
            p->script(std::string("click ") + nom);
            if (i + 1 == c.boutons.size()) {
                EXPECT_EQ(screen(), "Aurevoir");
            } else {
                EXPECT_EQ(screen(), "Jolbek6");
                EXPECT_EQ(v().menuChoisi, static_cast<int>(i) + 1);
            }
            EXPECT_TRUE(p->dump()["loaded"].toArray().contains("accueil"));
        }
    }
}

TEST_F(JolbekScreens, HomeKeysOnlyEscLeavesAndTheGoodbyeArrowEnds) {
    for (const char* touche : {"key Enter", "key Right", "type a", "key Space", "key Tab"}) {
        demarre("jolbek3");
        p->script(touche);
        EXPECT_EQ(screen(), "accueil") << touche;
    }
    p->script("key Esc");
    ASSERT_EQ(screen(), "Aurevoir");
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

// ---- level messages and the help a question starts with ----

TEST_F(JolbekScreens, FirstQuestionAtZeroAnnouncesTheGoal) {
    for (const char* programme : {"jolbek1", "jolbek2", "jolbek3"}) {
        demarre(programme);
        menu(1);
        EXPECT_TRUE(message(kBut)) << programme;
        EXPECT_TRUE(shows(kBut, 330, 14, 140));
        EXPECT_EQ(v().niveauAnnonce, 1);
        EXPECT_EQ(v().etapeAide, 3);
        EXPECT_FALSE(visible("flèche"));
        EXPECT_FALSE(visible("arret"));
    }
}

TEST_F(JolbekScreens, LevelMessagesOnceEachAndTheStartingHelp) {
    const struct {
        const char* programme;
        int menu, score, niveauAvant;
        const char* message; // null: none
        int posX, etapeAide, niveauApres;
    } cas[] = {
        {"jolbek3", 1, 3, 1, kNiveau2, 30, 2, 2},      {"jolbek3", 4, 6, 2, kNiveau3, 80, 1, 3},
        {"jolbek3", 5, 5, 1, kNiveau2Menu5, 80, 1, 2}, {"jolbek3", 5, 4, 1, nullptr, 0, 2, 1},
        {"jolbek3", 5, 2, 1, nullptr, 0, 2, 1},        {"jolbek3", 1, 3, 2, nullptr, 0, 2, 2},
        {"jolbek3", 2, 2, 1, nullptr, 0, 3, 1},        {"jolbek3", 3, 8, 3, nullptr, 0, 1, 3},
        {"jolbek1", 4, 3, 1, kNiveau2, 30, 2, 2},      {"jolbek2", 3, 6, 2, kNiveau3, 80, 1, 3},
        {"jolbek2", 2, 5, 1, nullptr, 0, 2, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.programme) + " menu " + std::to_string(c.menu) + " score " +
                     std::to_string(c.score));
        demarre(c.programme);
        menu(c.menu);
        v().nbPoints = c.score;
        v().niveauAnnonce = c.niveauAvant;
        p->app().dispatch([&] { ecran().nouvelleQuestion(); });
        for (const char* m : {kBut, kNiveau2, kNiveau3, kNiveau2Menu5})
            EXPECT_EQ(message(m), m == c.message) << m;
        if (c.message) {
            EXPECT_TRUE(shows(c.message, 330, 14, c.posX));
        }
        EXPECT_EQ(v().etapeAide, c.etapeAide);
        EXPECT_EQ(v().niveauAnnonce, c.niveauApres);
    }
}

// ---- verdicts, help steps and penalties ----

TEST_F(JolbekScreens, RightAnswerEarnsBravoAndAPoint) {
    demarre("jolbek3");
    menu(1);
    repond(juste());
    EXPECT_TRUE(shows("Bravo", 280, 15));
    EXPECT_TRUE(shows(" Score = 1", 326, 15));
    EXPECT_TRUE(visible("flèche"));
    EXPECT_TRUE(visible("arret"));
    entre();
    EXPECT_FALSE(visible("arret"));
    EXPECT_FALSE(message(kBut)) << "the goal is announced once";
}

// From 6 (no help at the start) each wrong answer names the help the next Enter or arrow
// click gives, the score never drops below its floor, and the fourth gives the solution.
TEST_F(JolbekScreens, WrongAnswersInTurnUpToTheSolution) {
    const struct {
        const char* programme;
        const char* virgule;
    } cas[] = {{"jolbek3", "Tu te trompes, observe la virgule"},
               {"jolbek1", "Tu te trompes, je déplace la virgule"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.programme);
        demarre(c.programme);
        menu(1);
        questionA(6);
        const std::pair<const char*, int> messages[] = {
            {kFaux1, 130}, {kFaux2, 90}, {c.virgule, 130}, {kFaux4, 140}};
        for (int etape = 1; etape <= 4; ++etape) {
            ASSERT_EQ(v().etapeAide, etape);
            repond(faux());
            const auto& [texte, x] = messages[etape - 1];
            EXPECT_TRUE(shows(texte, 330, 14, x)) << texte;
            EXPECT_TRUE(visible("flèche"));
            EXPECT_FALSE(visible("arret"));
            EXPECT_EQ(v().erreurCommise, 1);
            p->script(etape % 2 ? "key Enter" : "click flèche");
            EXPECT_EQ(v().nbPoints, 6);
        }
        EXPECT_EQ(v().uniteDonnee, v().uniteCherchee) << "the comma stands at the target";
        EXPECT_TRUE(affiche(nombreDecimalGroupe(v().reponseAttendue), 12));
        EXPECT_TRUE(shows(" Score = 6", 326, 15));
        EXPECT_FALSE(shows("Bravo"));
        EXPECT_TRUE(visible("arret"));
    }
}

TEST_F(JolbekScreens, PenaltyAtTheNextEnterAboveTheFloors) {
    const struct {
        const char* programme;
        int menu, avant, apres;
    } cas[] = {
        {"jolbek3", 1, 4, 3}, {"jolbek3", 1, 3, 3}, {"jolbek3", 2, 7, 6}, {"jolbek3", 3, 6, 6},
        {"jolbek3", 4, 1, 0}, {"jolbek3", 1, 0, 0}, {"jolbek3", 5, 5, 5}, {"jolbek3", 5, 6, 5},
        {"jolbek3", 5, 3, 2}, {"jolbek3", 5, 0, 0}, {"jolbek1", 4, 3, 3}, {"jolbek1", 2, 9, 8},
        {"jolbek2", 3, 6, 6}, {"jolbek2", 1, 5, 4},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.programme) + " menu " + std::to_string(c.menu) + " score " +
                     std::to_string(c.avant));
        demarre(c.programme);
        menu(c.menu);
        questionA(c.avant);
        repond(faux());
        EXPECT_EQ(v().nbPoints, c.avant) << "the verdict takes nothing";
        entre();
        EXPECT_EQ(v().nbPoints, c.apres);
    }
}

TEST_F(JolbekScreens, UselessZerosAreRightButAskedAgain) {
    const struct {
        const char* attendue;
        const char* tape;
        bool inutile;
    } cas[] = {
        {"35", "035", true},    {"35", "35,0", true},   {".35", "0,350", true},
        {".35", "00,35", true}, {".35", "0,35", false}, {"35", "35", false},
        {"3.5", "3,50", true},  {"400", "0400", true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        demarre("jolbek3");
        menu(1);
        v().reponseAttendue = fromUtf8(c.attendue);
        repond(c.tape);
        EXPECT_EQ(message(kZeros), c.inutile);
        EXPECT_EQ(shows("Bravo"), !c.inutile);
        if (!c.inutile) continue;
        EXPECT_TRUE(shows(kZeros, 330, 14, 90));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_FALSE(visible("arret"));
        EXPECT_EQ(v().erreurCommise, 0);
        entre();
        EXPECT_FALSE(visible("flèche"));
        EXPECT_EQ(v().etapeAide, 3) << "no help step";
        EXPECT_EQ(v().nbPoints, 0);
        repond(c.attendue[0] == '.' ? std::string("0") + c.attendue : c.attendue);
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_TRUE(shows(" Score = 1"));
    }
}

// The useless-zero verdict clears the wrong answer before it: the right answer then earns the
// point, except in Jolbek1 and Jolbek2 at 0 once the digits step is past.
TEST_F(JolbekScreens, AfterAWrongAnswerAndAUselessZero) {
    const struct {
        const char* programme;
        int score;
        int scoreFinal;
    } cas[] = {{"jolbek3", 0, 1},
               {"jolbek3", 4, 4},
               {"jolbek1", 0, 0},
               {"jolbek2", 0, 0},
               {"jolbek1", 4, 4}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.programme) + " at " + std::to_string(c.score));
        demarre(c.programme);
        menu(1);
        if (c.score) questionA(c.score);
        v().reponseAttendue = U"35";
        repond("1");
        entre(); // 4 drops to 3 here, and earns it back
        repond("035");
        entre();
        repond("35");
        EXPECT_TRUE(shows("Bravo"));
        EXPECT_EQ(v().nbPoints, c.scoreFinal);
    }
}

TEST_F(JolbekScreens, PointAndBravoAfterAWrongAnswerByProgram) {
    const struct {
        const char* programme;
        int score;
        bool bravoDAbord, point; // right at once
        bool bravoApresFaute;    // right after a wrong answer
    } cas[] = {
        {"jolbek3", 0, true, true, false},
        {"jolbek1", 0, true, true, true}, // the question starts with the digits shown
        {"jolbek2", 0, true, true, true},
        {"jolbek1", 2, true, true, true},
        {"jolbek3", 2, true, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.programme) + " at " + std::to_string(c.score));
        demarre(c.programme);
        menu(2);
        if (c.score) questionA(c.score);
        repond(juste());
        EXPECT_EQ(shows("Bravo"), c.bravoDAbord);
        EXPECT_EQ(v().nbPoints, c.score + (c.point ? 1 : 0));

        const int avant = v().nbPoints;
        entre();
        repond(faux());
        entre();
        const int apresPenalite = v().nbPoints;
        EXPECT_EQ(apresPenalite, avant - (avant == 3 || avant == 0 || avant == 6 ? 0 : 1));
        repond(juste());
        EXPECT_EQ(shows("Bravo"), c.bravoApresFaute);
        EXPECT_EQ(v().nbPoints, apresPenalite) << "no point after a wrong answer";
        EXPECT_TRUE(visible("arret"));
    }
}

TEST_F(JolbekScreens, RightArrowRetriesWithoutPenaltyOrHelp) {
    demarre("jolbek3");
    menu(1);
    questionA(7);
    repond(faux());
    p->script("key Right");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(v().nbPoints, 7);
    EXPECT_EQ(v().etapeAide, 1);
    EXPECT_EQ(v().erreurCommise, 1);
    EXPECT_FALSE(message(kFaux1));
    repond(juste());
    EXPECT_EQ(v().nbPoints, 7) << "the wrong answer is remembered";
    EXPECT_FALSE(shows("Bravo"));
}

TEST_F(JolbekScreens, EscGivesUpWithoutLosingAPointThenGoesHome) {
    for (const int etape : {1, 3}) {
        SCOPED_TRACE(etape);
        demarre("jolbek3");
        menu(1);
        questionA(etape == 1 ? 7 : 1);
        ASSERT_EQ(v().etapeAide, etape);
        repond(faux());
        p->script("key Esc");
        EXPECT_EQ(v().nbPoints, etape == 1 ? 7 : 1);
        EXPECT_EQ(v().uniteDonnee, v().uniteCherchee);
        EXPECT_TRUE(affiche(nombreDecimalGroupe(v().reponseAttendue), 12));
        EXPECT_TRUE(shows(etape == 1 ? " Score = 7" : " Score = 1"));
        EXPECT_TRUE(visible("arret"));
        EXPECT_TRUE(visible("flèche"));
        EXPECT_TRUE(v().reponse.empty());
        p->script("type 5");
        EXPECT_TRUE(v().reponse.empty()) << "the closed question takes no key";
        p->script("key Esc");
        EXPECT_EQ(screen(), "accueil");
        EXPECT_TRUE(p->dump()["loaded"].toArray().contains("Jolbek6"));
    }
}

// ---- the editor ----

TEST_F(JolbekScreens, EditorLimits) {
    const struct {
        const char* lignes;
        const char32_t* reponse;
        const char* affichee;
    } cas[] = {
        {"type 123456789", U"12345678", "12 345 678"},
        {"type 1234567,8", U"1234567.", "1 234 567,"},
        {"type 12345678,", U"12345678", "12 345 678"},
        {"type ,5", U"5", "5"},
        {"type 3,,5", U"3.5", "3,5"},
        {"type 3.5.", U"3.5", "3,5"},
        {"type 3a-5", U"35", "35"},
        {"type 3,\nkey Backspace\ntype ,25", U"3.25", "3,25"},
        {"type 12\nkey Backspace\nkey Backspace\nkey Backspace", U"", ""},
        {"type 0,0001234", U"0.000123", "0,000 123"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignes);
        demarre("jolbek3");
        menu(1);
        p->script(c.lignes);
        EXPECT_EQ(toUtf8(v().reponse), toUtf8(c.reponse));
        EXPECT_EQ(v().virguleTapee, Text(c.reponse).find(U'.') != Text::npos ? 1 : 0);
        if (*c.affichee) {
            EXPECT_TRUE(shows(c.affichee, 200, 1, 260));
        }
        EXPECT_TRUE(shows(" ?", 200, 1));
    }
}

TEST_F(JolbekScreens, EnterJudgesNoEmptyAnswerNorATrailingComma) {
    for (const char* lignes : {"key Enter", "type 35,\nkey Enter"}) {
        demarre("jolbek3");
        menu(1);
        p->script(lignes);
        EXPECT_FALSE(visible("flèche")) << lignes;
        EXPECT_FALSE(shows("Bravo"));
    }
}

// ---- from menu to menu, and the end of a level ----

TEST_F(JolbekScreens, TheScoreCarriesOverFromMenuToMenu) {
    demarre("jolbek3");
    menu(1);
    repond(juste());
    entre();
    repond(juste());
    ASSERT_EQ(v().nbPoints, 2);
    p->script("click arret");
    ASSERT_EQ(screen(), "accueil");
    menu(2);
    EXPECT_EQ(v().nbPoints, 2);
    EXPECT_EQ(v().famille, Aires);
    EXPECT_FALSE(message(kBut));
    EXPECT_EQ(v().etapeAide, 3);
}

// Every menu of each program played to 10 points: home, and the next menu starts over at 0.
TEST_F(JolbekScreens, EachMenuToTenPointsThenAFreshLevel) {
    const std::map<std::string, int> menus = {{"jolbek1", 4}, {"jolbek2", 3}, {"jolbek3", 5}};
    for (const auto& [programme, n] : menus) {
        demarre(programme, 7);
        for (int m = 1; m <= n; ++m) {
            SCOPED_TRACE(programme + " menu " + std::to_string(m));
            menu(m);
            EXPECT_TRUE(message(kBut));
            for (int point = 1; point <= 10; ++point) {
                repond(juste());
                ASSERT_TRUE(shows("Bravo"));
                ASSERT_EQ(v().nbPoints, point);
                EXPECT_TRUE(shows(QString::fromStdString(" Score = " + std::to_string(point))));
                entre();
            }
            ASSERT_EQ(screen(), "accueil");
            EXPECT_EQ(v().nbPoints, 0);
            EXPECT_EQ(v().niveauAnnonce, 0);
        }
    }
}

// ---- the table of units ----

class TableauUnites : public JolbekScreens {
  protected:
    // Lengths: N, its units column, the comma's column and the target's.
    void pose(int famille, int n, int r, int u, int t) {
        v().famille = famille;
        ecran().xTableau = xTableau(famille);
        v().nombreTire = n;
        v().rangUnites = r;
        v().uniteDonnee = u;
        v().uniteCherchee = t;
        p->app().dispatch([&] {
            ecran().cls();
            ecran().dessineTableau();
            ecran().placeDansTableau();
        });
    }
    // The row as read from the left: a digit per column, "_" for an empty one between, and
    // "," after the comma's column.
    std::string ligne(double y) {
        std::map<int, std::string> chiffres;
        int virgule = 0;
        const double x0 = ecran().xTableau;
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            if (r["y"].toDouble() != y) continue;
            const int c = static_cast<int>(std::lround((x0 - r["x"].toDouble()) / 30));
            if (r["colour"].toInt() == 12)
                virgule = c;
            else if (r["colour"].toInt() == 1)
                chiffres[c] = r["text"].toString().toStdString();
        }
        if (chiffres.empty()) return "";
        const int haut = std::max(chiffres.rbegin()->first, virgule);
        const int bas = std::min(chiffres.begin()->first, virgule);
        std::string s;
        for (int c = haut; c >= bas; --c) {
            s += chiffres.count(c) ? chiffres[c] : "_";
            if (c == virgule) s += ",";
        }
        return s;
    }
};

TEST_F(TableauUnites, DigitsZerosAndCommaBeforeAndAfterTheCommaMoves) {
    const struct {
        const char* programme;
        const char* quoi;
        int n, r, u, t;
        const char* avant;
        const char* apres;
        double secondes;
    } cas[] = {
        {"jolbek3", "35 cm as m", 35, 2, 2, 4, "35,", "_,35", 2},
        {"jolbek1", "35 cm as m", 35, 2, 2, 4, "35,", "0,35", 2},
        {"jolbek3", "0,4 km as m", 4, 6, 7, 4, "_,4", "400,", 3},
        {"jolbek1", "0,4 km as m", 4, 6, 7, 4, "0,4", "400,", 3},
        {"jolbek3", "3 500 m as km", 35, 6, 4, 7, "3500,", "3,5", 3},
        {"jolbek2", "0,005 km as m", 5, 4, 7, 4, "0,005", "5,", 3},
        {"jolbek3", "4 m as m", 4, 4, 4, 4, "4,", "4,", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.programme) + " " + c.quoi);
        demarre(c.programme);
        menu(1);
        pose(Longueurs, c.n, c.r, c.u, c.t);
        EXPECT_EQ(ligne(120), c.avant);
        const double debut = p->clock().monotonic();
        p->app().dispatch([&] { ecran().deplaceVirgule(); });
        EXPECT_EQ(ligne(120), c.apres);
        EXPECT_EQ(v().uniteDonnee, c.t);
        EXPECT_DOUBLE_EQ(p->clock().monotonic() - debut, c.secondes) << "a column a second";
    }
}

// The table the exercise screen loads: the volume cells 76 to 104 only in Jolbek3.
TEST_F(TableauUnites, TheLoadedSymbolTableHasVolumesOnlyInJolbek3) {
    const struct {
        const char* programme;
        bool volumes;
    } cas[] = {{"jolbek1", false}, {"jolbek2", false}, {"jolbek3", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.programme);
        demarre(c.programme);
        menu(1);
        const auto& s = v().symbolesUnites;
        EXPECT_EQ(toUtf8(s[15 + 6]), "hL");
        EXPECT_EQ(toUtf8(s[60 + 13]), "km²");
        int volumes = 0;
        for (size_t i = 76; i < s.size(); ++i)
            volumes += !s[i].empty();
        EXPECT_EQ(volumes, c.volumes ? 4 + 6 : 0);
        EXPECT_EQ(toUtf8(s[75 + 10]), c.volumes ? "m" : "");
        EXPECT_EQ(toUtf8(s[90 + 9]), c.volumes ? "hL" : "");
    }
}

TEST_F(TableauUnites, SymbolsOfEachFamilyAndTheVolumesRow) {
    const struct {
        int famille;
        std::vector<std::pair<const char*, double>> symboles; // text, centre
        double rangee;
    } cas[] = {
        {Capacites, {{"mL", 315}, {"hL", 165}}, 120},
        {Masses, {{"mg", 375}, {"q", 135}, {"t", 105}}, 120},
        {Longueurs, {{"km", 135}, {"m", 225}}, 120},
        {Aires, {{"mm²", 434}, {"ha", 134}, {"km²", 74}}, 120},
        {Volumes, {{"mm", 402}, {"m", 132}}, 120},
        {VolumesCapacites, {{"dm", 222}, {"mL", 314}, {"hL", 164}}, 140},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.famille);
        demarre("jolbek3");
        menu(1);
        pose(c.famille, 35, 5, 5, 5);
        for (const auto& [texte, centre] : c.symboles) {
            bool vu = false;
            for (const auto& e : p->dump()["texts"].toArray()) {
                const QJsonObject r = e.toObject();
                if (r["text"].toString() != q(texte) || r["colour"].toInt() != 4) continue;
                const double y = r["y"].toDouble();
                EXPECT_TRUE(y == 80 || y == 102) << texte;
                vu = vu || std::abs(r["x"].toDouble() - centre) < 20;
            }
            EXPECT_TRUE(vu) << texte << " near " << centre;
        }
        EXPECT_EQ(ligne(c.rangee), "35,");
        EXPECT_EQ(shows("3", 78, 4), c.famille >= Volumes);
    }
}

} // namespace
