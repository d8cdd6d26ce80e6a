// What Kestrum's three exercise screens share: the on-screen keypad and the keyboard, the
// entry rules of the answer, and the failure and success blinks with their follow-on.
#pragma once

#include <array>

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/ecrans_vises.h"

namespace kestrum {

// Where a screen puts its keypad and its pictures, in points.
struct DispositionClavier {
    double x0, y0;                   // key "0"
    std::array<double, 5> rang2;     // keys "5" to "9" below the first row
    double rangBas;                  // "Effacer" and "Valider" below the first row
    double reussiteX, reussiteY;     // image_reussite
    double echecX, echecY;           // image_echec
    const char32_t* nomCalculatrice; // the label above the keys
};

class EcranClavier : public Form, public EcransVises {
  public:
    EcranClavier(App& app, Text name, const DispositionClavier& d);

    // The keypad: digit keys by their digit, "Effacer", "Valider".
    void Touche_Click(int chiffre);
    void Touche_Effacer_Click();
    void Touche_Valider_Click();
    void Form_KeyPress(char32_t c) override;
    // Closed by its window: home as the "Accueil" link goes, the closed screen unloaded.
    void closeBox() override { app().show(U"Accueil"); }
    void Timer2_Timer();
    void Timer3_Timer();

    void visitVariables(const VarVisitor& visit) override;
    void verifieInvariants(std::vector<std::string>& fautes) const override;

    Text reponse, touche, calcul;
    float max = 2, validation = 1, bonnereponse = 0, a = 0, b = 0, choix = 1;
    float clignotement = 1000, clignotement2 = 1000;

    std::array<Button*, 10> Touche{};
    Button& Touche_Effacer;
    Button& Touche_Valider;
    Shape& Shape1;
    Label& calculatrice;
    PictureBox& image_reussite;
    PictureBox& image_echec;
    Timer& Timer2;
    Timer& Timer3;

  protected:
    // The redraw after an accepted key: appends touche to reponse and shows the answer.
    virtual void redessine() = 0;
    virtual void verifieReponse() = 0;
    // Tick 131 of the failure and of the success blink.
    virtual void suiteEchec() = 0;
    virtual void suiteReussite() = 0;
    // A first "0" is taken (the answer is 0).
    virtual bool zeroEnTete() const { return false; }

    void clignoteEchec() { clignotement = 0; }
    void clignoteReussite();
    // A key press gives Touche_Valider the focus and an unchanged line is redrawn.
    bool clavierVersValider = true;

  private:
    // Takes a digit, '\b' or '\n' (validation); false when nothing changed.
    bool entre(char32_t c);
};

// The home link at the bottom left of a level, in points: its picture and its "Accueil" label,
// both leading home and unloading the level.
struct LienImage {
    PictureBox& image;
    Label& etiquette;
};
LienImage ajouteLien(Form& f, const char32_t* image, const char32_t* etiquette,
                     const char32_t* texte, const Picture& picture, double x, double y,
                     const Text& vers);

} // namespace kestrum
