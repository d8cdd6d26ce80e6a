// The screens drawn for a display larger or smaller than the layouts and at any desktop scale:
// the program still sees the layouts' window, and each screen looks as at 1366 x 768, only
// larger or smaller and drawn at the display's own density: underlines under their texts,
// pictures drawn afresh, not enlarged pixel by pixel.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "drawing/app.h"
#include "drawing/qt_internal.h"
#include "tests/support/comparaison_images.h"
#include "tools/player.h"

namespace {

// A display: its size in device-independent pixels and its device pixel ratio.
struct Ecran {
    const char* nom;
    int largeur, hauteur;
    double dpr;
};

const Ecran kLayouts{"1366 x 768", 1366, 768, 1.0};
const Ecran kEcrans[] = {
    {"1920 x 1080", 1920, 1080, 1.0},         {"2560 x 1440", 2560, 1440, 1.0},
    {"1024 x 768", 1024, 768, 1.0},           {"1920 x 1080 at 125 %", 1536, 864, 1.25},
    {"1920 x 1080 at 150 %", 1280, 720, 1.5}, {"2732 x 1536 at 200 %", 1366, 768, 2.0},
    {"1920 x 1080 at 140 %", 1371, 771, 1.4},
};

// A program run headless on a display, brought to one of its screens by `chemin`.
class Vue {
  public:
    Vue(const std::string& programme, const Ecran& e,
        const std::function<void(App&)>& chemin = nullptr)
        : program_(makeProgram(programme)) {
        app_ = std::make_unique<App>(std::make_unique<FakeClock>(), 7, true);
        app_->setScreenGeometry(e.largeur, e.hauteur, e.dpr);
        app_->start(*program_);
        if (chemin) chemin(*app_);
    }
    App& app() { return *app_; }
    const Form& ecran() const { return *app_->active(); }
    QImage image() const { return renderFormImage(ecran()).convertToFormat(QImage::Format_RGB32); }

