// Qt side of the layer; included only by the layer's own sources and by the player.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QString>
#include <optional>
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
// The font of a spec with its metrics (on a 96 dpi device), the widths already measured and
// the texts already laid out, made once per spec: building fonts and shaping text at each
// print was most of a key's cost.
class Police {
  public:
    explicit Police(const QFont& f);
    QFont font;
    QFontMetricsF metrics;
    double ascent, height;          // of metrics, asked of the font engine once
    double width(const Text& text); // device-independent pixels
    // The shaped glyphs of a text, placed from its origin on the baseline: drawn with
    // QPainter::drawGlyphRun they give the pixels of drawText at that baseline. Null for
    // the texts whose pixels they would not give, which drawText draws itself.
    const QList<QGlyphRun>* glyphs(const Text& text);

  private:
    std::unordered_map<Text, double> widths_;
    std::unordered_map<Text, std::optional<QList<QGlyphRun>>> glyphs_;
};
Police& police(const FontSpec& spec);
// Family actually used for a named family.
QString substituteFamily(const QString& family);

class App;
// A registered picture drawn with its top left at `at`, within its own size; nothing when the
// name is unknown.
void drawPicture(const App& app, const Picture& nom, QPainter& p, QPoint at);

class SurfaceImpl {
  public:
    QImage image;      // device pixels at the screen's density; null until something is drawn
    bool fixe = false; // a picture's surface: its size never follows the screen
    QPainter* cible = nullptr; // a picture's: drawn straight with another surface's painter
    ~SurfaceImpl();
    void ensure(int widthPx, int heightPx, double density, QColor back);
    // One painter serves every drawing of an event; it is ended before the image is filled,
    // replaced or handed over, and at the end of each event.
    QPainter& painter();
    void endPainting();
    // The pen of printed text: set again only when its colour changes.
    const QPen& textPen(QColor color);

  private:
    QPainter painter_; // after the image: ended before it goes
    QPen textPen_;
};

// Paints the surface and the controls of a screen.
void renderForm(const Form& form, QPainter& p);
QImage renderFormImage(const Form& form);
