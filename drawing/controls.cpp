#include "drawing/controls.h"

#include <QFontMetricsF>
#include <cmath>

#include "drawing/app.h"
#include "drawing/form.h"
#include "drawing/qt_internal.h"

Control::Control(Form& form, ControlKind kind, Text name, int index)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index) {}

void Control::setTwips(double l, double t, double w, double h) {
    left = l / 20.0;
    top = t / 20.0;
    width = w / 20.0;
    height = h / 20.0;
    changed();
}

void Control::setPixels(double l, double t, double w, double h) {
    left = l / kPixelsPerPoint;
    top = t / kPixelsPerPoint;
    width = w / kPixelsPerPoint;
    height = h / kPixelsPerPoint;
    changed();
}

void Control::setVisible(bool v) {
    visible = v;
    changed();
}

void Control::changed() {
    form_.controlChanged();
}

void Control::propertyChanged(const void*) {
    changed();
}

void Label::setCaption(Text c) {
    caption_ = std::move(c);
    fitText();
    changed();
}

// Sized to its text whichever of the caption, the font and the switch was set last; wrapped,
// the width stays and the height follows the text. The width is whole pixels, rounded up, and
// a border's insets count on each side, so that the drawing never wraps the last word.
void Label::fitText() {
    if (!autoSize) return;
    const QFontMetricsF& fm = police(font).metrics;
    const double margeX = border ? 2 * kRetraitBordureX : 0;
    const double margeY = border ? 2 * kRetraitBordureY : 0;
    if (wordWrap) {
        // the text wraps within the width less the left inset, as it is drawn
        const double retrait = border ? kRetraitBordureX : 0;
        QRectF r = fm.boundingRect(QRectF(0, 0, width * kPixelsPerPoint - retrait, 1e6),
                                   Qt::TextWordWrap, qs(caption_));
        height = (r.height() + margeY) / kPixelsPerPoint;
    } else {
        width = std::ceil(fm.horizontalAdvance(qs(caption_)) + margeX) / kPixelsPerPoint;
        height = (fm.height() + margeY) / kPixelsPerPoint;
    }
}

void Label::propertyChanged(const void* property) {
    if (property == &font || property == &autoSize || property == &wordWrap || property == &border)
        fitText();
    Control::propertyChanged(property);
}

void Button::setFocus() {
    form().setFocus(this);
}
bool Button::hasFocus() const {
    return form().focusedButton() == this;
}

Timer::Timer(Form& f, Text name, int index) : Control(f, ControlKind::Timer, name, index) {
    visible = false;
    enabled = false;
}

Timer::~Timer() {
    form().app().forgetTimer(*this);
}

void Timer::setInterval(int ms) {
    interval = ms < 0 ? 0 : ms;
    form().app().timerChanged(*this);
}

void Timer::setEnabled(bool e) {
    enabled = e;
    form().app().timerChanged(*this);
}

// A timer is never drawn: its switch and interval only move its schedule.
void Timer::propertyChanged(const void* property) {
    if (property == &enabled || property == &interval) form().app().timerChanged(*this);
}
