// The end screen's options as data, on a throw-away program driven through the player: the
// arrow's exit apart from the keys', any key down as the keys' exit, the score reset at Load
// or at every Activate, the window style.
#include <gtest/gtest.h>

#include <memory>

#include "framework/fin_niveau.h"
#include "framework/programme_bloc.h"
#include "tools/player.h"

namespace {

class Vide : public Form {
  public:
    using Form::Form;
};

class Essai : public ProgrammeLignes {
  public:
    explicit Essai(ReglesFin r) : regles(std::move(r)) {}
    Text startup() const override { return U"depart"; }
    void registerScreens(App& app) override {
        enregistreFins(app, v.nbReussites, {{U"FIN", regles, kFinLignes}});
        for (const char32_t* n : {U"depart", U"accueil", U"intro"})
            app.registerScreen(n, [n](App& a) { return std::make_unique<Vide>(a, n); });
    }
    ReglesFin regles;
};

// The arrow and Right take the arrow's exit (score 0, home); Enter and Esc the keys' (intro).
ReglesFin deuxSorties() {
    ReglesFin r;
    r.texte = kTexteFinNiveau;
    r.fleche = {true, U"", U"accueil"};
    r.touches = {false, U"FIN", U"intro"};
    return r;
}

ReglesFin toutesTouches() {
    ReglesFin r = deuxSorties();
    r.clavier = ClavierFin::ToutesTouches;
    r.remiseAChaqueTouche = true;
    return r;
}

ReglesFin remise(RemiseFin quand) {
    ReglesFin r = deuxSorties();
    r.remise = quand;
    return r;
}

ReglesFin outilTitre() {
    ReglesFin r = finNiveauAlgebre(U"", U"accueil");
    r.felicitations = false;
    r.style = WindowStyle::ToolWindowTitled;
    return r;
}

TEST(FinOptions, ExitsKeysResetsAndStyleAsData) {
    const struct {
        const char* quoi;
        ReglesFin regles;
        const char* ligne; // empty: none
        const char* ecran;
        int score;
        bool finCharge = true; // FIN still loaded afterwards
    } cas[] = {
        {"the arrow", deuxSorties(), "click flèche", "accueil", 0},
        {"Right is the arrow", deuxSorties(), "key Right", "accueil", 0},
        {"Enter takes the keys' exit", deuxSorties(), "key Enter", "intro", 5, false},
        {"Esc takes the keys' exit", deuxSorties(), "key Esc", "intro", 5, false},
        {"another key does nothing", deuxSorties(), "key a", "FIN", 5},
        {"any key down: a letter", toutesTouches(), "key a", "intro", 5, false},
        {"any key down: Right too", toutesTouches(), "key Right", "intro", 5, false},
        {"any key down: the arrow stays the arrow", toutesTouches(), "click flèche", "accueil", 0},
        {"no reset", remise(RemiseFin::Aucune), "", "FIN", 5},
        {"reset at Load only", remise(RemiseFin::Chargement), "", "FIN", 5},
        {"reset at every Activate", remise(RemiseFin::Activation), "", "FIN", 0},
        {"titled tool window", outilTitre(), "key Enter", "accueil", 5},
    };
    for (const auto& k : cas) {
        auto prog = std::make_unique<Essai>(k.regles);
        Essai& essai = *prog;
        Player p(std::move(prog), 1);
        App& app = p.app();
        // FIN shown, left and shown again while still loaded, the score 5 each time.
        for (int fois = 0; fois < 2; ++fois) {
            app.dispatch([&] { app.show(U"depart"); });
            essai.v.nbReussites = 5;
            app.dispatch([&] { app.show(U"FIN"); });
        }
        const Form* fin = app.find(U"FIN");
        ASSERT_NE(fin, nullptr) << k.quoi;
        EXPECT_EQ(fin->style, k.regles.style) << k.quoi;
        EXPECT_EQ(fin->caption, U"FIN") << k.quoi;
        if (*k.ligne) p.script(k.ligne);
        EXPECT_EQ(toUtf8(app.active()->name()), k.ecran) << k.quoi;
        EXPECT_EQ(essai.v.nbReussites.value(), k.score) << k.quoi;
        p.script("wait 0");
        EXPECT_EQ(app.find(U"FIN") != nullptr, k.finCharge) << k.quoi;
    }
}

} // namespace
