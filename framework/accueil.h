// The home-screen pattern: level buttons, "Quitter", Esc to the goodbye screen, and the
// keyboard cycle through the levels, given as data.
#pragma once

#include <initializer_list>
#include <vector>

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/variables.h"

// One entry of the keyboard cycle: a screen to show, or the end of the program.
struct EntreeCycle {
    Text ecran; // empty: ends the program at once
    static EntreeCycle fin() { return {}; }
};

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
};

// A label of a home, in dark blue Arial bold, 375 twips high.
struct EtiquetteAccueil {
    const char32_t* nom;
    const char32_t* caption;
    double l, t, w;
    double taille;
    bool centre = false;
};

class EcranAccueil : public Form {
  public:
    // index: the variable of the keyboard cycle (null: no cycle).
    EcranAccueil(App& app, Text name, Int16* index);
    // A home of the line programs: its cycle runs on etapeCourante and its Load is
    // chargementAccueil, after unloading FIN when dechargeFin.
    EcranAccueil(App& app, Text name, VariablesHead& v, bool dechargeFin = false);

    virtual void Commande5_Click(); // "Quitter": the goodbye screen over this one
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    // Opens the entry of the cycle's index and advances it, wrapping after the last entry.
    virtual void choisitNiveau();

    Label& titre;

  protected:
    // Adds the controls in the order given (their order is the tab order).
    void ajoute(std::initializer_list<BoutonAccueil> boutons);
    void ajoute(std::initializer_list<EtiquetteAccueil> etiquettes);

    // Entries opened at index 1, 2, 3, ...
    std::vector<EntreeCycle> cycle;
    OrdreCycle ordre = OrdreCycle::MontreEtAvance;

  private:
    void ouvre(int i);

    Int16* index_;
    VariablesHead* v_ = nullptr;
    bool dechargeFin_ = false;
};

// The goodbye screen: its arrow ends the program. A tool window, or with pleinEcran the full
// white borderless screen of the later programs.
class Aurevoir : public Form {
  public:
    explicit Aurevoir(App& app, bool pleinEcran = false);
    Label& Label2;
    Image& fleche;
    Label& mail;
    PictureBox& Picture1;
};