  private:
    std::unique_ptr<Program> program_;
    std::unique_ptr<App> app_;
};

std::function<void(App&)> montre(const char32_t* ecran) {
    return [ecran](App& app) { app.dispatch([&] { app.show(ecran); }); };
}

struct Cas {
    const char* programme;
    const char32_t* ecran; // shown over the startup screen; null: the startup screen
};
// A home and an exercise screen of each kind.
const Cas kCas[] = {
    {"tuvasil", nullptr},        {"kestrum", nullptr},    {"bostnik", U"lignes2"},
    {"quillot", U"algebr11"},    {"zintor", U"lignes"},   {"skovane", U"Addition1"},
    {"gorwin", U"Gorwin"},       {"hepsin", U"PARTIE1"},  {"kestrum", U"entrainement"},
    {"mobrek", U"intro_Gobelu"}, {"fenmarq", U"Ecrire"},  {"wistan", U"Wistan"},
    {"pradvin", U"addition"},    {"jolbek1", U"Jolbek6"},
};

TEST(Densites, TheProgramSeesTheLayoutsWindowOnEveryDisplay) {
    for (const Ecran& e : kEcrans) {
        SCOPED_TRACE(e.nom);
        Vue vue("fenmarq", e, montre(U"Ecrire"));
        EXPECT_EQ(vue.app().surfaceWidthPx(), 1366);
        EXPECT_EQ(vue.app().surfaceHeightPx(), 768);
        EXPECT_DOUBLE_EQ(vue.ecran().scaleWidth(), 1366 / kPixelsPerPoint);
        // A text centred on the window stays centred on the layout.
        Vue layouts("fenmarq", kLayouts, montre(U"Ecrire"));
        ASSERT_FALSE(vue.ecran().textRuns().empty());
        EXPECT_EQ(vue.ecran().textRuns().front().x, layouts.ecran().textRuns().front().x);
        // The image holds the display's own pixels, the layouts at the view's scale and ratio,
        // but never fewer than the layouts' own.
        const QImage image = vue.image();
        const double d = std::max(1.0, e.dpr * std::min(e.largeur / 1366.0, e.hauteur / 768.0));
        EXPECT_NEAR(image.width(), 1366 * d, 1.0);
        EXPECT_NEAR(image.height(), 768 * d, 1.0);
    }
}

// A display switched while a screen shows (a projector plugged in, then taken out): the screen
// is drawn again at the new display's density and looks as one opened there.
TEST(Densites, AScreenShownWhenTheDisplayChangesLooksAsOneOpenedOnTheNewDisplay) {
    const Ecran suite[] = {kEcrans[0], {"1024 x 768", 1024, 768, 1.0}, kEcrans[1], kLayouts};
    for (const Cas& c : {kCas[1], kCas[2], kCas[8]}) {
        const auto chemin = c.ecran ? montre(c.ecran) : std::function<void(App&)>();
        Vue vue(c.programme, kLayouts, chemin);
        for (const Ecran& e : suite) {
            SCOPED_TRACE(std::string(c.programme) + " switched to " + e.nom);
            vue.app().screenChanged(e.largeur, e.hauteur, e.dpr);
            const QImage image = vue.image(), ouvert = Vue(c.programme, e, chemin).image();
            EXPECT_EQ(image.size(), ouvert.size());
            if (const QImage& dessin = vue.ecran().surface().image; !dessin.isNull()) {
                EXPECT_EQ(dessin.size(), ouvert.size()) << "the drawings at the new density";
            }
            EXPECT_LE(pixelsAilleurs(image, ouvert), 150);
        }
    }
}

TEST(Densites, EveryScreenLooksAsAtTheLayoutsSize) {
    for (const Cas& c : kCas) {
        const auto chemin = c.ecran ? montre(c.ecran) : std::function<void(App&)>();
        const QImage reference = Vue(c.programme, kLayouts, chemin).image();
        for (const Ecran& e : kEcrans) {
            SCOPED_TRACE(std::string(c.programme) + " " + e.nom);
            const Vue vue(c.programme, e, chemin);
            EXPECT_LE(pixelsAilleurs(vue.image(), reference), 150);
        }
    }
}

// Underlined printed texts: the line under each of them, as long as the text, at every density.
TEST(Densites, UnderlinesLieUnderTheirTexts) {
    const struct {
        const char* programme;
        const char32_t* ecran;
        const char32_t* texte;
    } cas[] = {
        {"gorwin", U"Gorwin", U"Essai n°"},
        {"hepsin", U"PARTIE1", U"Réponse"},
    };
    for (const auto& c : cas) {
        for (const Ecran& e : kEcrans) {
            SCOPED_TRACE(std::string(c.programme) + " " + e.nom);
            const Vue vue(c.programme, e, montre(c.ecran));
            const TextRun* run = nullptr;
            for (const TextRun& r : vue.ecran().textRuns())
                if (r.text == c.texte) run = &r;
            ASSERT_NE(run, nullptr);
            const QImage image = vue.image();
            const Soulignement s = soulignement(image, *run, image.devicePixelRatio());
            EXPECT_GE(s.trait, s.largeur * 9 / 10);
            EXPECT_EQ(s.ailleurs, 0);
        }
    }
}

// The pictures are drawn at the display's density, as the labels are, not drawn at the layouts'
// size and enlarged pixel by pixel.
TEST(Densites, PicturesAreDrawnAtTheDisplaysDensity) {
    const Ecran grand{"2732 x 1536 at 200 %", 1366, 768, 2.0};
    const Vue reference("kestrum", kLayouts);
    const Vue vue("kestrum", grand);
    const QImage petite = reference.image(), dense = vue.image();
    int vus = 0;
    for (const auto& c : vue.ecran().controls()) {
        if (c->kind() != ControlKind::PictureBox || !c->visible) continue;
        ++vus;
        SCOPED_TRACE(toUtf8(c->name()));
        const QRect r(static_cast<int>(c->left * kPixelsPerPoint),
                      static_cast<int>(c->top * kPixelsPerPoint),
                      static_cast<int>(c->width * kPixelsPerPoint),
                      static_cast<int>(c->height * kPixelsPerPoint));
        const QImage montree = dense.copy(QRect(r.topLeft() * 2, r.size() * 2));
        EXPECT_GT(pixelsRedessines(montree, petite.copy(r), 2.0),
                  montree.width() * montree.height() / 1000);
        // And still the same picture.
        EXPECT_LE(pixelsAilleurs(montree, petite.copy(r)), r.width() * r.height() / 100);
    }
    EXPECT_EQ(vus, 3);
}

} // namespace
