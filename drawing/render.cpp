#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <cmath>

#include "drawing/app.h"
#include "drawing/qt_internal.h"
#include "drawing/view_scale.h"

namespace {

QRect px(const Control& c) {
    return QRect(static_cast<int>(std::lround(c.left * kPixelsPerPoint)),
                 static_cast<int>(std::lround(c.top * kPixelsPerPoint)),
                 static_cast<int>(std::lround(c.width * kPixelsPerPoint)),
                 static_cast<int>(std::lround(c.height * kPixelsPerPoint)));
}

bool windowed(const Control& c) {
    return c.kind() == ControlKind::Button || c.kind() == ControlKind::PictureBox ||
           c.kind() == ControlKind::CheckBox;
}

void drawLabel(const Label& l, QPainter& p) {
    const QRect r = px(l);
    if (!l.transparent) p.fillRect(r, qc(l.backColor));
    if (l.border) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setFont(qfont(l.font));
    p.setPen(qc(l.foreColor));
    // A label sized to its text keeps it on its one line: drawn on the surface, the text can
    // come out a little wider than the metrics that sized the label.
    int align = Qt::AlignTop | (l.autoSize && !l.wordWrap ? Qt::TextDontClip : Qt::TextWordWrap);
    align |= l.alignment == Alignment::Center  ? Qt::AlignHCenter
             : l.alignment == Alignment::Right ? Qt::AlignRight
                                               : Qt::AlignLeft;
    p.drawText(r.adjusted(l.border ? kRetraitBordureX : 0, l.border ? kRetraitBordureY : 0, 0, 0),
               align, qs(l.caption()));
}

// The classic style paints a button's face flat in the palette's button colour inside a
// raised edge, where the platform style lays a gradient over it. Made once; the application
// owns it.
QStyle& classicStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (!style) return *QApplication::style();
        style->setParent(qApp);
    }
    return *style;
}

void drawButton(const Button& b, QPainter& p) {
    QStyleOptionButton opt;
    opt.rect = px(b);
    opt.text = qs(b.caption);
    if (!b.enabled)
        opt.state = QStyle::State_Raised;
    else if (b.form().app().pushedIn() == &b)
        opt.state = QStyle::State_Enabled | QStyle::State_Sunken;
    else
        opt.state = QStyle::State_Enabled | QStyle::State_Raised;
    // A focused button is the default one: a dark frame around its edge.
    if (b.hasFocus()) {
        opt.state |= QStyle::State_HasFocus;
        opt.features = QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton;
    }
    opt.palette = QApplication::palette();
    opt.palette.setColor(QPalette::Button, qc(b.backColor));
    const QFont f = qfont(b.font);
    p.setFont(f);
    opt.fontMetrics = QFontMetrics(f, p.device());
    classicStyle().drawControl(QStyle::CE_PushButton, &opt, &p, nullptr);
}

void drawCheckBox(const CheckBox& c, QPainter& p) {
    const QRect r = px(c);
    p.fillRect(r, qc(c.backColor));
    QStyleOptionButton opt;
    opt.rect = r;
    opt.text = qs(c.caption);
    opt.state = c.checked ? QStyle::State_On : QStyle::State_Off;
    if (c.enabled) opt.state |= QStyle::State_Enabled;
    // The style lays a right-to-left check box out with its box on the right.
    if (c.alignment == Alignment::Right) opt.direction = Qt::RightToLeft;
    opt.palette = QApplication::palette();
    opt.palette.setColor(QPalette::WindowText, qc(c.foreColor));
    opt.palette.setColor(QPalette::ButtonText, qc(c.foreColor));
    const QFont f = qfont(c.font);
    p.setFont(f);
    opt.fontMetrics = QFontMetrics(f, p.device());
    classicStyle().drawControl(QStyle::CE_CheckBox, &opt, &p, nullptr);
}

