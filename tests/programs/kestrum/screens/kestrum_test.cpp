// Kestrum driven through the player on the fake clock: the home and its links, counting along
// the number line, the training with its score and bilan, the record with its chronometer.
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>

#include "drawing/qt_internal.h"
#include "programs/kestrum/entrainement.h"
#include "programs/kestrum/record.h"
#include "programs/kestrum/suites.h"
#include "tests/support/lecture_ecran.h"
#include "tools/player.h"

namespace {
using namespace kestrum;

class KestrumScreens : public ::testing::Test, protected LectureEcran {
  protected:
    KestrumScreens() { p = std::make_unique<Player>("kestrum", 7); }

    QString text(const char* name) { return control(name)["text"].toString(); }
    bool enabled(const char* name) { return control(name)["enabled"].toBool(); }
    bool isLoaded(const char* name) { return p->app().find(fromUtf8(name)) != nullptr; }
    // Opens a level from the home, half a tick away from its timers' ticks.
    void ouvre(const char* picture) { p->script(std::string("click ") + picture + "\nwait 0.005"); }
    void tics(int n) { p->script("wait " + std::to_string(n * 0.01)); }
    void repond(long long valeur) { p->script("type " + std::to_string(valeur) + "\nkey Enter"); }

    Suites& suites() { return *p->app().find<Suites>(U"suites"); }
    Entrainement& entrainement() { return *p->app().find<Entrainement>(U"entrainement"); }
    Record& record() { return *p->app().find<Record>(U"record"); }
    QString etape(int k) {
        for (const auto& c : p->dump()["controls"].toArray())
            if (c.toObject()["name"].toString() == "etape" && c.toObject()["index"].toInt() == k)
                return c.toObject()["text"].toString();
        ADD_FAILURE() << "no etape(" << k << ")";
        return {};
    }
};

// ---- Accueil ----

TEST_F(KestrumScreens, HomeShowsItsLevelsAndEachPictureOpensOneAndUnloadsIt) {
    EXPECT_EQ(screen(), "Accueil");
    EXPECT_EQ(text("Label1"), "Les Kestrum");
    EXPECT_EQ(text("Label2"), "Aller-Retour");
    EXPECT_EQ(text("Label4"), "Entrainement");
    EXPECT_EQ(text("Label5"), "Record");
    EXPECT_EQ(text("Label7"), "Niveau 3");
    EXPECT_EQ(text("Label9"),
              q("Un questionnaire classique, avec la possibilité de choisir ses tables."));
    EXPECT_EQ(text("Command1"), "Quitter");
    const struct {
        const char* picture;
        const char* level;
        const char* home; // the level's link home
    } cas[] = {{"Picture1", "suites", "Label1"},
               {"Picture2", "entrainement", "Label3"},
               {"Picture3", "record", "Label2"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.level);
        p->script(std::string("click ") + c.picture);
        EXPECT_EQ(screen(), c.level);
        EXPECT_FALSE(isLoaded("Accueil"));
        EXPECT_EQ(text(c.home), "Accueil");
        p->script("click Picture2");
        EXPECT_EQ(screen(), "Accueil");
        EXPECT_FALSE(isLoaded(c.level));
    }
}

TEST_F(KestrumScreens, HomeIgnoresKeysAndQuitsThroughTheGoodbyeScreen) {
    p->script("key Esc\nkey Enter\nkey Right");
    EXPECT_EQ(screen(), "Accueil");
    p->script("click Command1");
    EXPECT_EQ(screen(), "Form1");
    EXPECT_TRUE(isLoaded("Accueil"));
    EXPECT_EQ(text("Label1"), "Au revoir");
    p->script("click flèche");
    EXPECT_TRUE(p->dump()["ended"].toBool());
}

TEST_F(KestrumScreens, TheTrainingsRecordLinkOpensTheRecordAndUnloadsTheTraining) {
    ouvre("Picture2");
    EXPECT_FALSE(visible("Picture1"));
    entrainement().Picture1->visible = true;
    p->script("click Picture1");
    EXPECT_EQ(screen(), "record");
    EXPECT_FALSE(isLoaded("entrainement"));
}

// ---- suites ----

TEST_F(KestrumScreens, CountingBySevenOutAndBack) {
    ouvre("Picture1");
    EXPECT_EQ(etape(0), "0");
    EXPECT_EQ(etape(1), "?");
    EXPECT_DOUBLE_EQ(control("Picture1")["left"].toDouble() * 4 / 3, 78);
    p->script("type 7");
    tics(149);
    p->script("type 7");
    EXPECT_EQ(suites().reponse, U"") << "keys are refused before tick 151";
    tics(2);
    EXPECT_EQ(suites().validation, 0);
    p->script("type 0");
    EXPECT_EQ(suites().reponse, U"") << "the choice cannot be 0";
    EXPECT_FALSE(visible("Nombre"));
    tics(10);
    EXPECT_TRUE(visible("Nombre"));
    EXPECT_EQ(text("Nombre"), "Choisis ton nombre");
    EXPECT_DOUBLE_EQ(control("Picture1")["left"].toDouble() * 4 / 3, 178);
    p->script("type 7");
    EXPECT_EQ(etape(1), "7?");
    p->script("type 1");
    EXPECT_EQ(etape(1), "7?") << "one digit for the choice";
    p->script("key Enter");
    EXPECT_FALSE(visible("Nombre"));
    EXPECT_FALSE(visible("Consignes"));
    for (int k = 2; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(etape(k), "?");
        tics(1);
        p->script("type " + std::to_string(7 * k).substr(0, 1));
        EXPECT_EQ(etape(k), q((std::to_string(7 * k).substr(0, 1) + "?").c_str()));
        p->script("key Backspace");
        repond(7 * k);
        EXPECT_EQ(etape(k), q(std::to_string(7 * k).c_str()));
    }
    EXPECT_EQ(etape(10), "70");
    EXPECT_TRUE(visible("image_reussite"));
    EXPECT_TRUE(visible("Retour"));
    EXPECT_EQ(text("Retour"), "Revenir");
    EXPECT_FALSE(enabled("Retour"));
    tics(130);
    EXPECT_FALSE(enabled("Retour"));
    tics(1);
    EXPECT_TRUE(enabled("Retour"));

    p->script("click Retour");
    EXPECT_DOUBLE_EQ(control("Picture1")["left"].toDouble() * 4 / 3, 1106);
    EXPECT_EQ(etape(10), "70");
    EXPECT_EQ(etape(9), "?");
    EXPECT_EQ(etape(0), "");
    for (int k = 9; k >= 1; --k) {
        SCOPED_TRACE(k);
        tics(10); // the whole move of the car
        repond(7 * k);
        EXPECT_EQ(etape(k), q(std::to_string(7 * k).c_str()));
    }
    EXPECT_DOUBLE_EQ(control("Picture1")["left"].toDouble() * 4 / 3, 206);
    tics(1);
    p->script("type 0");
    EXPECT_EQ(etape(0), "0?") << "0 is typed first at graduation 0";
    p->script("key Enter");
    EXPECT_EQ(etape(0), "0");
    EXPECT_TRUE(visible("Recommencer"));
    EXPECT_FALSE(enabled("Recommencer"));
    tics(131);
    p->script("click Recommencer");
    EXPECT_EQ(suites().max, 1);
    EXPECT_EQ(etape(1), "?");
    tics(161);
    EXPECT_TRUE(visible("Nombre")) << "a new number is asked";
    repond(3);
    EXPECT_EQ(suites().pas, 3);
    EXPECT_EQ(etape(2), "?");
}

TEST_F(KestrumScreens, AWrongAnswerGoingOutRestartsFromGraduationOneWithTheSameNumber) {
    ouvre("Picture1");
    tics(151);
    repond(7);
    for (int k = 2; k <= 5; ++k) {
        tics(1);
        repond(7 * k);
    }
    tics(1);
    repond(41);
    EXPECT_EQ(etape(6), "41");
    EXPECT_TRUE(visible("Recommencer"));
    EXPECT_FALSE(enabled("Recommencer"));
    tics(9);
    EXPECT_FALSE(visible("image_echec")) << "hidden for the first 9 ticks";
    tics(1);
    EXPECT_TRUE(visible("image_echec"));
    p->script("type 4");
    EXPECT_EQ(etape(6), "41") << "keys are ignored after the verdict";
    tics(120);
    EXPECT_FALSE(enabled("Recommencer"));
    tics(1);
    EXPECT_TRUE(enabled("Recommencer"));
    EXPECT_TRUE(visible("image_echec"));
    p->script("key Enter"); // Recommencer has the focus
    EXPECT_FALSE(visible("image_echec"));
    EXPECT_FALSE(visible("Recommencer"));
    EXPECT_DOUBLE_EQ(control("Picture1")["left"].toDouble() * 4 / 3, 206);
    EXPECT_EQ(etape(0), "0");
    EXPECT_EQ(etape(1), "7");
    EXPECT_EQ(etape(2), "?");
    EXPECT_EQ(etape(6), "");
    tics(1);
    repond(14);
    EXPECT_EQ(etape(2), "14");
    EXPECT_EQ(etape(3), "?");
}

TEST_F(KestrumScreens, AWrongAnswerGoingBackRestartsTheWayBackFromTen) {
    ouvre("Picture1");
    tics(151);
    repond(4);
    for (int k = 2; k <= 10; ++k) {
        tics(1);
        repond(4 * k);
    }
    tics(131);
    p->script("click Retour");
    tics(1);
    repond(36);
    tics(1);
    repond(31);
    EXPECT_EQ(etape(8), "31");
    EXPECT_TRUE(visible("Retour"));
    tics(131);
    EXPECT_TRUE(enabled("Retour"));
    p->script("click Retour");
    EXPECT_FALSE(visible("image_echec"));
    EXPECT_EQ(etape(10), "40");
    EXPECT_EQ(etape(9), "?");
    EXPECT_EQ(etape(8), "");
    tics(1);
    repond(36);
    EXPECT_EQ(etape(8), "?");
}

// ---- entrainement ----

// A key's face is its lilac, flat: inside its edge every pixel is the lilac or the caption's
// black, and the middle of the face beside the caption is the lilac.
TEST_F(KestrumScreens, TheKeypadKeysHaveFlatLilacFaces) {
    ouvre("Picture2");
    const QImage img = renderFormImage(*p->app().active());
    const QColor lilas(192, 192, 255), noir(0, 0, 0);
    for (const char* nom :
         {"Touche_0", "Touche_5", "Touche_9", "Touche_Effacer", "Touche_Valider"}) {
        SCOPED_TRACE(nom);
        const Control& c = *p->app().active()->control(fromUtf8(nom));
        const int x0 = int(std::lround(c.left * kPixelsPerPoint));
        const int y0 = int(std::lround(c.top * kPixelsPerPoint));
        const int w = int(std::lround(c.width * kPixelsPerPoint));
        const int h = int(std::lround(c.height * kPixelsPerPoint));
        EXPECT_EQ(img.pixelColor(x0 + 4, y0 + h / 2), lilas);
        int face = 0, autres = 0;
        for (int y = y0 + 3; y < y0 + h - 3; ++y)
            for (int x = x0 + 3; x < x0 + w - 3; ++x) {
                const QColor px = img.pixelColor(x, y);
                face += px == lilas;
                autres += px != lilas && px != noir;
            }
        EXPECT_EQ(autres, 0);
        EXPECT_GT(face, (w - 6) * (h - 6) / 2);
    }
}

TEST_F(KestrumScreens, TrainingWithTableSevenAloneAndTheEntryRules) {
    ouvre("Picture2");
    EXPECT_EQ(text("Demarrer"), "Commencer");
    for (int k : {2, 3, 4, 5})
        p->script("click Table(" + std::to_string(k) + ")");
    EXPECT_FALSE(visible("Demarrer")) << "no table ticked";
    p->script("key Esc");
    EXPECT_EQ(entrainement().numero, 0);
    p->script("click Table(7)");
    EXPECT_TRUE(visible("Demarrer"));
    EXPECT_EQ(entrainement().tablesChoisies[1], 1);
    p->script("key Esc");
    Entrainement& e = entrainement();
    EXPECT_EQ(e.tirage, U"7777777");
    EXPECT_FALSE(visible("Label2"));
    EXPECT_EQ(e.numero, 1);

    p->script("type 0");
    EXPECT_EQ(e.reponse, U"") << "no leading 0";
    p->script("click Touche_Valider");
    EXPECT_EQ(e.validation, 0) << "an empty answer is never judged";
    p->script("type 987");
    EXPECT_EQ(static_cast<float>(e.reponse.size()), e.max);
    p->script("click Touche_Effacer");
    EXPECT_EQ(static_cast<float>(e.reponse.size()), e.max - 1);
    if (e.max == 2) {
        EXPECT_EQ(text("Question"), q((toUtf8(e.calcul) + "9 ?").c_str()));
    }

    int justes = 0;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(e.a, 7);
        EXPECT_NE(e.choix, 4);
        const bool juste = n != 2 && n != 4;
        p->script("key Backspace\nkey Backspace");
        if (juste)
            p->script("type " + toUtf8(num::plainText(e.bonnereponse)));
        else
            p->script(e.bonnereponse == 1 ? "type 2" : "type 1");
        if (!juste && e.choix <= 2) {
            EXPECT_TRUE(text("Question").endsWith(" ?"));
        }
        p->script("key Enter");
        justes += juste;
        EXPECT_EQ(text("score"),
                  q((" " + std::to_string(justes) + " sur " + std::to_string(n)).c_str()));
        if (!juste) {
            EXPECT_EQ(text("Demarrer"), "Continuer");
            EXPECT_FALSE(text("Question").endsWith("?") && e.choix <= 2)
                << "a wrong one-digit product loses its ?";
            EXPECT_FALSE(enabled("Demarrer"));
            tics(131);
            EXPECT_TRUE(enabled("Demarrer"));
            p->script("key Esc");
        }
    }
    EXPECT_EQ(text("score"), " 3 sur 5");
}

