#include "programs/tuvasil/regles.h"

namespace tuvasil {

void reglesTuvasil(ReglesAlgebre& r) {
    r.titreQuestion = U"  Réduis  ";
    r.disposition.centreBulleX = 240;
    r.dechargeAuChargement = U"accueil";
    r.scoreChargement = 0;
    r.finNiveau = {false, U"", U"FIN"};
}

LargeurTexte largeurQuestion(Form& f) {
    return [&f](const Text& t) {
        f.setFont(U"Times new roman", 20);
        return f.textWidth(t);
    };
}

} // namespace tuvasil
