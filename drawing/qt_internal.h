// Qt side of the layer; included only by the layer's own sources and by the player.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "drawing/controls.h"
#include "drawing/form.h"

inline QString qs(const Text& t) {
    return QString::fromUcs4(t.data(), static_cast<qsizetype>(t.size()));
}
inline Text tx(const QString& s) {
    auto v = s.toUcs4();
    return Text(v.begin(), v.end());
}
inline QColor qc(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A font of the screens, with its configured substitute where the family is not installed.
QFont qfont(const FontSpec& spec);
// Family actually used for a named family.
QString substituteFamily(const QString& family);
void installFontSubstitutes();

// The two pictures of the suite, 32 x 32, and the small contact picture.
QImage pictureImage(Picture p);

class SurfaceImpl {
  public:
    QImage image; // device pixels, devicePixelRatio set
    void ensure(int widthPx, int heightPx, double dpr, QColor back);
};

// Paints the surface and the controls of a screen.
void renderForm(const Form& form, QPainter& p);
QImage renderFormImage(const Form& form);
