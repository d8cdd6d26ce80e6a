// Kestrum's home: the three levels as pictures and "Quitter"; no keys.
#pragma once

#include <array>

#include "drawing/form.h"
#include "framework/ecrans_vises.h"

namespace kestrum {

class Accueil : public Form, public EcransVises {
  public:
    explicit Accueil(App& app);

    void Picture1_Click();
    void Picture2_Click();
    void Picture3_Click();
    void Command1_Click();
    // Closed by its window: the goodbye screen, as "Quitter" goes.
    void closeBox() override { Command1_Click(); }

    void ecransVises(std::vector<Text>& noms) const override;

    Shape& Shape1;
    Label& Label1;
    std::array<PictureBox*, 3> Picture{};
    Button& Command1;

  private:
    void ouvreNiveau(const Text& ecran);
};

} // namespace kestrum