// Twenty questions answered, with the given question numbers wrong.
class Parcours : public KestrumScreens {
  protected:
    // Plays questions up to the twentieth; returns the factors of the wrong ones.
    std::vector<std::pair<float, float>> joue(const std::set<int>& fausses) {
        std::vector<std::pair<float, float>> out;
        Entrainement& e = entrainement();
        for (int n = 1; n <= 20; ++n) {
            EXPECT_EQ(e.numero, n);
            if (fausses.count(n)) {
                out.push_back({e.a, e.b});
                p->script("type " + std::string(e.bonnereponse == 1 ? "2" : "1") + "\nkey Enter");
                if (n < 20) {
                    tics(131);
                    p->script("key Esc");
                }
            } else {
                repond(static_cast<long long>(e.bonnereponse));
            }
        }
        return out;
    }
};

TEST_F(Parcours, TwentyRightWithAllTablesEarnsTheRecordLink) {
    const struct {
        std::vector<int> coches; // tables ticked besides 2 to 5
        const char* bilan;
        bool lien;
    } cas[] = {{{6, 7, 8, 9}, "Bravo, tu peux maintenant tenter le record ", true},
               {{}, "Bravo, tu peux ajouter une nouvelle table ", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bilan);
        p = std::make_unique<Player>("kestrum", 7);
        ouvre("Picture2");
        for (int k : c.coches)
            p->script("click Table(" + std::to_string(k) + ")");
        p->script("click Demarrer");
        joue({});
        EXPECT_EQ(text("Texte_bilan"), q(c.bilan));
        EXPECT_TRUE(visible("Texte_bilan"));
        EXPECT_TRUE(visible("image_reussite"));
        EXPECT_EQ(visible("Picture1"), c.lien);
        EXPECT_EQ(visible("Label4"), c.lien);
        EXPECT_EQ(text("Demarrer"), "Recommencer");
        p->script("key Esc");
        EXPECT_EQ(text("Demarrer"), "Commencer");
        EXPECT_FALSE(visible("Texte_bilan"));
        EXPECT_EQ(entrainement().numero, 0);
    }
}

