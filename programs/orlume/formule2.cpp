#include "programs/orlume/formule2.h"

#include "drawing/pictures.h"

namespace orlume {

namespace {

const Picture kParabole = "orlume-parabole";

// The decorative picture beside the calculation: axes and a parabola.
void enregistreParabole() {
    if (imageConnue(kParabole)) return;
    enregistreImage(kParabole, 105, 353, [](Form& f) {
        const Rgb gris = paletteColor(8), bleu = paletteColor(1);
        f.line(52, 20, 52, 340, gris);
        f.line(5, 300, 100, 300, gris);
        double px = 0, py = 0;
        for (int x = 6; x <= 98; ++x) {
            const double u = (x - 52) / 46.0, y = 300 - 270 * u * u;
            if (x > 6) f.line(px, py, x, y, bleu);
            px = x;
            py = y;
        }
    });
}

} // namespace

Formule2::Formule2(App& app, LineVariables& v)
    : EcranFormule(app, U"formule2", v, questionSecondDegre, true),
      Picture1(add<PictureBox>(U"Picture1")) {
    enregistreParabole();
    Picture1.setTwips(11400, 1080, 1575, 5295);
    Picture1.picture = kParabole;
}

} // namespace orlume
