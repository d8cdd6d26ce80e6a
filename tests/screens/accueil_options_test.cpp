// The home screen's options as data, on a throw-away program driven through the player: the
// cycle's order and wrap, an entry that keeps the index its screen set, Esc, and a button that
// sets a variable before it opens its screen.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <memory>

#include "framework/accueil.h"
#include "framework/programme_bloc.h"
#include "tools/player.h"

namespace {

struct Options {
    std::vector<EntreeCycle> cycle;
    OrdreCycle ordre = OrdreCycle::MontreEtAvance;
    EchapAccueil echap = EchapAccueil::Aurevoir;
};

class Essai;

// An empty screen: at Load it notes nbEssais and, on "b", sets the cycle's index to 3.
class Vide : public Form {
  public:
    Vide(App& app, Text nom, Essai& p) : Form(app, std::move(nom)), p_(p) {}
    void Form_Load() override;

  private:
    Essai& p_;
};

class Accueil : public EcranAccueil {
  public:
    Accueil(App& app, VariablesHead& v, const Options& o)
        : EcranAccueil(app, U"accueil", v, U"Aurevoir") {
        cycle = o.cycle;
        ordre = o.ordre;
        echap = o.echap;
        ajoute({{U"Commande1", U"b", 2880, 1800, 3015, U"b", U"", 615, &v.nbEssais, 3}});
    }
};

class Essai : public ProgrammeLignes {
  public:
    explicit Essai(Options o) : options(std::move(o)) {}
    Text startup() const override { return U"accueil"; }
    void registerScreens(App& app) override {
        app.registerScreen(U"accueil",
                           [this](App& a) { return std::make_unique<Accueil>(a, v, options); });
        app.registerScreen(U"Aurevoir", [](App& a) { return std::make_unique<Aurevoir>(a); });
        for (const char32_t* n : {U"a", U"b", U"c", U"d", U"e"})
            app.registerScreen(n,
                               [this, n](App& a) { return std::make_unique<Vide>(a, n, *this); });
    }
    Options options;
    int vu = -1; // nbEssais at the last Load of an empty screen
};

void Vide::Form_Load() {
    p_.vu = p_.v.nbEssais;
    if (name() == U"b") p_.v.etapeCourante = 3;
}

TEST(AccueilOptions, CycleWrapEscAndButtonsAsData) {
    const EntreeCycle a{U"a"}, b{U"b"}, c{U"c"}, d{U"d"}, e{U"e"}, bGarde{U"b", true};
    const std::vector<EntreeCycle> cinq{a, b, c, d, e};
    const struct {
        const char* quoi;
        Options o;
        int index; // the cycle's index before the first line
        std::vector<const char*> lignes;
        const char* montres; // the screen after each line ("." ended), home shown again
        int indexFin;
        int vu = -1;
    } cas[] = {
        {"6 becomes 1", {cinq}, 5, {"key Right", "key Right"}, "e a", 2},
        {"past the entries: nothing, and the cycle is armed at 1",
         {cinq},
         7,
         {"key Right", "key Right"},
         "accueil a",
         2},
        {"below the entries: nothing, and the cycle is armed at 1",
         {cinq},
         -3,
         {"key Right", "key Right"},
         "accueil a",
         2},
        {"the same wrap when the index advances first",
         {cinq, OrdreCycle::AvanceEtMontre},
         9,
         {"key Right", "key Right"},
         "accueil a",
         2},
        // b's Load writes 3 after the advance: the next key finds the cycle past its entries.
        {"advance first, wrap beyond the entries",
         {{a, b}, OrdreCycle::AvanceEtMontre},
         0,
         {"key Right", "key Right", "key Right", "key Right", "key Right"},
         "accueil a b accueil a",
         2},
        {"an entry keeps the index its screen set",
         {{a, bGarde, c}},
         2,
         {"key Right", "key x"},
         "b c",
         1},
        {"the same entry advancing after its screen",
         {{a, b, c}},
         2,
         {"key Right", "key x"},
         "b a",
         2},
        {"Esc: goodbye", {cinq}, 1, {"key Esc"}, "Aurevoir", 1},
        {"Esc: end of the program",
         {cinq, OrdreCycle::MontreEtAvance, EchapAccueil::FinProgramme},
         1,
         {"key Esc"},
         ".",
         1},
        {"Esc: nothing, the cycle untouched",
         {cinq, OrdreCycle::MontreEtAvance, EchapAccueil::Rien},
         1,
         {"key Esc", "key Right"},
         "accueil a",
         2},
        {"a button sets its variable, then opens", {cinq}, 1, {"click Commande1"}, "b", 3, 3},
    };
    for (const auto& k : cas) {
        auto prog = std::make_unique<Essai>(k.o);
        Essai& essai = *prog;
        Player p(std::move(prog), 1);
        essai.v.etapeCourante = k.index;
        std::string montres;
        for (const char* ligne : k.lignes) {
            p.script(ligne);
            if (!montres.empty()) montres += ' ';
            montres += p.app().ended() ? "." : toUtf8(p.app().active()->name());
            if (!p.app().ended()) p.app().dispatch([&] { p.app().show(U"accueil"); });
        }
        EXPECT_EQ(montres, k.montres) << k.quoi;
        EXPECT_EQ(essai.v.etapeCourante.value(), k.indexFin) << k.quoi;
        if (k.vu >= 0) {
            EXPECT_EQ(essai.vu, k.vu) << k.quoi;
        }
    }
}

} // namespace
