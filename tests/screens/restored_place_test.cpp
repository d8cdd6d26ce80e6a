// Where a maximised framed screen goes when the pupil restores it: inside the free area of
// the screen with its frame, its title bar and its close box.
#include <gtest/gtest.h>

#include <string>

#include "drawing/app.h"
#include "drawing/window.h"
#include "tools/player.h"

namespace {

struct Cas {
    const char* programme;
    const char* ecran;
    QRect libre; // the screen's free area
    double echelle;
    QRect attendu; // the inside; empty: anywhere inside the free area
};

const double kPetit = 1024.0 / 1366;

const Cas kCas[] = {
    // Its own place: 1215, 1950 twips, 14175 x 8535, frame included.
    {"zintor", "lignes", QRect(0, 0, 1366, 768), 1.0, QRect(85, 166, 937, 529)},
    // Scaled like the screen; pulled back inside where the scaled place would run off it.
    {"zintor", "lignes", QRect(0, 0, 1024, 768), kPetit, QRect()},
    {"zintor", "lignes", QRect(0, 0, 800, 500), 800.0 / 1366, QRect()},
    // No place of its own.
    {"bostnik", "lignes2", QRect(0, 0, 1366, 768), 1.0, QRect()},
    {"bostnik", "lignes2", QRect(0, 0, 1024, 728), kPetit, QRect()},
    {"skovane", "Addition1", QRect(0, 40, 1024, 728), kPetit, QRect()},
};

TEST(RestoredPlace, AFramedScreenRestoredKeepsItsFrameOnTheScreen) {
    for (const Cas& c : kCas) {
        SCOPED_TRACE(std::string(c.programme) + " " + c.ecran + " at " +
                     std::to_string(c.libre.width()) + "x" + std::to_string(c.libre.height()));
        Player p(c.programme, 1);
        App& app = p.app();
        const Text nom = fromUtf8(c.ecran);
        app.dispatch([&] { app.show(nom); });
        const Form* f = app.find(nom);
        ASSERT_NE(f, nullptr);
        const QRect dedans = restoredGeometry(*f, c.libre, c.echelle);
        if (!c.attendu.isNull()) {
            EXPECT_EQ(dedans, c.attendu);
        }
        // The frame around it: the borders, and the title bar above.
        const FrameSize cadre = frameOf(*f);
        ASSERT_GT(cadre.height, 0);
        const QRect avecCadre = dedans.adjusted(-4, -36, 4, 4);
        EXPECT_TRUE(c.libre.contains(avecCadre))
            << "frame at " << avecCadre.x() << "," << avecCadre.y() << " " << avecCadre.width()
            << "x" << avecCadre.height();
        // Not shrunk to nothing: a quarter of the free area at least.
        EXPECT_GE(dedans.width(), c.libre.width() / 2);
        EXPECT_GE(dedans.height(), c.libre.height() / 2);
        EXPECT_LT(dedans.width(), c.libre.width());
    }
}

} // namespace
