// The end-of-level screen: "Félicitations", then back to the program on the arrow or the keys.
// What the screens of the programs vary is a rules value: the labels, the window, which keys
// lead where and when the score goes back to 0.
#pragma once

#include <initializer_list>

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/clamped.h"
#include "framework/ecrans_vises.h"
#include "framework/sortie.h"

struct DispositionFin {
    double texteL, texteT, texteW, texteH;
    double etiqL, etiqT, etiqW, etiqH;
    double flecheL, flecheT;
};

// The keys of an end screen.
enum class ClavierFin {
    FlecheEntreeEchap, // Right arrow as the arrow; Enter and Esc (key press) take the keys' exit
    ToutesTouches,     // any key down takes the keys' exit; key presses do nothing
};

// When the score goes back to 0 besides the exits.
enum class RemiseFin {
    Aucune,
    Chargement, // when the screen is loaded
    Activation, // each time it is shown (a screen that stays loaded)
};

struct ReglesFin {
    Text texte;                // Etiquette1's caption; empty: no such label
    bool felicitations = true; // the label texte2 "Félicitations"
    WindowStyle style = WindowStyle::FullScreen;
    Sortie fleche;  // the click on the arrow
    Sortie touches; // the keys
    ClavierFin clavier = ClavierFin::FlecheEntreeEchap;
    // Every key press sets the score to 0, whether it leaves or not.
    bool remiseAChaqueTouche = false;
    RemiseFin remise = RemiseFin::Aucune;
};

// The end screen FIN of the line programs: the score 0 at Load and at every key, home on the
// arrow and the keys.
ReglesFin finRemiseAZero(const Text& accueil, bool chargement = true);
// An end screen of the algebra levels: home on the arrow and the keys, the score left alone.
ReglesFin finNiveauAlgebre(const Text& texte, const Text& accueil);

class EcranFin : public Form, public EcransVises {
  public:
    // score: the program's score variable.
    EcranFin(App& app, Text name, ReglesFin regles, const DispositionFin& d, Int16& score);

    void fleche_Click();
    void Form_Activate() override;
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    // Closed by its window: the keys' exit, with the score as Esc leaves it.
    void closeBox() override;
    void ecransVises(std::vector<Text>& noms) const override;

    Label* const texte2;     // null: none
    Label* const Etiquette1; // null: none
    Image& fleche;

  private:
    ReglesFin regles_;
    Int16& score_;
};

// One end screen to register: its name, rules and layout.
struct FinAEnregistrer {
    const char32_t* nom;
    ReglesFin regles;
    const DispositionFin& d;
};
void enregistreFins(App& app, Int16& score, std::initializer_list<FinAEnregistrer> fins);
// FIN1, FIN2 and FIN3 of the algebra levels, each back to `accueil`, in their layouts.
void enregistreFinsAlgebre(App& app, Int16& score, const Text& accueil, const DispositionFin& d1,
                           const DispositionFin& d2, const DispositionFin& d3);

// The text of the line programs' FIN, trailing blank included.
inline constexpr char32_t kTexteFinNiveau[] = U"Tu as passé ce niveau avec succés ";

// The layouts of the end screens, in twips.
inline constexpr DispositionFin kFinLignes{6960, 1800, 3975, 1935, 7320,
                                           2640, 3495, 975,  8760, 6360};
inline constexpr DispositionFin kFinReduction{7080, 2160, 3975, 1935, 7440,
                                              2880, 3495, 975,  9000, 6360};
inline constexpr DispositionFin kFin12{6600, 1560, 3975, 1935, 6720, 2400, 3735, 975, 8640, 6360};
inline constexpr DispositionFin kFin3{6600, 1800, 3975, 1935, 6720, 2640, 3735, 975, 8640, 6360};
