// Gorwin driven through the player: the home screen's keys and example, the game's rounds,
// the answer editor, the slides, the warning, the zoom, the finds and their points, the
// give-up and the end on the goodbye screen.
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

#include "programs/gorwin/gorwin.h"
#include "programs/gorwin/jeu.h"
#include "programs/gorwin/nombre_cache.h"
#include "tests/support/lecture_ecran.h"

namespace {
using namespace gorwin;

const char* const kDehors = "Ta réponse est en dehors de l'intervalle";

class GorwinScreens : public ::testing::Test, protected LectureEcran {
  protected:
    GorwinScreens() { restart(7); }
    void restart(std::uint64_t seed) { p = std::make_unique<Player>(makeProgram("gorwin"), seed); }
    VariablesGorwin& v() { return static_cast<Gorwin&>(p->program()).v; }
    Jeu& jeu() { return *p->app().find<Jeu>(U"Gorwin"); }
    void commence() {
        p->script("click Commande2");
        ASSERT_EQ(screen(), q("Gorwin"));
    }
    // A new round at this score, as the go-on arrow asks for it.
    void manche(int score) {
        v().nbPoints = score;
        p->app().dispatch([&] { jeu().nouvelleQuestion(); });
    }
    // A round at score 7 whose hidden number lies between 0 and 1.
    void mancheSousUn() {
        for (int i = 0; i < 1000; ++i) {
            manche(7);
            if (jeu().borneSup == 1) return;
        }
        FAIL() << "no round from 0 to 1";
    }
    // A typed number with ","; its text as a float prints.
    static std::string texte(float x) { return toUtf8(avecVirgule(num::plainText(x))); }
    // The width of a text at this size of the screen's font, the screen's font kept.
    double largeur(const Text& t, double taille) {
        const FontSpec avant = jeu().font();
        jeu().setFont(U"Times new roman", taille);
        const double w = jeu().textWidth(t);
        jeu().setFont(avant.name, avant.size);
        return w;
    }
    void propose(const std::string& t) { p->script("type " + t + "\nkey Enter"); }
    void propose(float x) { propose(texte(x)); }
    // The line printed at y in one colour (-1: any), blanks kept: at each x the last run
    // printed there, which covers those under it.
    QString ligne(double y, int colour = -1) {
        std::map<double, QString> parX;
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            if (r["y"].toDouble() == y && (colour < 0 || r["colour"].toInt() == colour))
                parX[r["x"].toDouble()] = r["text"].toString();
        }
        QString s;
        for (const auto& [x, t] : parX)
            s += t;
        return s;
    }
    // The last run printed at (x, y).
    QJsonObject dernierA(double x, double y) {
        QJsonObject o;
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            if (r["x"].toDouble() == x && r["y"].toDouble() == y) o = r;
        }
        return o;
    }
    bool jeton(int i) {
        for (const auto& c : p->dump()["controls"].toArray())
            if (c.toObject()["name"].toString() == "Picture1" && c.toObject()["index"].toInt() == i)
                return c.toObject()["visible"].toBool();
        ADD_FAILURE() << "no token " << i;
        return false;
    }
    int jetonsVisibles() {
        int n = 0;
        for (int i = 0; i < 10; ++i)
            n += jeton(i);
        return n;
    }
};

// ---- accueil ----

TEST_F(GorwinScreens, HomeKeysLeaveForTheGoodbyeExceptTheRightArrow) {
    const struct {
        const char* line;
        const char* opens;
    } cas[] = {
        {"key Esc", "Aurevoir"},       {"key Enter", "Aurevoir"}, {"type q", "Aurevoir"},
        {"type 5", "Aurevoir"},        {"key Right", "accueil"},  {"click arret", "Aurevoir"},
        {"click Commande2", "Gorwin"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.line);
        restart(1);
        p->script(c.line);
        EXPECT_EQ(screen(), q(c.opens));
        EXPECT_TRUE(p->app().find(U"accueil"));
    }
}

TEST_F(GorwinScreens, HomeShowsTheRulesAndTheExample) {
    EXPECT_EQ(control("titre")["text"].toString(), q("Encadrer un  nombre"));
    EXPECT_EQ(control("Commande2")["text"].toString(), q("commencer"));
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_EQ(v().numeroEssai, 0);
    // 0 ends at the left bracket, 999 starts at 426, "?" stands over the mark.
    const Form& f = *p->app().find(U"accueil");
    const auto zero = std::find_if(f.textRuns().begin(), f.textRuns().end(),
                                   [](const TextRun& r) { return r.text == U" 0 "; });
    ASSERT_NE(zero, f.textRuns().end());
    EXPECT_EQ(zero->y, 75);
    EXPECT_DOUBLE_EQ(zero->x + f.textWidth(U" 0"), 40);
    EXPECT_TRUE(shows(" 999 ", 75, 1, 426));
    EXPECT_TRUE(shows("?", 82, 12, 194));
}