TEST_F(Parcours, TheBilanNamesTheProductOrTheTableAfterTheLastAnswer) {
    const struct {
        std::set<int> fausses;
        bool derniereJuste;
    } cas[] = {{{3}, true}, {{3, 20}, false}, {{1, 2, 3, 4}, true}, {{7, 20}, false}};
    for (const auto& c : cas) {
        p = std::make_unique<Player>("kestrum", 11);
        ouvre("Picture2");
        p->script("click Demarrer");
        const auto fausses = joue(c.fausses);
        Grille g{};
        for (const auto& [a, b] : fausses)
            g[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] -= 1;
        Bilan attendu{0, 0, 0, 0, 0};
        etablitBilan(g, attendu);
        EXPECT_EQ(text("Texte_bilan"),
                  QString::fromStdString(toUtf8(texteBilan(attendu, c.derniereJuste))));
        EXPECT_EQ(entrainement().clignotement, 0) << "the failure blink";
        EXPECT_EQ(text("Demarrer"), "Recommencer");
    }
}

// A run that ends with no table ticked leaves nothing to start until one is ticked again.
TEST_F(Parcours, NoRunStartsWithoutATickedTable) {
    ouvre("Picture2");
    p->script("click Demarrer");
    for (int k : {2, 3, 4, 5})
        p->script("click Table(" + std::to_string(k) + ")");
    joue({});
    p->script("click Demarrer");
    EXPECT_EQ(entrainement().numero, 0);
    EXPECT_FALSE(visible("Demarrer"));
    p->script("key Esc");
    EXPECT_EQ(entrainement().numero, 0);
    EXPECT_EQ(entrainement().validation, 1);
    p->script("click Table(9)\nkey Esc");
    EXPECT_EQ(entrainement().tirage, U"999999999");
    EXPECT_EQ(entrainement().numero, 1);
}

