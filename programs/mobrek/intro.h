// Mobrek's rules screen: the texts and two pictures of the game; flèche starts a game,
// arret says goodbye. No key does anything.
#pragma once

#include "drawing/app.h"
#include "drawing/form.h"
#include "framework/ecrans_vises.h"

namespace mobrek {

class Intro : public Form, public EcransVises {
  public:
    explicit Intro(App& app);

    void fleche_Click();
    void arret_Click();
    // Closed by its window: the goodbye screen, as the stop arrow goes.
    void closeBox() override { arret_Click(); }
    void ecransVises(std::vector<Text>& noms) const override;

    PictureBox& Picture2;
    PictureBox& Picture1;
    Image& arret;
    Image& fleche;
};

} // namespace mobrek