void drawShape(const Shape& s, QPainter& p) {
    QRect r = px(s);
    if (s.shape == ShapeType::Square || s.shape == ShapeType::Circle ||
        s.shape == ShapeType::RoundedSquare) {
        const int side = std::min(r.width(), r.height());
        r = QRect(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPen pen(qc(s.borderColor));
    pen.setWidth(s.borderWidth);
    p.setPen(s.borderWidth > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(s.filled ? QBrush(qc(s.fillColor)) : QBrush(Qt::NoBrush));
    const QRect in = r.adjusted(0, 0, -1, -1);
    switch (s.shape()) {
    case ShapeType::Rectangle:
    case ShapeType::Square:
        p.drawRect(in);
        break;
    case ShapeType::Oval:
    case ShapeType::Circle:
        p.drawEllipse(in);
        break;
    case ShapeType::RoundedRectangle:
    case ShapeType::RoundedSquare:
        p.drawRoundedRect(in, 8, 8);
        break;
    }
}

void drawControl(const Control& c, QPainter& p) {
    switch (c.kind()) {
    case ControlKind::Label:
        drawLabel(static_cast<const Label&>(c), p);
        break;
    case ControlKind::Button:
        drawButton(static_cast<const Button&>(c), p);
        break;
    case ControlKind::Image: {
        const auto& i = static_cast<const Image&>(c);
        drawPicture(c.form().app(), i.picture, p, px(c).topLeft());
        break;
    }
    case ControlKind::PictureBox: {
        const auto& b = static_cast<const PictureBox&>(c);
        const QRect r = px(c);
        p.fillRect(r, qc(b.backColor));
        drawPicture(c.form().app(), b.picture, p,
                    r.topLeft() + QPoint(b.border ? 2 : 0, b.border ? 2 : 0));
        if (b.border) {
            p.setPen(QPen(Qt::darkGray, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r.adjusted(1, 1, -1, -1));
        }
        break;
    }
    case ControlKind::CheckBox:
        drawCheckBox(static_cast<const CheckBox&>(c), p);
        break;
    case ControlKind::Shape:
        drawShape(static_cast<const Shape&>(c), p);
        break;
    case ControlKind::Line: {
        const auto& l = static_cast<const LineControl&>(c);
        QPen pen(qc(l.borderColor));
        pen.setWidth(l.borderWidth);
        p.setPen(pen);
        p.drawLine(QPointF(l.x1 * kPixelsPerPoint, l.y1 * kPixelsPerPoint),
                   QPointF(l.x2 * kPixelsPerPoint, l.y2 * kPixelsPerPoint));
        break;
    }
    case ControlKind::Timer:
        break;
    }
}
// The backing image, copied pixel for pixel where the painter maps its pixels one to one onto
// the device's: drawn through a scaling transform, even one of the image's own density, Qt
// takes a path some three times slower.
void drawSurface(const QImage& surface, QPainter& p) {
    const QTransform t = p.deviceTransform();
    const double d = surface.devicePixelRatio();
    if (d == 1.0 || t.type() != QTransform::TxScale || !qFuzzyCompare(t.m11(), d) ||
        !qFuzzyCompare(t.m22(), d)) {
        p.drawImage(QPointF(0, 0), surface);
        return;
    }
    p.save();
    const double r = p.device()->devicePixelRatioF();
    p.setWorldTransform(QTransform::fromScale(1 / r, 1 / r));
    const QRectF all(0, 0, surface.width(), surface.height());
    p.drawImage(all, surface, all);
    p.restore();
}
} // namespace

void renderForm(const Form& form, QPainter& p) {
    const QImage& surface = form.surface().image;
    const QRect window(0, 0, form.app().surfaceWidthPx(), form.app().surfaceHeightPx());
    // What lies past the window's edges stays hidden, though a device pixel may straddle them.
    p.save();
    p.setClipRect(window, Qt::IntersectClip);
    if (surface.isNull())
        p.fillRect(window, qc(form.backColor()));
    else
        drawSurface(surface, p);
    for (const auto& c : form.controls())
        if (c->visible && !windowed(*c)) drawControl(*c, p);
    for (const auto& c : form.controls())
        if (c->visible && windowed(*c)) drawControl(*c, p);
    p.restore();
}

QImage renderFormImage(const Form& form) {
    const App& app = form.app();
    const double density = app.density();
    QImage out(devicePixels(app.surfaceWidthPx(), density),
               devicePixels(app.surfaceHeightPx(), density), QImage::Format_RGB32);
    out.setDotsPerMeterX(3780);
    out.setDotsPerMeterY(3780);
    out.setDevicePixelRatio(density);
    out.fill(qc(form.backColor()));
    QPainter p(&out);
    renderForm(form, p);
    return out;
}
