#include "programs/gorwin/images.h"

#include "drawing/form.h"
#include "drawing/pictures.h"

namespace gorwin {

void enregistreImages() {
    if (imageConnue(kLoupe)) return;
    // A lens with its handle, 43.5 x 42.75 points.
    enregistreImage(kLoupe, 58, 57, [](Form& f) {
        f.setDrawWidth(4);
        f.line(37, 36, 54, 53, paletteColor(6));
        f.setFillStyle(FillStyle::Solid);
        f.setFillColorIndex(11);
        f.setDrawWidth(3);
        f.circle(23, 22, 17, paletteColor(0));
    });
    // A yellow coin on the box's cyan, about 22 points wide.
    enregistreImage(kJeton, 30, 30, [](Form& f) {
        f.setFillStyle(FillStyle::Solid);
        f.setFillColorIndex(14);
        f.setDrawWidth(2);
        f.circle(15, 15, 12, paletteColor(6));
    });
}

} // namespace gorwin
