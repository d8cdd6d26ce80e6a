// What the training and record screens add to the keypad: the multiplication line, the
// "Demarrer" button, and the draws that mouse moves over the screen consume.
#pragma once

#include "programs/kestrum/clavier.h"
#include "programs/kestrum/questions.h"

namespace kestrum {

// Top of the links at the bottom of these framed screens: a maximised window loses the frame
// and the task bar, so the links stay higher than on the borderless counting screen.
inline constexpr double kHautLiens = 440;

class EcranMultiplication : public EcranClavier {
  public:
    // The question line and Demarrer at their places, in points.
    EcranMultiplication(App& app, Text name, const DispositionClavier& d, double questionX,
                        double questionY, double demarrerX, double demarrerY);

    void afficheQuestion();
    virtual void Demarrer_Click() = 0;
    // Every move over the surface draws one number and throws it away.
    void Form_MouseMove(double x, double y) override;

    void visitVariables(const VarVisitor& visit) override;
    std::vector<std::string> lignesReponseJuste() const override;
    void ecransVises(std::vector<Text>& noms) const override;

    float numero = 0, derniercalcul = 0;
    Text tirage;

    Label& Question;
    Button& Demarrer;

  protected:
    void redessine() override { afficheQuestion(); }
    // Opens the drawn question: validation 0, the product kept, the answer emptied, the line
    // drawn, Demarrer hidden.
    void poseQuestion(const QuestionTiree& q);
    // The line after a wrong answer.
    void montreReponseFausse();
};

} // namespace kestrum
