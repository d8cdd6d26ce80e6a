#include "programs/hepsin/controles.h"

namespace hepsin {

void placeFleche(Image& i, const Picture& image, double left, double top) {
    i.picture = image;
    i.left = left;
    i.top = top;
    i.width = 24;
    i.height = 24;
}

} // namespace hepsin
