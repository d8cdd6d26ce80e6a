// The exercise template once, with a stub question, a row per rule set (Bostnik, Zintor,
// Orlume), and the home screen's keyboard cycle as data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/accueil.h"
#include "framework/ecran_calcul.h"
#include "framework/programme_bloc.h"

namespace {

// (1+2)x3² : 3x3², 3x9, 27, 27.
LineQuestion stub(int, Random&) {
    LineQuestion q;
    q.lettre = U"A";
    q.titre = U"titre";
    construitEtapes(q, U"(1+2)x3²");
    q.etapes[5] = U"27";
    return q;
}

struct Regles {
    const char* nom;
    ReglesExercice regles;
};

ReglesExercice bostnik() {
    ReglesExercice r;
    r.arret = {false, U"", U"accueil"};
    r.echap = {false, U"exo", U"accueil"};
    r.finNiveau = {false, U"exo", U"accueil"};
    return r;
}

ReglesExercice zintor() {
    ReglesExercice r = bostnik();
    r.carres = true;
    r.passeLesPuissances = false;
    r.arret = {true, U"", U"accueil"};
    r.echap = {true, U"exo", U"accueil"};
    r.finNiveau = {false, U"", U"FIN"};
    return r;
}

ReglesExercice orlume() {
    ReglesExercice r = zintor();
    r.scoresEpargnes = {0, 5};
    r.etapeDepart = 0;
    r.etapeApresScore = 0;
    r.decalageCorrection = 1;
    r.parenthesesCorrection = ParenthesesCorrection::ContenuLong;
    r.aidesSurEcran = true;
    r.echap = {true, U"", U"accueil"};
    return r;
}

class Essai : public ProgrammeLignes {
  public:
    explicit Essai(ReglesExercice r) : regles(std::move(r)) {}
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override {
        app.registerScreen(U"accueil",
                           [](App& a) { return std::make_unique<Form>(a, U"accueil"); });
        app.registerScreen(U"FIN", [](App& a) { return std::make_unique<Form>(a, U"FIN"); });
        app.registerScreen(U"exo", [this](App& a) {
            return std::make_unique<EcranCalcul>(a, U"exo", v, stub, regles);
        });
    }
    ReglesExercice regles;
};

class Template : public ::testing::Test {
  protected:
    void start(const ReglesExercice& r) {
        app.reset();
        prog = std::make_unique<Essai>(r);
        app = std::make_unique<App>(std::make_unique<FakeClock>(), 1, true);
        app->start(*prog);
        app->dispatch([&] { app->show(U"exo"); });
    }
    void type(const std::u32string& s) {
        for (char32_t c : s)
            app->keyDown(0, c);
    }
    void enter() { app->keyDown(key::Enter, 13); }
    LineVariables& v() { return prog->v; }
    EcranExercice& exo() { return *app->find<EcranExercice>(U"exo"); }