// ---- rounds ----

TEST_F(GorwinScreens, FirstRoundIsZeroToAThousand) {
    commence();
    EXPECT_TRUE(shows(" 0 ", 75, 1));
    EXPECT_TRUE(shows(" 1000 ", 75, 1, 426));
    EXPECT_EQ(ligne(180, 4), q("Essai n° 1  :"));
    EXPECT_EQ(ligne(180, 12), q(" ?"));
    EXPECT_TRUE(shows("?", 80, 12, jeu().xMarque - 4));
    EXPECT_EQ(jeu().borneInf, 0);
    EXPECT_EQ(jeu().borneSup, 1000);
    EXPECT_GE(jeu().nombreCache, 100);
    EXPECT_LE(jeu().nombreCache, 899);
    EXPECT_EQ(jeu().xMarque, abscisse(jeu().nombreCache, 0, 1000, 50, 430));
    EXPECT_EQ(v().solution, num::signedText(jeu().nombreCache));
    EXPECT_FALSE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    EXPECT_FALSE(visible("Loupe"));
    EXPECT_EQ(jetonsVisibles(), 0);
}

TEST_F(GorwinScreens, EditorKeysAndShownText) {
    const struct {
        const char* lines;
        const char* reponse;
    } cas[] = {
        {"type ,", ""},
        {"type .", ""},
        {"type 12,\ntype 5", "12.5"},
        {"type 12.5,3", "12.53"},
        {"type 0,5", "0.5"},
        {"type 12345678", "1234567"},
        {"type 123456,7", "123456."},
        {"type 1234567,", "1234567"},
        {"type 12,\nkey Backspace\ntype ,5", "12.5"},
        {"type 12,3\nkey Backspace\nkey Backspace\ntype 4,5", "124.5"},
        {"key Backspace", ""},
        {"type 7a=x-+ ", "7"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lines);
        restart(2);
        commence();
        p->script(c.lines);
        EXPECT_EQ(toUtf8(v().reponse), c.reponse);
        std::string shown = c.reponse;
        for (auto& ch : shown)
            if (ch == '.') ch = ',';
        EXPECT_EQ(toUtf8(v().reponseAffichee), shown);
        EXPECT_EQ(ligne(180, 12), QString::fromStdString(shown) + " ?");
        EXPECT_EQ(jeu().virguleTapee, shown.find(',') != std::string::npos ? 1 : 0);
    }
}

// Every key prints the try line again, "Essai n°" left of the box that wipes the rest: 2,000
// keys leave the records of what the screen shows, as many as the first keys left.
TEST_F(GorwinScreens, KeysOnOneTryLeaveOneRecordOfEachTextShown) {
    commence();
    const auto [first, last] = recordsApres2000Touches("type a\ntype 5\nkey Backspace");
    EXPECT_EQ(last, first);
    EXPECT_LE(first, 24u);
    const auto& runs = p->app().active()->textRuns();
    EXPECT_EQ(std::count_if(runs.begin(), runs.end(),
                            [](const TextRun& r) { return r.text == U"Essai n°"; }),
              1);
    EXPECT_EQ(ligne(180, 4), q("Essai n° 1  :"));
}

TEST_F(GorwinScreens, AProposalInsideSlidesTheFarBracketToItsTarget) {
    commence();
    const float n = jeu().nombreCache;
    propose(n + 50);
    EXPECT_EQ(jeu().borneSup, n + 50);
    EXPECT_EQ(jeu().xBorneSup, abscisse(n + 50, 0, 1000, 50, 430));
    EXPECT_EQ(jeu().xBorneInf, 50);
    EXPECT_TRUE(shows(num::printedNumber(n + 50), 75, 1, jeu().xBorneSup - 4));
    propose(n - 20);
    EXPECT_EQ(jeu().borneInf, n - 20);
    EXPECT_EQ(jeu().xBorneInf, abscisse(n - 20, 0, 1000, 50, 430));
    EXPECT_EQ(v().numeroEssai, 3);
    EXPECT_TRUE(v().reponse.empty());
    // The line reprinted after the check still shows the try that was checked.
    EXPECT_EQ(ligne(180, 4), q("Essai n° 2  :"));
    p->script("type 1");
    EXPECT_EQ(ligne(180, 4), q("Essai n° 3  :"));
    // 70 points wide: the magnifier.
    EXPECT_TRUE(visible("Loupe"));
    EXPECT_FALSE(visible("flèche"));
}

