// Addition2 and Addition3: the sum written the short way, « - 4 + 7 = ?», the answer typed
// without brackets; the scale and the draw are the level's.
#pragma once

#include "programs/skovane/ecran_addition.h"

namespace skovane {

class SansParentheses : public EcranAddition {
  public:
    SansParentheses(App& app, Text name, AlgebraVariables& v, NiveauAddition niveau,
                    TirageCourt tirage);

  protected:
    Somme tireSomme() override;
    Text reponseDepart() const override { return {}; }
    EditorOutcome edite(char32_t touche) override { return saisieCourte(v.reponse, touche); }
    Text reponseVerifiee() const override { return reponseCourte(v.reponse); }
    Etiquette etiquettePremier() const override;
    Etiquette etiquetteSecond() const override;
    Text reponseTapee() const override { return reponseAttendue; }

  private:
    TirageCourt tirage_;
};

} // namespace skovane