    std::unique_ptr<Essai> prog;
    std::unique_ptr<App> app;
};

TEST_F(Template, StartStepAndWhereTheHintsLive) {
    const struct {
        Regles r;
        int etape;
        bool aidesDuProgramme;
    } cas[] = {{{"bostnik", bostnik()}, 1, true},
               {{"zintor", zintor()}, 1, true},
               {{"orlume", orlume()}, 0, false}};
    for (const auto& c : cas) {
        start(c.r.regles);
        EXPECT_EQ(v().etapeCourante.value(), c.etape) << c.r.nom;
        EXPECT_EQ(!v().aides[1].empty(), c.aidesDuProgramme) << c.r.nom;
    }
}

TEST_F(Template, WrongLineLowersTheScoreExceptAtTheSparedScores) {
    const struct {
        Regles r;
        int avant, apres;
    } cas[] = {{{"bostnik", bostnik()}, 0, 0}, {{"bostnik", bostnik()}, 1, 0},
               {{"bostnik", bostnik()}, 3, 3}, {{"bostnik", bostnik()}, 8, 7},
               {{"bostnik", bostnik()}, 7, 7}, {{"bostnik", bostnik()}, 5, 4},
               {{"zintor", zintor()}, 3, 3},   {{"orlume", orlume()}, 3, 2},
               {{"orlume", orlume()}, 5, 5},   {{"orlume", orlume()}, 0, 0}};
    for (const auto& c : cas) {
        start(c.r.regles);
        v().nbReussites = c.avant;
        type(U"5");
        enter();
        EXPECT_EQ(v().nbReussites.value(), c.apres) << c.r.nom << " at " << c.avant;
        EXPECT_EQ(v().nbEssais.value(), 1);
    }
}

TEST_F(Template, HintAndCorrectionOfTheStep) {
    // A wrong line at the powers step, then the next key shows the correction.
    const struct {
        Regles r;
        int etapeAide;        // the hint shown
        std::u32string ligne; // the correction line drawn
        int etapeApres;       // etapeCourante after the correction
        bool fini;
    } cas[] = {{{"bostnik", bostnik()}, 3, U"27", 1, true},
               {{"zintor", zintor()}, 2, U"3x9", 3, false},
               {{"orlume", orlume()}, 2, U"27", 0, true}};
    for (const auto& c : cas) {
        start(c.r.regles);
        v().etapeCourante = 2;
        type(U"5");
        enter();
        EXPECT_EQ(v().texteMessage, c.r.regles.aides[c.etapeAide - 1]) << c.r.nom;
        type(U"1");
        EXPECT_EQ(v().etapeCourante.value(), c.etapeApres) << c.r.nom;
        EXPECT_EQ(exo().arret.visible, c.fini) << c.r.nom;
        Text rouge;
        for (const TextRun& r : exo().textRuns())
            if (r.color == paletteColor(12)) rouge += r.text;
        std::erase(rouge, U' ');
        EXPECT_EQ(rouge, U"A=" + c.ligne) << c.r.nom;
    }
}

TEST_F(Template, ALineWithASquareIsAtThePowersStepOnlyWithSquares) {
    const struct {
        Regles r;
        int etape;
        std::u32string tape; // what the editor kept of 3x3²
    } cas[] = {{{"bostnik", bostnik()}, 3, U"3x3"}, {{"zintor", zintor()}, 2, U"3x3²"}};
    for (const auto& c : cas) {
        start(c.r.regles);
        type(U"3x3²");
        EXPECT_EQ(v().reponse, c.tape) << c.r.nom;
        if (c.r.regles.carres) {
            enter();
            EXPECT_EQ(v().etapeCourante.value(), c.etape) << c.r.nom;
            EXPECT_EQ(v().nbEssais.value(), 0);
        }
    }
}

TEST_F(Template, ExitsSetTheScoreUnloadAndShowAsTheirRulesSay) {
    const struct {
        Regles r;
        int scoreApres;
        bool decharge;
    } cas[] = {{{"bostnik", bostnik()}, 4, true},
               {{"zintor", zintor()}, 0, true},
               {{"orlume", orlume()}, 0, false}};
    for (const auto& c : cas) {
        start(c.r.regles);
        type(U"27");
        enter(); // Bravo: one point, the arrows shown
        v().nbReussites = 4;
        app->keyDown(0, 27);
        EXPECT_EQ(app->active()->name(), U"accueil") << c.r.nom;
        EXPECT_EQ(v().nbReussites.value(), c.scoreApres) << c.r.nom;
        EXPECT_EQ(app->find(U"exo") == nullptr, c.decharge) << c.r.nom;
    }
}

TEST_F(Template, TenPointsEndTheLevelWhenTheNextQuestionIsAsked) {
    for (const Regles& r : {Regles{"bostnik", bostnik()}, Regles{"zintor", zintor()}}) {
        start(r.regles);
        v().nbReussites = 9;
        type(U"27");
        enter();
        EXPECT_EQ(app->active()->name(), U"exo") << r.nom;
        app->keyDown(key::Right, 0);
        EXPECT_EQ(app->active()->name(), r.regles.finNiveau.montre) << r.nom;
    }
}

TEST_F(Template, RandomPlayFindsNoFaultOnAPlayedQuestion) {
    start(bostnik());
    type(U"3x9");
    enter();
    type(U"27");
    enter();
    EXPECT_TRUE(app->fautes().empty());
    v().reponse = Text(39, U'1');
    v().nbReussites = 11;
    EXPECT_EQ(app->fautes().size(), 2u);
}

// The keyboard cycle: which screens N keys open, the home shown again after each.
class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHead& v, std::vector<EntreeCycle> entrees, OrdreCycle o)
        : EcranAccueil(app, U"accueil", v, U"Aurevoir") {
        cycle = std::move(entrees);
        ordre = o;
    }
};

