#include <QFontDatabase>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <map>
#include <tuple>

#include "drawing/qt_internal.h"

namespace {
// Families named by the screens and the installed families drawn in their place.
const QHash<QString, QString>& substitutes() {
    static const QHash<QString, QString> table = {
        {"times new roman", "Liberation Serif"},
        {"times", "Liberation Serif"},
        {"arial", "Liberation Sans"},
        {"arial narrow", "Liberation Sans Narrow"},
        {"ms sans serif", "Liberation Sans"},
        {"tahoma", "DejaVu Sans"},
        {"verdana", "DejaVu Sans"},
        {"trebuchet ms", "DejaVu Sans"},
        {"comic sans ms", "Comic Neue"},
        {"brush script mt", "Z003"},
        {"averia serif", "DejaVu Serif"},
        {"raleway", "DejaVu Sans"},
        {"perpetua", "Liberation Serif"},
    };
    return table;
}
} // namespace

QString substituteFamily(const QString& family) {
    const QString key = family.trimmed().toLower();
    static QHash<QString, QString> cache;
    if (auto it = cache.find(key); it != cache.end()) return *it;
    QString chosen = family;
    const QStringList installed = QFontDatabase::families();
    bool have = false;
    for (const QString& f : installed)
        if (f.compare(family, Qt::CaseInsensitive) == 0) {
            chosen = f;
            have = true;
            break;
        }
    if (!have) {
        auto it = substitutes().find(key);
        if (it != substitutes().end()) chosen = *it;
    }
    cache.insert(key, chosen);
    return chosen;
}

QFont qfont(const FontSpec& spec) {
    QFont f(substituteFamily(qs(spec.name)));
    f.setPointSizeF(spec.size > 0 ? spec.size : 8.25);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    return f;
}

namespace {
const QImage& sonde() {
    static const QImage probe = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return probe;
}
} // namespace

Police::Police(const QFont& f)
    : font(f), metrics(f, &sonde()), ascent(metrics.ascent()), height(metrics.height()) {}

double Police::width(const Text& text) {
    if (auto it = widths_.find(text); it != widths_.end()) return it->second;
    if (widths_.size() > 4096) widths_.clear();
    const double w = metrics.horizontalAdvance(qs(text));
    widths_.emplace(text, w);
    return w;
}

const QList<QGlyphRun>* Police::glyphs(const Text& text) {
    if (auto it = glyphs_.find(text); it != glyphs_.end())
        return it->second ? &*it->second : nullptr;
    if (glyphs_.size() > 4096) glyphs_.clear();
    auto& entry = glyphs_[text];
    // drawText draws control characters its own way, and underlines a text right at every
    // density: a glyph run's underline lies elsewhere and too long on an image whose device pixel
    // ratio is not 1, and leaves out the characters of fallback fonts.
    if (font.underline() ||
        std::any_of(text.begin(), text.end(), [](char32_t c) { return c < 0x20; }))
        return nullptr;
    QTextLayout layout(qs(text), font, &sonde());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) line.setPosition(QPointF(0, 0));
    layout.endLayout();
    QList<QGlyphRun> runs;
    if (line.isValid()) runs = line.glyphRuns();
    // From the top-left corner of the line to its origin on the baseline.
    const QPointF up(0, line.isValid() ? line.ascent() : 0);
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& at : positions)
            at -= up;
        run.setPositions(positions);
    }
    entry = std::move(runs);
    return &*entry;
}

Police& police(const FontSpec& spec) {
    using Cle = std::tuple<Text, double, bool, bool, bool>;
    static std::map<Cle, Police, std::less<>> polices;
    // Looked up without copying the name: this runs at each print.
    const auto cle = std::tie(spec.name, spec.size, spec.bold, spec.italic, spec.underline);
    auto it = polices.find(cle);
    if (it == polices.end()) it = polices.emplace(Cle(cle), Police(qfont(spec))).first;
    return it->second;
}
