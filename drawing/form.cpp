#include "drawing/form.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/app.h"
#include "drawing/qt_internal.h"
#include "drawing/view_scale.h"

namespace {
constexpr double kTwoPi = 6.283185307179586;

int snap(double px) {
    return static_cast<int>(std::lround(px));
}

QPen pen(Rgb c, int width) {
    QPen p(qc(c));
    p.setWidth(width);
    p.setCapStyle(Qt::SquareCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}
} // namespace

namespace {
// The backing image of the last screen that went, for the next screen of its size: at a large
// display's density it is tens of megabytes, which new memory gets page by page (over 200 ms
// at 3840 x 2160 on a loaded machine) where memory already held is filled in a few.
QImage& spareImage() {
    static QImage spare;
    return spare;
}
} // namespace

SurfaceImpl::~SurfaceImpl() {
    endPainting();
    if (!fixe && !image.isNull() && image.isDetached()) spareImage() = std::move(image);
}

void SurfaceImpl::ensure(int widthPx, int heightPx, double density, QColor back) {
    if (fixe) return;
    const int w = devicePixels(widthPx, density);
    const int h = devicePixels(heightPx, density);
    if (image.width() == w && image.height() == h && image.devicePixelRatio() == density) return;
    endPainting();
    QImage& spare = spareImage();
    QImage next = spare.width() == w && spare.height() == h ? std::move(spare)
                                                            : QImage(w, h, QImage::Format_RGB32);
    spare = QImage(); // of another display's size: not kept
    next.setDotsPerMeterX(3780);
    next.setDotsPerMeterY(3780);
    next.fill(back);
    next.setDevicePixelRatio(density);
    if (!image.isNull()) {
        // Drawn again at the new density: a screen moved to another display keeps its drawings.
        QPainter p(&next);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPointF(0, 0), image);
    }
    image = std::move(next);
}

QPainter& SurfaceImpl::painter() {
    if (cible) return *cible;
    if (!painter_.isActive()) painter_.begin(&image);
    return painter_;
}

void SurfaceImpl::endPainting() {
    if (painter_.isActive()) painter_.end();
}

const QPen& SurfaceImpl::textPen(QColor color) {
    if (textPen_.color() != color) textPen_.setColor(color);
    return textPen_;
}

Form::Form(App& app, Text name)
    : app_(app), name_(std::move(name)), surface_(std::make_unique<SurfaceImpl>()) {
    font_.name = U"MS Sans Serif";
    font_.size = 8.25;
}

// The backing image is made when something is first drawn: a screen of controls only
// never holds one.
QImage& Form::image() {
    surface_->ensure(app_.surfaceWidthPx(), app_.surfaceHeightPx(), app_.density(), qc(back_));
    return surface_->image;
}

// Every drawing of an event shares the surface's painter; outside an event (a picture being
// made, a test drawing by hand) each drawing ends it, so that the image is whole at once.
QPainter& Form::painter() {
    image();
    return surface_->painter();
}

void Form::painted() {
    if (!app_.inEvent()) surface_->endPainting();
}

Form::~Form() = default;