class Ecran : public Form {
  public:
    Ecran(App& app, Text nom, std::function<void()>& f) : Form(app, std::move(nom)), f_(f) {}
    void Form_Activate() override {
        if (f_) f_();
    }

  private:
    std::function<void()>& f_;
};

class Cycle : public ProgrammeLignes {
  public:
    Cycle(std::vector<EntreeCycle> e, OrdreCycle o) : entrees(std::move(e)), ordre(o) {}
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override {
        app.registerScreen(
            U"accueil", [this](App& a) { return std::make_unique<Accueil>(a, v, entrees, ordre); });
        for (const char32_t* n : {U"a", U"b", U"c", U"d", U"e"})
            app.registerScreen(
                n, [this, n](App& a) { return std::make_unique<Ecran>(a, n, surActivation); });
    }
    std::function<void()> surActivation;
    int vu = -1;
    std::vector<EntreeCycle> entrees;
    OrdreCycle ordre;
};

TEST(HomeCycle, KeysOpenTheEntriesInTurnAndWrapAfterTheLast) {
    const EntreeCycle a{U"a"}, b{U"b"}, c{U"c"}, d{U"d"}, e{U"e"}, fin = EntreeCycle::fin();
    const struct {
        const char* quoi;
        std::vector<EntreeCycle> entrees;
        int touches;
        std::string ouverts; // one letter per key; "." for the end of the program
    } cas[] = {
        {"four, show then advance", {a, b, c, d}, 6, "abcdab"},
        {"five entries: the fifth opens", {a, b, c, d, e}, 6, "abcdea"},
        {"three entries wrap at 4", {a, b, c}, 4, "abca"},
        {"an end entry ends the program", {a, b, c, fin}, 4, "abc."},
    };
    for (const auto& k : cas) {
        App app{std::make_unique<FakeClock>(), 1, true};
        Cycle prog(k.entrees, OrdreCycle::MontreEtAvance);
        app.start(prog);
        std::string ouverts;
        for (int i = 0; i < k.touches && !app.ended(); ++i) {
            app.keyDown(key::Right, 0);
            ouverts += app.ended() ? "." : toUtf8(app.active()->name());
            if (!app.ended()) app.dispatch([&] { app.show(U"accueil"); });
        }
        EXPECT_EQ(ouverts, k.ouverts) << k.quoi;
    }
}

TEST(HomeCycle, TheOrderSaysWhichIndexTheOpenedScreenFinds) {
    const struct {
        OrdreCycle ordre;
        int vu; // etapeCourante when the opened screen became active
    } cas[] = {{OrdreCycle::MontreEtAvance, 1}, {OrdreCycle::AvanceEtMontre, 2}};
    for (const auto& c : cas) {
        App app{std::make_unique<FakeClock>(), 1, true};
        Cycle prog({{U"a"}, {U"b"}}, c.ordre);
        prog.surActivation = [&] { prog.vu = prog.v.etapeCourante; };
        app.start(prog);
        app.keyDown(key::Right, 0);
        EXPECT_EQ(app.active()->name(), U"a");
        EXPECT_EQ(prog.vu, c.vu);
        EXPECT_EQ(prog.v.etapeCourante.value(), 2);
    }
}

} // namespace
