// Printing keeps each text laid out once per font: the pixels of a print, laid out afresh or
// taken from the cache, within an event that has drawn other things first, are those of a
// plain drawText at the same baseline.
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/app.h"
#include "drawing/qt_internal.h"

namespace {

// Where the texts go, in points; the shapes drawn first stay below them.
constexpr double kX = 20, kFirstY = 20, kSecondY = 140, kShapesY = 400;

// The texts' part of the surface, where nothing else is drawn.
QRect textsArea(const QImage& surface) {
    return QRect(0, 0, surface.width(), static_cast<int>(kShapesY * kPixelsPerPoint) - 10);
}

QImage drawTextReference(const Form& f, const FontSpec& spec, const Text& text, Rgb color) {
    QImage out(textsArea(f.surface().image).size(), f.surface().image.format());
    out.fill(qc(f.backColor()));
    QPainter p(&out);
    Police& pol = police(spec);
    p.setFont(pol.font);
    p.setPen(qc(color));
    for (double y : {kFirstY, kSecondY}) {
        const double top = std::lround(y * kPixelsPerPoint);
        p.drawText(QPointF(std::lround(kX * kPixelsPerPoint), top + std::round(pol.ascent)),
                   qs(text));
    }
    return out;
}

TEST(PrintPixels, CachedLayoutPaintsWhatDrawTextPaints) {
    const FontSpec fonts[] = {
        {U"Times New Roman", 24, true, false, false},
        {U"Times New Roman", 18, false, false, false},
        {U"Times New Roman", 48, false, false, false},
        {U"Arial", 10, false, false, false},
        {U"Arial", 16, false, false, false},
        {U"Arial", 20, true, false, false},
        {U"MS Sans Serif", 8.25, false, false, false},
        {U"Tahoma", 12, false, false, false},
        {U"Trebuchet MS", 15.75, false, true, false},
        {U"Brush Script MT", 36, false, true, false},
        {U"Comic Sans MS", 14, false, false, false},
        {U"Arial", 16, false, false, true},
        {U"Times New Roman", 36, true, true, true},
    };
    const Text texts[] = {
        U"A = -3x(2+5)",
        U"12²",
        U"x",
        U" ",
        U"Bravo",
        U" Score = 10",
        U"Il manque une parenthèse fermante",
        U"  c'est bien, continue ton calcul ",
        U"fi ffl AV To",         // ligatures and kerning pairs
        U"−5 × 3 ÷ 2 → ✓ 中",    // signs, and characters taken from fallback fonts
        U"a\tb",                 // control characters go to drawText itself
        U"  Tu te trompes,  ",   // trailing blanks under an underline
        U"123+45-67+89-12+34-56" // a long typed line
    };
    const Rgb colors[] = {paletteColor(12), kNoir, paletteColor(15)};
    App app(std::make_unique<FakeClock>(), 1, true);
    Form f(app, U"f");
    f.setBackColor(kBlanc);
    int n = 0;
    for (const FontSpec& font : fonts)
        for (const Text& text : texts) {
            const Rgb color = colors[n++ % std::size(colors)];
            f.cls();
            app.dispatch([&] {
                // Pens, brushes and fonts of other drawings are still set on the painter.
                f.setDrawWidth(3);
                f.setFillStyle(FillStyle::Solid);
                f.setFillColorIndex(4);
                f.circle(100, kShapesY + 60, 40, paletteColor(8), 0.7);
                f.line(200, kShapesY, 400, kShapesY + 50, paletteColor(2));
                f.setFont(U"Arial", 20);
                f.currentX = 500;
                f.currentY = kShapesY;
                f.print(U"Bravo");
                f.setFont(font.name, font.size);
                f.setFontBold(font.bold);
                f.setFontItalic(font.italic);
                f.setFontUnderline(font.underline);
                f.setForeColor(color);
                for (double y : {kFirstY, kSecondY}) {
                    f.currentX = kX;
                    f.currentY = y;
                    f.print(text);
                }
            });
            const QImage got = f.surface().image.copy(textsArea(f.surface().image));
            EXPECT_EQ(got, drawTextReference(f, font, text, color))
                << toUtf8(font.name) << " " << font.size << (font.bold ? " bold" : "")
                << (font.italic ? " italic" : "") << (font.underline ? " underlined" : "") << ": \""
                << toUtf8(text) << "\"";
        }
}

} // namespace
