// Qt side of the layer; included only by the layer's own sources and by the player.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <unordered_map>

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
// The font of a spec with its metrics (on a 96 dpi device) and the widths already measured,
// made once per spec: building fonts and shaping text at each print was most of a key's cost.
class Police {
  public:
    explicit Police(const QFont& f);
    QFont font;
    QFontMetricsF metrics;
    double width(const Text& text); // device-independent pixels

  private:
    std::unordered_map<Text, double> widths_;
};
Police& police(const FontSpec& spec);
// Family actually used for a named family.
QString substituteFamily(const QString& family);

class App;
// A registered picture (null when the name is unknown), made on first use.
QImage pictureImage(const App& app, const Picture& nom);

class SurfaceImpl {
  public:
    QImage image;      // device pixels, devicePixelRatio set; null until something is drawn
    bool fixe = false; // a picture's surface: its size never follows the screen
    void ensure(int widthPx, int heightPx, double dpr, QColor back);
};

// Paints the surface and the controls of a screen.
void renderForm(const Form& form, QPainter& p);
QImage renderFormImage(const Form& form);
