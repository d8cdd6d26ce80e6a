// Level 1, "Aller-Retour": the car counts along the number line by the chosen number, out to
// graduation 10 and back to 0. Its own controls are placed in pixels.
#pragma once

#include <array>

#include "programs/kestrum/clavier.h"

namespace kestrum {

class Suites : public EcranClavier {
  public:
    explicit Suites(App& app);

    void Form_Load() override;
    void avanceEtape();
    void Timer4_Timer();
    void saisitReponse();
    void verifieReponse() override;
    void signaleErreur();
    void Recommencer_Click();
    void Retour_Click();

    void visitVariables(const VarVisitor& visit) override;
    void verifieInvariants(std::vector<std::string>& fautes) const override;
    std::vector<std::string> lignesReponseJuste() const override;
    void ecransVises(std::vector<Text>& noms) const override;

    float numero = 0, pas = 0, sens = 1, voiture = 0;

    Label& Titre;
    Label& Consignes;
    Shape& Shape2;
    std::array<Label*, 11> etape{};
    PictureBox& Picture1;
    Shape& Shape3;
    Label& Nombre;
    Button& Recommencer;
    Button& Retour;
    Timer& Timer4;

  protected:
    void redessine() override { saisitReponse(); }
    void suiteEchec() override;
    void suiteReussite() override;
    bool zeroEnTete() const override { return numero == 0; }

  private:
    Label& graduation(float k) { return *etape[static_cast<std::size_t>(k)]; }
    void placeVoiture(double gauchePixels);
};

} // namespace kestrum
