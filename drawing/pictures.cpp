#include "drawing/pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <map>

#include "drawing/app.h"
#include "drawing/qt_internal.h"
#include "drawing/view_scale.h"

namespace {
// A transparent picture of `largeur` x `hauteur` pixels at the screen's density: drawn on in
// those pixels, it holds as many device pixels as it takes on the screen.
QImage blank(int largeur, int hauteur, double densite) {
    QImage img(devicePixels(largeur, densite), devicePixels(hauteur, densite),
               QImage::Format_ARGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    img.setDevicePixelRatio(densite);
    img.fill(Qt::transparent);
    return img;
}

QImage fleche(double densite) {
    QImage img = blank(32, 32, densite);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPolygonF arrow({{2, 11}, {17, 11}, {17, 3}, {30, 16}, {17, 29}, {17, 21}, {2, 21}});
    p.drawPolygon(arrow);
    return img;
}

QImage stop(double densite) {
    QImage img = blank(32, 32, densite);
    QPainter p(&img);
    QPolygonF oct;
    for (int i = 0; i < 8; ++i) {
        double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        oct << QPointF(16 + 15.5 * std::cos(a), 16 + 15.5 * std::sin(a));
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(255, 0, 0));
    p.drawPolygon(oct);
    QFont f("Liberation Sans");
    f.setPixelSize(10);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, "STOP");
    return img;
}

QImage contact(double densite) {
    QImage img = blank(32, 32, densite);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 224));
    p.drawRect(3, 8, 26, 17);
    p.drawLine(3, 8, 16, 18);
    p.drawLine(29, 8, 16, 18);
    return img;
}
} // namespace

namespace {
struct Entree {
    std::function<QImage(const App&)> fabrique;
    QImage image;
    double densite = 0; // of the image made; 0: none yet
};

std::map<Picture, Entree>& registre() {
    static std::map<Picture, Entree> r = [] {
        std::map<Picture, Entree> m;
        m[kFleche].fabrique = [](const App& app) { return fleche(app.density()); };
        m[kStop].fabrique = [](const App& app) { return stop(app.density()); };
        m[kContact].fabrique = [](const App& app) { return contact(app.density()); };
        return m;
    }();
    return r;
}
} // namespace

void enregistreImage(const Picture& nom, int largeur, int hauteur,
                     std::function<void(Form&)> dessin) {
    registre()[nom] = {[=](const App& app) {
                           Form f(const_cast<App&>(app), U"image");
                           f.setScaleMode(ScaleMode::Pixels);
                           f.surface().image = blank(largeur, hauteur, app.density());
                           f.surface().fixe = true;
                           dessin(f);
                           f.surface().endPainting();
                           return f.surface().image;
                       },
                       {},
                       0};
}

bool imageConnue(const Picture& nom) {
    return registre().count(nom) > 0;
}

QImage pictureImage(const App& app, const Picture& nom) {
    auto it = registre().find(nom);
    if (it == registre().end()) return {};
    Entree& e = it->second;
    // Made again for a screen of another density, never enlarged pixel by pixel.
    if (e.densite != app.density()) {
        e.image = e.fabrique(app);
        e.densite = app.density();
    }
    return e.image;
}
