// The end-of-level screen: "Félicitations", then back to the home screen on the arrow,
// Right arrow, Enter or Esc. Variant A (FIN) sets the score back to 0, variant B (FIN1,
// FIN2, FIN3) leaves it.
#pragma once

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/clamped.h"

struct DispositionFin {
    double texteL, texteT, texteW, texteH;
    double etiqL, etiqT, etiqW, etiqH;
    double flecheL, flecheT;
};

class EcranFin : public Form {
  public:
    enum class Variante { A, B };
    // score: the program's score variable; accueil: the home screen's name.
    EcranFin(App& app, Text name, Variante variante, Text texte, const DispositionFin& d,
             Int16& score, Text accueil, bool avecLoad = true);

    void fleche_Click();
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;

    Label& texte2;
    Label& Etiquette1;
    Image& fleche;

  private:
    Variante variante_;
    Int16& score_;
    Text accueil_;
    bool avecLoad_;
};

// The text of variant A's FIN, trailing blank included.
inline constexpr char32_t kTexteFinNiveau[] = U"Tu as passé ce niveau avec succés ";

// The layouts of the end screens, in twips.
inline constexpr DispositionFin kFinLignes{6960, 1800, 3975, 1935, 7320,
                                           2640, 3495, 975,  8760, 6360};
inline constexpr DispositionFin kFinReduction{7080, 2160, 3975, 1935, 7440,
                                              2880, 3495, 975,  9000, 6360};
inline constexpr DispositionFin kFin12{6600, 1560, 3975, 1935, 6720, 2400, 3735, 975, 8640, 6360};
inline constexpr DispositionFin kFin3{6600, 1800, 3975, 1935, 6720, 2640, 3735, 975, 8640, 6360};