// ---- record ----

TEST_F(KestrumScreens, TheChronometerCountsWhileAQuestionIsOpen) {
    ouvre("Picture3");
    EXPECT_EQ(text("chronometre"), "");
    EXPECT_EQ(text("Label1"), q("Chronomètre"));
    p->script("wait 1");
    EXPECT_EQ(text("chronometre"), " 0");
    p->script("key Esc");
    EXPECT_TRUE(visible("numéro"));
    EXPECT_EQ(text("etiquette_numero"), q("calcul n° "));
    EXPECT_EQ(text("numéro"), "1");
    p->script("wait 3");
    EXPECT_EQ(text("chronometre"), " 3");
    Record& r = record();
    p->script("type " + std::string(r.bonnereponse == 1 ? "2" : "1") + "\nkey Enter");
    EXPECT_EQ(text("Demarrer"), "Recommencer");
    EXPECT_FALSE(enabled("Demarrer"));
    p->script("wait 5");
    EXPECT_EQ(text("chronometre"), " 3") << "stopped at the verdict";
    EXPECT_TRUE(enabled("Demarrer"));
    p->script("key Esc\nwait 1");
    EXPECT_EQ(text("chronometre"), " 1");
}

TEST_F(KestrumScreens, TheTwentiethRightAnswerEndsTheAttemptWithSuccess) {
    ouvre("Picture3");
    p->script("click Demarrer");
    Record& r = record();
    float dernier = 0;
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(text("numéro"), q(std::to_string(n).c_str()));
        EXPECT_NE(r.a * r.b, dernier);
        dernier = r.a * r.b;
        EXPECT_FALSE(visible("image_reussite"));
        repond(static_cast<long long>(r.bonnereponse));
    }
    EXPECT_TRUE(visible("image_reussite"));
    EXPECT_TRUE(visible("Demarrer"));
    EXPECT_TRUE(enabled("Demarrer"));
    EXPECT_EQ(r.validation, 1);
}