TEST_F(GorwinScreens, AProposalOnABoundMovesNothingAndCostsNothing) {
    commence();
    for (const char* bound : {"1000", "0"}) {
        SCOPED_TRACE(bound);
        propose(bound);
        EXPECT_EQ(jeu().xBorneInf, 50);
        EXPECT_EQ(jeu().xBorneSup, 430);
        EXPECT_TRUE(shows(" 0 ", 75, 1));
        EXPECT_TRUE(shows(" 1000 ", 75, 1, 426));
        EXPECT_FALSE(visible("flèche"));
    }
    EXPECT_EQ(v().numeroEssai, 3);
}

TEST_F(GorwinScreens, TheWarningBlinksAndCostsAPointAboveZero) {
    commence();
    const double avant = p->clock().monotonic();
    propose("1000,5");
    EXPECT_TRUE(visible("flèche"));
    EXPECT_FALSE(visible("arret"));
    EXPECT_NEAR(p->clock().monotonic() - avant, 2.0, 1e-9);
    EXPECT_EQ(dernierA(70, 260)["text"].toString(), q(kDehors));
    EXPECT_EQ(dernierA(70, 260)["colour"].toInt(), 14);
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_EQ(toUtf8(v().reponseAffichee), "1000,5");
    // Keys wait for the go-on; Enter opens the next try of the same number.
    p->script("type 5");
    EXPECT_EQ(toUtf8(v().reponse), "1000.5");
    const float n = jeu().nombreCache;
    p->script("key Enter");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(jeu().nombreCache, n);
    EXPECT_EQ(ligne(180, 4), q("Essai n° 2  :"));
    EXPECT_EQ(ligne(180, 12), q(" ?"));

    // With three points, a token goes.
    manche(3);
    p->app().dispatch([&] { jeu().afficheScore(); });
    ASSERT_EQ(jetonsVisibles(), 3);
    propose("100");
    EXPECT_EQ(v().nbPoints, 2);
    EXPECT_EQ(jetonsVisibles(), 2);
    EXPECT_FALSE(jeton(2));
    EXPECT_TRUE(jeton(1));
    // The Right arrow is the go-on arrow: the next try, wiped down to the tokens.
    p->script("key Right");
    EXPECT_FALSE(visible("flèche"));
    EXPECT_EQ(ligne(260), QString());
}

TEST_F(GorwinScreens, TheMagnifierWidensTheBracketsToTheWholeLine) {
    for (const char* ouvre : {"key Enter", "click Loupe"}) {
        SCOPED_TRACE(ouvre);
        restart(3);
        commence();
        const float n = jeu().nombreCache;
        propose(n + 3);
        propose(n - 3);
        ASSERT_TRUE(visible("Loupe"));
        const double avant = p->clock().monotonic();
        p->script(ouvre);
        // 70 steps down of 0.02 s, a second's rest, 80 steps up of 0.005 s.
        EXPECT_NEAR(p->clock().monotonic() - avant, 2.8, 1e-6);
        EXPECT_EQ(jeu().xBorneInf, 50);
        EXPECT_EQ(jeu().xBorneSup, 430);
        EXPECT_EQ(jeu().xMarque, 240);
        EXPECT_EQ(jeu().yAxe, 120);
        EXPECT_EQ(jeu().debutAxe, n - 3);
        EXPECT_EQ(jeu().finAxe, n + 3);
        EXPECT_FALSE(visible("Loupe"));
        EXPECT_TRUE(shows(num::printedNumber(n + 3), 75, 1, 426));
        EXPECT_EQ(ligne(180, 4), q("Essai n° 3  :"));
        // The next proposal slides on the new scale: one unit is 63 points.
        propose(n + 1);
        EXPECT_EQ(jeu().xBorneSup, 303);
    }
}

TEST_F(GorwinScreens, FindsEarnByTheirTry) {
    const struct { int essai, gagne; } cas[] = {{1, 2}, {5, 2}, {6, 1}, {10, 1}, {11, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.essai);
        restart(4);
        commence();
        for (int i = 1; i < c.essai; ++i)
            propose(jeu().borneInf);
        const float n = jeu().nombreCache;
        propose(n);
        EXPECT_EQ(v().nbPoints, c.gagne);
        EXPECT_EQ(jetonsVisibles(), c.gagne);
        EXPECT_TRUE(visible("arret"));
        EXPECT_TRUE(visible("flèche"));
        // Both brackets on the mark, the bound values gone, the answer centred over it.
        EXPECT_EQ(jeu().xBorneInf, jeu().xMarque);
        EXPECT_EQ(jeu().xBorneSup, jeu().xMarque);
        EXPECT_EQ(jeu().borneInf, n);
        EXPECT_EQ(jeu().borneSup, n);
        EXPECT_EQ(ligne(75), QString());
        EXPECT_EQ(ligne(80, 12), QString::fromStdString(texte(n)));
    }
}

