// Mouse buttons in a real window on the offscreen platform: only the left button clicks;
// the mouse-down and mouse-up handlers of a picture box hear every button.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drawing/app.h"

namespace {

class Ecran : public Form {
  public:
    explicit Ecran(App& app)
        : Form(app, U"souris"), bouton(add<Button>(U"bouton")), boite(add<PictureBox>(U"boite")),
          coche(add<CheckBox>(U"coche")), image(add<Image>(U"image")) {
        caption = U"souris";
        bouton.setTwips(240, 240, 1200, 480);
        boite.setTwips(240, 1200, 1200, 480);
        coche.setTwips(240, 2160, 1200, 480);
        image.setTwips(240, 3120, 480, 480);
        image.picture = kFleche;
        for (Control* c : std::initializer_list<Control*>{&bouton, &boite, &coche, &image})
            c->onClick = [this, c] { journal += toUtf8(c->name()) + " click; "; };
        boite.onMouseDown = [this](double, double) { journal += "boite down; "; };
        boite.onMouseUp = [this](double, double) { journal += "boite up; "; };
    }
    Button& bouton;
    PictureBox& boite;
    CheckBox& coche;
    Image& image;
    std::string journal;
};

QWidget* windowOf(const Form& f) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromStdU32String(f.caption)) return w;
    return nullptr;
}

enum Geste { Appui, Relache };
using Gestes = std::vector<std::pair<Geste, Qt::MouseButton>>;

// Each press and release, as the window system delivers it, at the centre of the control.
void envoie(QWidget& w, const Control& c, const Gestes& gestes) {
    const QPointF at((c.left + c.width / 2) * kPixelsPerPoint,
                     (c.top + c.height / 2) * kPixelsPerPoint);
    Qt::MouseButtons tenus;
    for (const auto& [geste, bouton] : gestes) {
        if (geste == Appui) tenus |= bouton;
        if (geste == Relache) tenus &= ~Qt::MouseButtons(bouton);
        QMouseEvent e(geste == Appui ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at,
                      w.mapToGlobal(at), bouton, tenus, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

TEST(MouseButtons, OnlyTheLeftButtonClicksAndEveryButtonReachesDownAndUp) {
    const Gestes gauche{{Appui, Qt::LeftButton}, {Relache, Qt::LeftButton}};
    const Gestes droit{{Appui, Qt::RightButton}, {Relache, Qt::RightButton}};
    const Gestes milieu{{Appui, Qt::MiddleButton}, {Relache, Qt::MiddleButton}};
    const struct {
        const char* quoi;
        const char* controle;
        Gestes gestes;
        const char* journal;
        bool coche;
    } cas[] = {
        {"button, left", "bouton", gauche, "bouton click; ", false},
        {"button, right", "bouton", droit, "", false},
        {"button, middle", "bouton", milieu, "", false},
        {"image, right", "image", droit, "", false},
        {"image, left", "image", gauche, "image click; ", false},
        {"check box, right", "coche", droit, "", false},
        {"check box, left", "coche", gauche, "coche click; ", true},
        {"picture box, right", "boite", droit, "boite down; boite up; ", false},
        {"picture box, left", "boite", gauche, "boite down; boite up; boite click; ", false},
        {"right pressed and released while the left is held",
         "bouton",
         {{Appui, Qt::LeftButton},
          {Appui, Qt::RightButton},
          {Relache, Qt::RightButton},
          {Relache, Qt::LeftButton}},
         "bouton click; ",
         false},
    };
    for (const auto& c : cas) {
        App app(std::make_unique<FakeClock>(), 1, false);
        app.registerScreen(U"souris", [](App& a) { return std::make_unique<Ecran>(a); });
        app.dispatch([&] { app.show(U"souris"); });
        auto& ecran = *app.find<Ecran>(U"souris");
        QCoreApplication::processEvents();
        QWidget* w = windowOf(ecran);
        ASSERT_TRUE(w) << c.quoi;

        envoie(*w, *ecran.control(fromUtf8(c.controle)), c.gestes);
        EXPECT_EQ(ecran.journal, c.journal) << c.quoi;
        EXPECT_EQ(ecran.coche.checked(), c.coche) << c.quoi;
    }
}

} // namespace
