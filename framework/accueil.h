// The home-screen pattern: level buttons, "Quitter", Esc to the goodbye screen, and the
// keyboard cycle through the levels.
#pragma once

#include <vector>

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/variables.h"

class EcranAccueil : public Form {
  public:
    EcranAccueil(App& app, Text name, VariablesHead& v);

    virtual void Commande5_Click(); // "Quitter": the goodbye screen over this one
    void Form_KeyDown(int keyCode) override;
    void Form_KeyPress(char32_t c) override;
    void Form_Load() override;
    // Shows the screen of etapeCourante, then advances it (from 5 back to 1).
    virtual void choisitNiveau();

    Label& titre;

  protected:
    // Screens the keyboard cycle opens at etapeCourante 1, 2, 3, ...
    std::vector<Text> cycle;
    VariablesHead& v;
};

// The goodbye screen: its arrow ends the program.
class Aurevoir : public Form {
  public:
    Aurevoir(App& app);
    Label& Label2;
    Image& fleche;
    Label& mail;
    PictureBox& Picture1;
};