TEST_F(KestrumScreens, TheRecordFailsAtNineHundredNinetyNineSeconds) {
    ouvre("Picture3");
    p->script("click Demarrer\nwait 998");
    EXPECT_EQ(record().validation, 0);
    p->script("wait 1");
    EXPECT_EQ(text("chronometre"), " 999");
    EXPECT_EQ(record().validation, 1);
    EXPECT_TRUE(visible("Demarrer"));
    EXPECT_FALSE(enabled("Demarrer"));
}

// ---- draws ----

// A move over the surface of the training or the record draws a number; over a key it does not.
TEST_F(KestrumScreens, MouseMovesOverTheSurfaceConsumeDraws) {
    const struct {
        const char* picture;
        const char* moves;
        int consumed;
    } cas[] = {{"Picture2", "", 0},
               {"Picture2", "move 20 20", 1},
               {"Picture2", "move 20 20\nmove 30 30", 2},
               {"Picture2", "move 664 222", 0}, // key "0"
               {"Picture3", "move 20 20", 1},
               {"Picture1", "move 20 20", 0}};
    std::vector<double> suite;
    {
        Player ref("kestrum", 7);
        for (int i = 0; i < 3; ++i)
            suite.push_back(ref.app().random().next());
    }
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.picture) + ": " + c.moves);
        p = std::make_unique<Player>("kestrum", 7);
        p->script(std::string("click ") + c.picture + "\n" + c.moves);
        EXPECT_EQ(p->app().random().next(), suite[static_cast<std::size_t>(c.consumed)]);
    }
}

} // namespace