TEST_F(GorwinScreens, AtNineAFindAddsOneAndTheNextRoundRequestSaysGoodbye) {
    commence();
    manche(9);
    propose(jeu().borneInf);
    propose(jeu().borneSup);
    propose(jeu().nombreCache);
    EXPECT_EQ(v().nbPoints, 10);
    EXPECT_EQ(jetonsVisibles(), 10);
    p->script("key Enter");
    EXPECT_EQ(screen(), q("Aurevoir"));
    EXPECT_TRUE(p->app().find(U"Gorwin"));
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

TEST_F(GorwinScreens, GivingUpShowsTheSolutionAndSetsTheScoreToZero) {
    commence();
    manche(7);
    p->app().dispatch([&] { jeu().afficheScore(); });
    p->script("type 1,2\nkey Esc");
    EXPECT_EQ(dernierA(140, 180)["text"].toString(), q("Solution"));
    EXPECT_EQ(ligne(180, 4), q("Solution :"));
    Text solution = v().solution;
    for (auto& c : solution)
        if (c == U'.') c = U',';
    EXPECT_EQ(ligne(180, 12), QString::fromStdString(toUtf8(solution)));
    EXPECT_EQ(v().nbPoints, 0);
    EXPECT_EQ(jetonsVisibles(), 0);
    EXPECT_TRUE(v().reponse.empty());
    EXPECT_TRUE(visible("arret"));
    // The next round is a whole-number round from 0 to 1000; Esc now leaves.
    p->script("key Right");
    EXPECT_EQ(jeu().borneSup, 1000);
    EXPECT_FALSE(visible("arret"));
    p->script("key Esc\nkey Esc");
    EXPECT_EQ(screen(), q("Aurevoir"));
}

// Below 1, a bound, the solution and the answer found read with a zero before the comma, and
// their places follow that text.
TEST_F(GorwinScreens, NumbersBelowOneHaveAZeroBeforeTheComma) {
    commence();
    ASSERT_NO_FATAL_FAILURE(mancheSousUn());
    const float n = jeu().nombreCache;
    ASSERT_GE(n, 0.1f);
    ASSERT_LT(n, 0.9f);
    // n in hundredths, its last zero dropped: 0.5 reads "0,5".
    const int k = static_cast<int>(std::lround(n * 100));
    const std::string lu = "0," + std::to_string(k % 10 ? k : k / 10);
    EXPECT_TRUE(shows(" 0 ", 75, 1, 50 - largeur(U" 0", 14)));
    EXPECT_TRUE(shows(" 1 ", 75, 1, 426));

    // The left bound ends at its bracket, the right one starts 4 points before it.
    propose("0,05");
    ASSERT_EQ(jeu().xBorneInf, 69);
    EXPECT_TRUE(shows(" 0,05 ", 75, 1, 69 - largeur(U" 0,05", 14)));
    propose("0,95");
    ASSERT_EQ(jeu().xBorneSup, 411);
    EXPECT_TRUE(shows(" 0,95 ", 75, 1, 407));
    EXPECT_EQ(ligne(75, 1), q(" 0,05  0,95 "));

    p->script("key Esc");
    EXPECT_EQ(dernierA(240, 180)["text"].toString(), QString::fromStdString(" " + lu));
    EXPECT_EQ(ligne(180, 12), QString::fromStdString(" " + lu));

    // The same round again, found: the answer centred over the mark.
    restart(7);
    commence();
    ASSERT_NO_FATAL_FAILURE(mancheSousUn());
    ASSERT_EQ(jeu().nombreCache, n);
    propose(lu);
    ASSERT_TRUE(visible("arret"));
    const Text trouve = fromUtf8(lu);
    EXPECT_TRUE(shows(trouve, 80, 12, jeu().xMarque - largeur(trouve, 14) / 2));
    EXPECT_EQ(ligne(80, 12), QString::fromStdString(lu));
}

TEST_F(GorwinScreens, ATenthTypedWithATrailingZeroIsFound) {
    // The first seed whose tenths round hides a number that is not whole.
    for (std::uint64_t seed = 1;; ++seed) {
        restart(seed);
        commence();
        manche(3);
        if (jeu().nombreCache != std::floor(jeu().nombreCache)) break;
    }
    const std::string tape = texte(jeu().nombreCache) + "0";
    propose(tape);
    EXPECT_EQ(v().nbPoints, 5);
    EXPECT_EQ(ligne(80, 12), QString::fromStdString(tape));
}

} // namespace
