#include "drawing/pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <map>

#include "drawing/app.h"
#include "drawing/qt_internal.h"

namespace {
void fleche(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPolygonF arrow({{2, 11}, {17, 11}, {17, 3}, {30, 16}, {17, 29}, {17, 21}, {2, 21}});
    p.drawPolygon(arrow);
}

void stop(QPainter& p) {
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
}

void contact(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 224));
    p.drawRect(3, 8, 26, 17);
    p.drawLine(3, 8, 16, 18);
    p.drawLine(29, 8, 16, 18);
}

// Drawn afresh at each paint, straight at the device's density: kept as images at that
// density, a screen's large pictures held megabytes each.
struct Entree {
    QSize taille; // pixels
    std::function<void(const App&, QPainter&)> dessin;
};

std::map<Picture, Entree>& registre() {
    static std::map<Picture, Entree> r = [] {
        std::map<Picture, Entree> m;
        m[kFleche] = {{32, 32}, [](const App&, QPainter& p) { fleche(p); }};
        m[kStop] = {{32, 32}, [](const App&, QPainter& p) { stop(p); }};
        m[kContact] = {{32, 32}, [](const App&, QPainter& p) { contact(p); }};
        return m;
    }();
    return r;
}
} // namespace

void enregistreImage(const Picture& nom, int largeur, int hauteur,
                     std::function<void(Form&)> dessin) {
    registre()[nom] = {{largeur, hauteur}, [=](const App& app, QPainter& p) {
                           Form f(const_cast<App&>(app), U"image");
                           f.setScaleMode(ScaleMode::Pixels);
                           f.surface().fixe = true;
                           f.surface().cible = &p;
                           dessin(f);
                       }};
}

bool imageConnue(const Picture& nom) {
    return registre().count(nom) > 0;
}

void drawPicture(const App& app, const Picture& nom, QPainter& p, QPoint at) {
    auto it = registre().find(nom);
    if (it == registre().end()) return;
    const Entree& e = it->second;
    p.save();
    p.translate(at);
    p.setClipRect(QRect(QPoint(0, 0), e.taille), Qt::IntersectClip);
    // As on a painter of its own.
    p.setPen(QPen());
    p.setBrush(Qt::NoBrush);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    e.dessin(app, p);
    p.restore();
}