Control* Form::control(const Text& name, int index) const {
    for (auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

double Form::toPixels(double v) const {
    return scale_ == ScaleMode::Points ? v * kPixelsPerPoint : v;
}
double Form::fromPixels(double px) const {
    return scale_ == ScaleMode::Points ? px / kPixelsPerPoint : px;
}

double Form::scaleWidth() const {
    return fromPixels(app_.surfaceWidthPx());
}
double Form::scaleHeight() const {
    return fromPixels(app_.surfaceHeightPx());
}

double Form::clientWidth() const {
    if (!fillsScreen(*this)) return windowWidth;
    return (app_.surfaceWidthPx() - frameOf(*this).width) / kPixelsPerPoint;
}
double Form::clientHeight() const {
    if (!fillsScreen(*this)) return windowHeight;
    return (app_.surfaceHeightPx() - frameOf(*this).height) / kPixelsPerPoint;
}

void Form::labelsPastEdges(std::vector<std::string>& faults) const {
    for (const auto& c : controls_) {
        if (c->kind() != ControlKind::Label || !c->visible) continue;
        const auto& l = static_cast<const Label&>(*c);
        // Rounding of a label placed flush with an edge is no fault.
        constexpr double slack = 1e-6;
        const char* edge = l.left + l.width > clientWidth() + slack    ? "right"
                           : l.top + l.height > clientHeight() + slack ? "bottom"
                                                                       : nullptr;
        if (!edge) continue;
        const std::string index = l.index() >= 0 ? "(" + std::to_string(l.index()) + ")" : "";
        faults.push_back("label " + toUtf8(l.name()) + index + " \"" + toUtf8(l.caption()) +
                         "\" runs past the " + edge + " edge of " + toUtf8(name_) + "'s window");
    }
}

void Form::textsPastEdges(std::vector<std::string>& faults) const {
    // Runs are kept in scale units; the window's edges are in points.
    const double right = clientWidth() * kPixelsPerPoint;
    const double bottom = clientHeight() * kPixelsPerPoint;
    for (const TextRun& run : runs_) {
        if (run.text.find_first_not_of(U' ') == Text::npos) continue;
        const char* edge = toPixels(run.x) >= right    ? "right"
                           : toPixels(run.y) >= bottom ? "bottom"
                                                       : nullptr;
        if (!edge) continue;
        faults.push_back("text \"" + toUtf8(run.text) + "\" starts past the " + edge + " edge of " +
                         toUtf8(name_) + "'s window");
    }
}

void Form::surfaceChanged(double l, double t, double r, double b) {
    const double m = drawWidth_ + 1;
    if (!dirty_.any) {
        dirty_ = {true, false, l - m, t - m, r + m, b + m};
        return;
    }
    dirty_.any = true;
    dirty_.l = std::min(dirty_.l, l - m);
    dirty_.t = std::min(dirty_.t, t - m);
    dirty_.r = std::max(dirty_.r, r + m);
    dirty_.b = std::max(dirty_.b, b + m);
}

void Form::setFocus(Button* b) {
    if (focus_ == b) return;
    focus_ = b;
    controlChanged();
}

Control* Form::controlAt(double x, double y) const {
    auto windowed = [](const Control& c) {
        return c.kind() == ControlKind::Button || c.kind() == ControlKind::PictureBox ||
               c.kind() == ControlKind::CheckBox;
    };
    auto takes = [&](const Control& c) {
        return c.visible && c.kind() != ControlKind::Timer && c.kind() != ControlKind::Line &&
               c.kind() != ControlKind::Shape && c.contains(x, y);
    };
    for (bool windowedPass : {true, false})
        for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
            if (windowed(**it) == windowedPass && takes(**it)) return it->get();
    return nullptr;
}

void Form::setBackColor(Rgb c) {
    back_ = c;
    surface_->endPainting();
    if (!surface_->image.isNull()) surface_->image.fill(qc(c));
    runs_.clear();
    controlChanged();
}

void Form::setFont(const Text& name, double size) {
    font_.name = name;
    font_.size = size;
}
void Form::setFontName(const Text& name) {
    font_.name = name;
}
void Form::setFontSize(double size) {
    font_.size = size;
}

double Form::textWidth(const Text& text) const {
    return fromPixels(police(font_).width(text));
}

double Form::textHeight(const Text& text) const {
    const auto lignes = 1 + std::count(text.begin(), text.end(), U'\n');
    return fromPixels(police(font_).metrics.height() * static_cast<double>(lignes));
}

void Form::print(const Text& text) {
    Police& pol = police(font_);
    const int x = snap(toPixels(currentX));
    const int y = snap(toPixels(currentY));
    const QPointF baseline(x, y + std::round(pol.ascent));
    QPainter& p = painter();
    p.setPen(surface_->textPen(qc(fore_)));
    // Laid out once per font and text.
    if (const QList<QGlyphRun>* runs = pol.glyphs(text)) {
        for (const QGlyphRun& run : *runs)
            p.drawGlyphRun(baseline, run);
    } else {
        p.setFont(pol.font);
        p.drawText(baseline, qs(text));
    }
    painted();
    const double widthPx = pol.width(text);
    const double w = fromPixels(widthPx);
    if (!text.empty()) {
        TextRun run{text,       currentX,   currentY, w, fromPixels(pol.height),
                    font_.name, font_.size, fore_};
        // The same run printed again covers the old one exactly: it moves to the top instead
        // of piling up at every key of a screen that prints its texts again.
        if (auto same = std::find(runs_.begin(), runs_.end(), run); same != runs_.end())
            runs_.erase(same);
        runs_.push_back(std::move(run));
    }
    currentX += w;
    // Italics and accents may overhang the advance a little.
    const double over = pol.height / 2;
    surfaceChanged(x - over, y - over, x + widthPx + over, y + pol.height + over);
}

void Form::printNumber(double value) {
    print(num::printedNumber(value));
}

void Form::line(double x1, double y1, double x2, double y2, Rgb color) {
    if (drawStyle_ != DrawStyle::Invisible) {
        QPainter& p = painter();
        p.setPen(pen(color, drawWidth_));
        p.drawLine(snap(toPixels(x1)), snap(toPixels(y1)), snap(toPixels(x2)), snap(toPixels(y2)));
        painted();
    }
    currentX = x2;
    currentY = y2;
    surfaceChanged(toPixels(std::min(x1, x2)), toPixels(std::min(y1, y2)),
                   toPixels(std::max(x1, x2)), toPixels(std::max(y1, y2)));
}

void Form::forgetRunsUnder(double x1, double y1, double x2, double y2) {
    const double l = std::min(x1, x2), r = std::max(x1, x2);
    const double t = std::min(y1, y2), b = std::max(y1, y2);
    std::erase_if(runs_, [&](const TextRun& run) {
        const double cx = run.x + run.width / 2, cy = run.y + run.height / 2;
        return cx >= l && cx <= r && cy >= t && cy <= b;
    });
}

void Form::box(double x1, double y1, double x2, double y2, Rgb color) {
    QPainter& p = painter();
    const int l = snap(toPixels(std::min(x1, x2))), r = snap(toPixels(std::max(x1, x2)));
    const int t = snap(toPixels(std::min(y1, y2))), b = snap(toPixels(std::max(y1, y2)));
    if (fillStyle_ == FillStyle::Solid) {
        p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), qc(fill_));
        forgetRunsUnder(x1, y1, x2, y2);
    }
    if (drawStyle_ != DrawStyle::Invisible) {
        p.setPen(pen(color, drawWidth_));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(l, t), QPoint(r, b)).adjusted(0, 0, -1, -1));
    }
    painted();
    currentX = x2;
    currentY = y2;
    surfaceChanged(l, t, r, b);
}

