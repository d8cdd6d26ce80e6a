// The way back from a level to the home screen. A level screen unloads the home screen only
// when it loads; one shown again from under its end screen leaves the home loaded, so the home
// is then shown without its Load. Every way back (the stop arrow, Esc, the end of the level
// through its end screen, the window's close box) therefore starts the home over itself, as its
// Load does: score 0 and the keyboard cycle at level 1. A level's score or steps never reach the
// home or another level kept loaded.
#pragma once

#include "framework/accueil.h"

namespace nelbrath {

template <class Ecran> class RetourAccueil : public Ecran {
  public:
    using Ecran::Ecran;

    void arret_Click() override {
        chargementAccueil(this->v);
        Ecran::arret_Click();
    }
    void closeBox() override {
        Ecran::closeBox();
        chargementAccueil(this->v);
    }

  protected:
    void sortieEchap() override {
        chargementAccueil(this->v);
        Ecran::sortieEchap();
    }
    void sortieFinNiveau() override {
        chargementAccueil(this->v);
        Ecran::sortieFinNiveau();
    }
};

} // namespace nelbrath
