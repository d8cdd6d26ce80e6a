// The home-screen pattern: level buttons, "Quitter", Esc to the goodbye screen, and the
// keyboard cycle through the levels, given as data.
#pragma once

#include <initializer_list>
#include <vector>

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/ecrans_vises.h"
#include "framework/variables.h"

// One entry of the keyboard cycle: a screen to show, or the end of the program.
struct EntreeCycle {
    Text ecran; // empty: ends the program at once
    // The index is left as the opened screen set it instead of advancing after it.
    bool gardeIndex = false;
    static EntreeCycle fin() { return {}; }
};

// What Esc does on a home screen.
enum class EchapAccueil { Aurevoir, FinProgramme, Rien };

enum class OrdreCycle {
    MontreEtAvance, // show the entry, then advance the index
    AvanceEtMontre, // advance the index, then show the entry read before
};

// The home Load of the line programs: key preview, nbReussites, nbEssais and nbSansFaute 0,
// etapeCourante 1. Unloads nothing.
void chargementAccueil(VariablesHead& v);

// A button of a home, in Times New Roman 18 bold: its name, caption, twips and the screen it
// opens.
struct BoutonAccueil {
    const char32_t* nom;
    const char32_t* caption;
    double l, t, w;
    const char32_t* ouvre;
    const char32_t* bulle = U"";
    double h = 615;
    // A menu: the variable set to valeur before the screen opens (null: none).
    Int16* variable = nullptr;
    int valeur = 0;
};

// A label of a home, in dark blue Arial bold, 375 twips high.
struct EtiquetteAccueil {
    const char32_t* nom;
    const char32_t* caption;
    double l, t, w;
    double taille;
    bool centre = false;
};

class EcranAccueil : public Form, public EcransVises {
  public:
    // index: the variable of the keyboard cycle (null: no cycle); aurevoir: the goodbye
    // screen's name.
    EcranAccueil(App& app, Text name, Int16* index, Text aurevoir);
    // A home of the line programs: its cycle runs on etapeCourante and its Load is
    // chargementAccueil, after unloading dechargeAuChargement (empty: nothing).
    EcranAccueil(App& app, Text name, VariablesHead& v, Text aurevoir,
                 Text dechargeAuChargement = {});

    virtual void Commande5_Click(); // "Quitter": the goodbye screen over this one
    // Closed by its window: the way "Quitter" goes.
    void closeBox() override { Commande5_Click(); }
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    // Opens the entry of the cycle's index and advances it, wrapping after the last entry; a
    // value outside the entries opens nothing and arms the cycle at 1.
    virtual void choisitNiveau();

    Label& titre;

    void ecransVises(std::vector<Text>& noms) const override;

  protected:
    // Adds the controls in the order given (their order is the tab order).
    void ajoute(std::initializer_list<BoutonAccueil> boutons);
    void ajoute(std::initializer_list<EtiquetteAccueil> etiquettes);

    // Entries opened at index 1, 2, 3, ...
    std::vector<EntreeCycle> cycle;
    OrdreCycle ordre = OrdreCycle::MontreEtAvance;
    EchapAccueil echap = EchapAccueil::Aurevoir;

  private:
    // Opens entry i (none out of range); whether it keeps the index.
    bool ouvre(int i);

    Int16* index_;
    Text aurevoir_;
    VariablesHead* v_ = nullptr;
    Text dechargeAuChargement_;
    std::vector<Text> boutons_; // the screens the buttons open
};

// The names of the goodbye screen and its controls, where a program names them apart.
struct NomsAurevoir {
    Text ecran = U"Aurevoir";
    Text auRevoir = U"Label2", contact = U"mail", image = U"Picture1";
};

// The goodbye screen: its arrow ends the program. The full white borderless screen, or the
// tool window of the first programs.
class Aurevoir : public Form {
  public:
    explicit Aurevoir(App& app, bool pleinEcran = true, const NomsAurevoir& noms = {});
    static std::unique_ptr<Aurevoir> fenetreOutil(App& app) {
        return std::make_unique<Aurevoir>(app, false);
    }
    // Closed by its window: the program ends, as at its arrow.
    void closeBox() override { app().end(); }
    Label& Label2;
    Image& fleche;
    Label& mail;
    PictureBox& Picture1;
};