void Form::boxFilled(double x1, double y1, double x2, double y2, Rgb color) {
    QPainter& p = painter();
    const int l = snap(toPixels(std::min(x1, x2))), r = snap(toPixels(std::max(x1, x2)));
    const int t = snap(toPixels(std::min(y1, y2))), b = snap(toPixels(std::max(y1, y2)));
    p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), qc(color));
    painted();
    forgetRunsUnder(x1, y1, x2, y2);
    currentX = x2;
    currentY = y2;
    surfaceChanged(l, t, r, b);
}

void Form::circle(double cx, double cy, double radius, Rgb color, double aspect) {
    QPainter& p = painter();
    const double rx = toPixels(radius), ry = toPixels(radius * aspect);
    const QRect r(snap(toPixels(cx) - rx), snap(toPixels(cy) - ry), snap(2 * rx), snap(2 * ry));
    p.setPen(drawStyle_ == DrawStyle::Invisible ? QPen(Qt::NoPen) : pen(color, drawWidth_));
    p.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(qc(fill_)) : QBrush(Qt::NoBrush));
    p.drawEllipse(r);
    painted();
    if (fillStyle_ == FillStyle::Solid)
        forgetRunsUnder(cx - radius * 0.7, cy - radius * aspect * 0.7, cx + radius * 0.7,
                        cy + radius * aspect * 0.7);
    currentX = cx;
    currentY = cy;
    surfaceChanged(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void Form::arc(double cx, double cy, double radius, Rgb color, double start, double end,
               double aspect) {
    QPainter& p = painter();
    const bool pieStart = start < 0, pieEnd = end < 0;
    start = std::fabs(start);
    end = std::fabs(end);
    double span = end - start;
    while (span < 0)
        span += kTwoPi;
    const double rx = toPixels(radius), ry = toPixels(radius * aspect);
    const QRect r(snap(toPixels(cx) - rx), snap(toPixels(cy) - ry), snap(2 * rx), snap(2 * ry));
    const int a16 = static_cast<int>(std::lround(start * 180.0 / M_PI * 16));
    const int s16 = static_cast<int>(std::lround(span * 180.0 / M_PI * 16));
    p.setPen(drawStyle_ == DrawStyle::Invisible ? QPen(Qt::NoPen) : pen(color, drawWidth_));
    if (pieStart && pieEnd) {
        p.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(qc(fill_)) : QBrush(Qt::NoBrush));
        p.drawPie(r, a16, s16);
    } else {
        p.drawArc(r, a16, s16);
        const QPointF c(toPixels(cx), toPixels(cy));
        auto radiusTo = [&](double a) {
            p.drawLine(c, QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)));
        };
        if (pieStart) radiusTo(start);
        if (pieEnd) radiusTo(end);
    }
    painted();
    currentX = cx;
    currentY = cy;
    surfaceChanged(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

void Form::pset(double x, double y, Rgb color) {
    QPainter& p = painter();
    p.setPen(pen(color, drawWidth_));
    p.drawPoint(snap(toPixels(x)), snap(toPixels(y)));
    painted();
    currentX = x;
    currentY = y;
    surfaceChanged(toPixels(x), toPixels(y), toPixels(x), toPixels(y));
}

void Form::cls() {
    surface_->endPainting();
    if (!surface_->image.isNull()) surface_->image.fill(qc(back_));
    runs_.clear();
    currentX = 0;
    currentY = 0;
    controlChanged();
}

bool fillsScreen(const Form& form) {
    return form.style == WindowStyle::FullScreen || form.windowWidth <= 0;
}

WindowKind kindOf(const Form& form) {
    return form.style == WindowStyle::FullScreen ? WindowKind::FullScreen : WindowKind::Framed;
}

namespace {
bool hasTitleBar(const Form& form) {
    switch (form.style) {
    case WindowStyle::FullScreen:
        return false;
    case WindowStyle::ToolWindow:
    case WindowStyle::SizableToolWindow:
        return form.controlBox || !form.caption.empty();
    case WindowStyle::ToolWindowTitled:
    case WindowStyle::FixedSingle:
    case WindowStyle::Ordinary:
        return true;
    }
    return true;
}

constexpr int taskBarHeight = 48;

} // namespace

FrameSize frameOf(const Form& form) {
    if (form.style == WindowStyle::FullScreen || !fillsScreen(form)) return {};
    constexpr int border = 4, titleBar = 32;
    return {2 * border, 2 * border + taskBarHeight + (hasTitleBar(form) ? titleBar : 0)};
}
