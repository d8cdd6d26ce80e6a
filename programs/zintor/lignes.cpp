#include "programs/zintor/lignes.h"

#include "programs/zintor/generateur.h"

namespace zintor {

namespace {
// Squares are typed and make a step of their own; leaving costs the score of the level,
// and its end shows FIN over this screen.
ReglesExercice reglesEcran() {
    ReglesExercice r;
    r.aides = {U"je calcule d'abord les opérations entre parenthèses",
               U"je calcule d'abord les puissances", U"je calcule d'abord les multiplications",
               U"je termine le calcul"};
    r.carres = true;
    r.passeLesPuissances = false;
    r.arret = {true, U"", U"accueil"};
    r.echap = {true, U"lignes", U"accueil"};
    r.finNiveau = {false, U"", U"FIN"};
    return r;
}
} // namespace

Lignes::Lignes(App& app, LineVariables& v)
    : EcranCalcul(app, U"lignes", v, genereQuestionCarres, reglesEcran()),
      Picture1(add<PictureBox>(U"Picture1")) {
    titre.setTwips(2160, 240, 5295, 495);
    arret.setTwips(120, 6600, 480, 480);
    fleche.setTwips(9000, 6600, 480, 480);
    Picture1.setTwips(11880, 1200, 1575, 5175);
}

} // namespace zintor
