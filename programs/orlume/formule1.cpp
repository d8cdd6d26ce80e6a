#include "programs/orlume/formule1.h"

namespace orlume {

Formule1::Formule1(App& app, LineVariables& v)
    : EcranFormule(app, U"formule1", v, questionPremierDegre, false) {}

} // namespace orlume
