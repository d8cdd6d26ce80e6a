#include "drawing/window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "drawing/app.h"
#include "drawing/keys.h"
#include "drawing/qt_internal.h"
#include "drawing/view_scale.h"
#include "drawing/window_system.h"
#include "drawing/x11.h"

namespace {

Qt::CursorShape shapeOf(Cursor c) {
    switch (c) {
    case Cursor::Default:
    case Cursor::Arrow:
        return Qt::ArrowCursor;
    case Cursor::Cross:
        return Qt::CrossCursor;
    case Cursor::IBeam:
        return Qt::IBeamCursor;
    case Cursor::Hand:
        return Qt::PointingHandCursor;
    case Cursor::Wait:
        return Qt::WaitCursor;
    case Cursor::SizeAll:
        return Qt::SizeAllCursor;
    case Cursor::No:
        return Qt::ForbiddenCursor;
    }
    return Qt::ArrowCursor;
}

// The time a window manager or compositor has to give the window the new kind's state, its
// passing states not taken as its own changes of the window meanwhile.
constexpr int kKindChangeMs = 500;
// After a change of kind, the time a compositor may take to show the new screen once the X
// server has it, on a busy machine: a pupil's click meanwhile was aimed at the screen before,
// as none can aim at a screen sooner than this after seeing it.
constexpr int kShownMs = 200;
// The time a window manager replacing another takes from the old one's going to the new one's
// saying what it supports.
constexpr int kManagerSettlesMs = 150;

} // namespace

// One set of flags for the window's life, since Qt hides a window whose flags change: a title
// bar with a close box and no minimise or maximise button. At full screen the window manager
// draws no frame.
ProgramWindow::ProgramWindow(App& app) : app_(app) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    kindChange_.setSingleShot(true);
    connect(&kindChange_, &QTimer::timeout, this, &ProgramWindow::endKindChange);
    managerSettles_.setSingleShot(true);
    connect(&managerSettles_, &QTimer::timeout, this, &ProgramWindow::managerChanged);
    keyboard_.setSingleShot(true);
    connect(&keyboard_, &QTimer::timeout, this, [this] {
        if (!keyboardAt_.empty()) keyboardAt_.erase(keyboardAt_.begin());
        takeKeyboard();
        takeKeyboardIn({});
    });
    // What was kept of the window manager may be out of date: no window watched its events.
    x11::forgetAll();
    qApp->installNativeEventFilter(this);
}

ProgramWindow::~ProgramWindow() {
    qApp->removeNativeEventFilter(this);
}

bool ProgramWindow::taking() const {
    return life_ == Life::Shown || life_ == Life::ChangingKind || life_ == Life::Moving;
}

// The screen that fills the window: the first shown, when it fills.
Form* ProgramWindow::base() const {
    return !screens_.empty() && fillsScreen(*screens_.front()) ? screens_.front() : nullptr;
}

QString ProgramWindow::title() const {
    const Form* named = base() ? base() : (screens_.empty() ? nullptr : screens_.back());
    if (named && !named->caption.empty()) return qs(named->caption);
    return QGuiApplication::applicationDisplayName();
}

// The window's state but whether it is active.
Qt::WindowStates ProgramWindow::placedState() const {
    return windowState() & ~Qt::WindowActive;
}

// The primary screen and its work area: what the window fills, whatever its kind.
std::pair<QRect, QRect> ProgramWindow::displayArea() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return {};
    return {s->geometry(), s->availableGeometry()};
}

// What the window fills on the primary screen in the kind.
QRect ProgramWindow::area(Kind kind) const {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return geometry();
    return coveringGeometry(*s, kind == Kind::FullScreen ? s->geometry() : s->availableGeometry());
}

void ProgramWindow::showScreens(const std::vector<Form*>& screens) {
    if (life_ == Life::Released || (life_ != Life::NotMapped && screens == screens_)) return;
    const Form* first = screens.empty() ? nullptr : screens.front();
    const Kind kind = first && fillsScreen(*first) ? kindOf(*first)
                      : screens.empty()            ? kind_
                                                   : Kind::Framed;
    // What the window shows now, kept as it is until the window manager has given the new
    // kind's size.
    if (kind != kind_ && life_ == Life::Shown && !system_->sizesAtOnce()) holdPicture();
    screens_ = screens;
    if (pressedOn_ && std::find(screens_.begin(), screens_.end(), pressedOn_) == screens_.end())
        pressedOn_ = nullptr;
    if (life_ == Life::NotMapped) {
        kind_ = kind;
        map();
        return;
    }
    // The title before the state that shows a title bar, and after the one that takes it off:
    // the title bar the pupil sees never changes its text.
    if (kind == Kind::Framed) showTitle();
    if (kind != kind_) changeKind(kind);
    if (life_ != Life::ChangingKind) showCaption();
    update();
}

// Placed and in its state before it is mapped: the window system maps it so, and without one
// it is already in place.
void ProgramWindow::map() {
    winId();
    showCaption();
    fittedTo_ = displayArea();
    system_ = windowSystemFor(*this);
    system_->map();
    show();
    life_ = Life::Shown;
    system_->shown();
    bringForward();
}

// The title and the colour under the screen, the shown screens'.
void ProgramWindow::showCaption() {
    showTitle();
    setNativeBackground();
}

void ProgramWindow::showTitle() {
    if (const QString t = title(); windowTitle() != t) setWindowTitle(t);
}

// A change of kind is a change of the window's state, which the window system answers with
// the new state's size; the window shows the screen before until then. Without one, the window
// is sized at once.
void ProgramWindow::changeKind(Kind kind) {
    kind_ = kind;
    system_->newKind();
    if (system_->sizesAtOnce()) return system_->putInState();
    startKindChange();
    system_->putInState();
    if (system_->kindInPlace()) endKindChange(); // back to the kind it still has
}

// Waits for the window system to give the kind's state and size, the screen before held.
void ProgramWindow::startKindChange() {
    life_ = Life::ChangingKind;
    pointer_ = Pointer::AfterPaint;
    kindChange_.start(kKindChangeMs);
}

void ProgramWindow::endKindChange() {
    kindChange_.stop();
    if (life_ != Life::ChangingKind) return;
    life_ = Life::Shown;
    // The new screen, whole at the new size, in the next frame.
    held_ = {};
    showCaption();
    update();
    system_->kindChangeEnded();
}

// A window manager came or went: the unit for the new one takes the window over. Gone, the
// window is sized by hand as where there is none; a new one gets the window in the state of
// its kind.
void ProgramWindow::managerChanged() {
    if (!taking()) return;
    if (life_ == Life::ChangingKind) endKindChange();
    if (life_ == Life::Moving) life_ = Life::Shown;
    system_ = windowSystemFor(*this);
    system_->adopt();
    update();
}

void ProgramWindow::screenChanged(QScreen* s) {
    if (s && taking())
        app_.screenChanged(s->geometry().width(), s->geometry().height(), s->devicePixelRatio());
}

void ProgramWindow::refit() {
    if (!taking()) return;
    update();
    const bool displayChanged = displayArea() != fittedTo_;
    const bool newScreen = displayArea().first != fittedTo_.first;
    if (!displayChanged && system_->inState()) return;
    fittedTo_ = displayArea();
    quietUntil_.setRemainingTime(1500);
    system_->refit(displayChanged, newScreen);
}

void ProgramWindow::forget(const Form& f) {
    std::erase(screens_, &f);
    if (pressedOn_ == &f) pressedOn_ = nullptr;
}

void ProgramWindow::release() {
    if (life_ == Life::Released) return; // released, or destroyed from outside
    stopShowing();
    hide();
}

// Released: nothing shown, no input taken, nothing more asked of the window system.
void ProgramWindow::stopShowing() {
    life_ = Life::Released;
    screens_.clear();
    pressedOn_ = nullptr;
    kindChange_.stop();
    managerSettles_.stop();
    if (system_) system_->stop();
    keyboard_.stop();
    keyboardAt_.clear();
    held_ = {};
    pointer_ = Pointer::Taken;
}

bool ProgramWindow::quiet() const {
    return !quietUntil_.hasExpired();
}

double ProgramWindow::scale() const {
    const Form* b = base();
    if (!b) return app_.viewScale();
    return windowScale(app_.viewScale(), width(), height(), b->clientWidth() * kPixelsPerPoint,
                       b->clientHeight() * kPixelsPerPoint);
}

// The screen that fills the window from its corner; one that does not, at its own size in the
// middle of the window.
QRectF ProgramWindow::placeOf(const Form& f) const {
    const double s = scale();
    if (fillsScreen(f)) return {0, 0, app_.surfaceWidthPx() * s, app_.surfaceHeightPx() * s};
    const QSizeF size(f.windowWidth * kPixelsPerPoint * s, f.windowHeight * kPixelsPerPoint * s);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

Form* ProgramWindow::screenAt(const QPointF& windowPx, QPointF* points) const {
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it) {
        const QRectF place = placeOf(**it);
        if (*it != base() && !place.contains(windowPx)) continue;
        if (points) *points = (windowPx - place.topLeft()) / (scale() * kPixelsPerPoint);
        return *it;
    }
    return nullptr;
}

void ProgramWindow::updateScreen(const Form& f, double l, double t, double r, double b) {
    if (&f != base()) {
        update(placeOf(f).toAlignedRect());
        return;
    }
    const PixelRect px = windowPixels(l, t, r, b, scale());
    update(QRect(QPoint(px.left, px.top), QPoint(px.right, px.bottom)));
}

// At a device pixel ratio that is not whole, Qt's backing store can be a device pixel narrower
// and lower than the window the window manager gave (1371 x 771 at 1.4 is 1919 x 1079 for a
// window of 1920 x 1080): that edge takes the window's own background, made the screen's, and
// is filled again at each paint, since the window manager may size the window after any of them.
void ProgramWindow::setNativeBackground() {
    const Form* b = base();
    const QRgb back = b ? qc(b->backColor()).rgb() : QColor(Qt::white).rgb();
    if (nativeBackground_ != back) {
        nativeBackground_ = back;
        x11::setBackground(*this, back);
    }
    const double dpr = devicePixelRatioF();
    if (dpr == std::floor(dpr)) return;
    // Before the backing store is put on the window, which then covers the rest.
    x11::clearFrom(*this, static_cast<int>(std::floor(width() * dpr)),
                   static_cast<int>(std::floor(height() * dpr)));
}

// What the window showed before a change of kind stays in its backing store, painted over
// only where the window manager gives the window a size on the way, with the screen's
// background.
void ProgramWindow::holdPicture() {
    if (held_.on) return; // held already, by a change still under way
    held_ = {true, size(), nativeBackground_.value_or(QColor(Qt::white).rgb())};
}

void ProgramWindow::paintEvent(QPaintEvent*) {
    if (!taking()) return;
    QPainter p(this);
    if (holdsScreenBefore()) {
        if (size() != held_.size) {
            p.fillRect(rect(), held_.back);
            held_.size = size();
        }
        return;
    }
    setNativeBackground();
    const double s = scale();
    const Form* b = base();
    const QColor back = b ? qc(b->backColor()) : QColor(Qt::white);
    // The screen's background goes on past the scaled screen, to the window's edges.
    const double w = app_.surfaceWidthPx() * s, h = app_.surfaceHeightPx() * s;
    if (!b) p.fillRect(rect(), back);
    if (width() > w) p.fillRect(QRectF(w, 0, width() - w, height()), back);
    if (height() > h) p.fillRect(QRectF(0, h, w, height() - h), back);
    // At the app's density the backing images map onto the device pixels one to one; a window
    // given less room, or a screen of fewer device pixels than the layouts, shows them smoothed.
    const bool smooth = std::abs(s * app_.devicePixelRatio() - app_.density()) > 1e-9;
    for (const Form* f : screens_) {
        const QRectF place = placeOf(*f);
        p.save();
        if (f != b) {
            p.setClipRect(place);
            p.translate(place.topLeft());
        }
        if (smooth) p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (s != 1.0) p.scale(s, s);
        renderForm(*f, p);
        p.restore();
        if (f != b) {
            p.setPen(QColor(128, 128, 128));
            p.drawRect(place.adjusted(0, 0, -1, -1));
        }
    }
    if (pointer_ == Pointer::AfterPaint && life_ != Life::ChangingKind) {
        // Once Qt has put this paint on the window, after the paint event.
        pointer_ = Pointer::AfterMark;
        QTimer::singleShot(0, this, [this] {
            if (pointer_ != Pointer::AfterMark) return;
            if (onWayland() || !testAttribute(Qt::WA_WState_Created) ||
                QGuiApplication::platformName() != QLatin1String("xcb"))
                pointerShown();
            else
                x11::mark(*this);
        });
    }
}

// The X server has the new screen's pixels, at its time if it says it: a compositor shows them
// at its next frame.
void ProgramWindow::pointerShown(std::uint32_t serverTime) {
    pointer_ = Pointer::Until;
    pointerFrom_.setRemainingTime(kShownMs);
    pointerFromServer_ = serverTime ? std::optional(serverTime + kShownMs) : std::nullopt;
    serverTimeHolds_.setRemainingTime(std::chrono::minutes(1));
}

bool ProgramWindow::takesPointer(std::uint64_t madeAt) const {
    if (!taking() || holdsScreenBefore()) return false;
    if (pointer_ == Pointer::Taken) return true;
    if (pointer_ != Pointer::Until) return false;
    // By the X server's clock, where both times are its: an event made before the display could
    // show the new screen is dropped however late the program reads it. That clock wraps after
    // 49 days: past a minute, the program's own decides.
    if (pointerFromServer_ && madeAt && !serverTimeHolds_.hasExpired())
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(madeAt) -
                                         *pointerFromServer_) >= 0;
    return pointerFrom_.hasExpired();
}

// The new state's size: the change of kind is done.
void ProgramWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (life_ != Life::ChangingKind) return;
    if (system_->kindInPlace())
        endKindChange();
    else
        system_->resized();
}

void ProgramWindow::keyPressEvent(QKeyEvent* e) {
    // Typed ahead, keys go to the new screen even before the pupil sees it.
    if (!taking()) return;
    const KeyStroke s = translateKey(e->key(), e->modifiers(), e->text());
    if (s.keyCode || s.character) app_.keyDown(s.keyCode, s.character);
}

// Qt numbers the left, right and middle buttons 1, 2 and 4, as the screens do. The pointer
// reaches only the screens the pupil sees: a press aimed at the screen before a change of kind
// is dropped, with its release and the moves meanwhile.
void ProgramWindow::mousePressEvent(QMouseEvent* e) {
    if (!takesPointer(e->timestamp())) return;
    QPointF at;
    Form* f = screenAt(e->position(), &at);
    if (!f) return;
    pressedOn_ = f;
    app_.mouseDown(*f, at.x(), at.y(), static_cast<int>(e->button()));
}

// The release goes to the screen its press went to, wherever the pointer is: none, no release.
void ProgramWindow::mouseReleaseEvent(QMouseEvent* e) {
    Form* f = pressedOn_;
    if (e->buttons() == Qt::NoButton) pressedOn_ = nullptr;
    if (!f || !taking()) return;
    const QPointF at = (e->position() - placeOf(*f).topLeft()) / (scale() * kPixelsPerPoint);
    app_.mouseUp(*f, at.x(), at.y(), static_cast<int>(e->button()));
}

void ProgramWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!takesPointer(e->timestamp())) return;
    QPointF at;
    Form* f = screenAt(e->position(), &at);
    if (!f) return;
    Control* c = f->controlAt(at.x(), at.y());
    setCursor(shapeOf(c && c->cursor != Cursor::Default ? c->cursor : f->cursor));
    app_.mouseMove(*f, at.x(), at.y());
}

bool ProgramWindow::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        QPointF at;
        const Form* f = takesPointer() ? screenAt(he->pos(), &at) : nullptr;
        const Control* c = f ? f->controlAt(at.x(), at.y()) : nullptr;
        if (c && !c->toolTip->empty())
            QToolTip::showText(he->globalPos(), qs(c->toolTip), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

// The window stays in its state: minimised, hidden by "Show desktop", restored or taken out of
// full screen by the window manager, it would leave the pupil a desktop or a screen cut or too
// small to read. It fills the screen again at once, and takes the keyboard again.
void ProgramWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (!taking()) return;
    if (e->type() == QEvent::WindowStateChange) {
        // The window manager's state on the way to the new kind's, or a move's step: the change
        // waits for it, and for its size, not asking it again meanwhile. Minimised meanwhile,
        // the change is over: the window is brought back as at any other time.
        if (life_ == Life::ChangingKind) {
            const bool minimised = placedState() & Qt::WindowMinimized;
            if (system_->kindInPlace() || minimised) endKindChange();
            if (!minimised) return;
        }
        if (life_ == Life::Moving) return;
        const bool uncovered =
            static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
        if (!system_->inState())
            QTimer::singleShot(0, this, [this] { comeBack(placedState() & Qt::WindowMinimized); });
        else if (uncovered || !isActiveWindow())
            // Shown again by the window manager, as some leave it without the keyboard.
            takeKeyboardIn({0});
    } else if (e->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Left with no window to type in ("Show desktop", a click on an empty desktop), the
        // desktop shown, or the keyboard given to a window under it: the pupil's screen takes
        // the keyboard back. Another program that takes the keyboard and comes in front keeps
        // it.
        takeKeyboardIn({100});
    }
}

// `uncovered`: the window was minimised or hidden, and comes in front again.
void ProgramWindow::comeBack(bool uncovered) {
    if (life_ != Life::Shown || system_->inState()) return;
    if (x11::showingDesktop()) x11::leaveShowingDesktop();
    // Shown again: a new request, not a refused one asked again.
    if (uncovered) system_->askAnew();
    system_->putInState();
    if (!uncovered || quiet()) return;
    bringBack();
}

// In front with the keyboard again, which some window managers give elsewhere once they have
// shown the window again.
void ProgramWindow::bringBack() {
    bringForward();
    takeKeyboardIn({150, 400});
}

// The keyboard taken back at each of these times from now, beside those asked before; none:
// the next one due.
void ProgramWindow::takeKeyboardIn(std::initializer_list<int> ms) {
    for (int m : ms)
        keyboardAt_.emplace_back(m);
    std::sort(keyboardAt_.begin(), keyboardAt_.end());
    if (keyboardAt_.empty() || !taking()) return keyboard_.stop();
    keyboard_.start(static_cast<int>(keyboardAt_.front().remainingTime()));
}

// In front, the active window, with the keyboard.
void ProgramWindow::bringForward() {
    if (system_->raises()) raise();
    activateWindow();
    setFocus();
}

void ProgramWindow::takeKeyboard() {
    if (!taking() || quiet() || x11::hasKeyboard(*this)) return;
    if (x11::isActive(*this)) {
        // Active for the window manager (openbox, a minimise undone), the keyboard left on a
        // window of its own: the window manager would not activate it again. Another program's
        // window keeps it: the window manager may not yet name it active (openbox on a busy
        // machine, a window activated on another monitor by a task bar).
        if (!x11::keyboardOnAnotherClient(*this)) x11::giveKeyboard(*this);
        return;
    }
    // Another program's window under this one took it, the pupil seeing only this one; one
    // above it, or on another monitor, keeps it.
    if (x11::showingDesktop())
        x11::leaveShowingDesktop();
    else if (!x11::noWindowActive() && !(x11::onTop(*this) && activeOnItsMonitor()))
        return;
    bringForward();
}

// Whether another window is active on the monitor the window is on.
bool ProgramWindow::activeOnItsMonitor() const {
    const QScreen* s = screen();
    if (!s) return true;
    const QRect m = s->geometry();
    const double dpr = devicePixelRatioF();
    auto px = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
    return x11::activeOverlaps(*this, px(m.x()), px(m.y()), px(m.width()), px(m.height()));
}

void ProgramWindow::closeEvent(QCloseEvent* e) {
    // Released, the window lets the application's quit close it: a window destroyed from
    // outside is never hidden, and would hold the quit back.
    if (life_ == Life::Released) return e->accept();
    // The close box closes the screen in front; the program ends with its last screen.
    e->ignore();
    if (taking() && !screens_.empty()) app_.closeByWindowManager(*screens_.back());
}

bool ProgramWindow::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    if (type != "xcb_generic_event_t" || !testAttribute(Qt::WA_WState_Created)) return false;
    // Read whatever the window's life: what it says of the window manager is kept.
    const x11::Seen seen = x11::see(message, *this);
    if (!taking()) return false;
    // Destroyed by another client (xdotool windowclose): nothing can show the screens any more,
    // and the program ends as at its last screen's close. Nothing more is asked of the window.
    if (seen.destroyed) {
        stopShowing();
        app_.windowDestroyed();
        return false;
    }
    // A window manager replaced says so in several events: one swap once they settle.
    if (seen.manager) managerSettles_.start(kManagerSettlesMs);
    if (seen.marked && pointer_ == Pointer::AfterMark) pointerShown(seen.time);
    // The frame the window manager put around the new kind's size: the change may be over.
    if (seen.frame && life_ == Life::ChangingKind && system_->kindInPlace()) endKindChange();
    if (seen.states) system_->statesChanged();
    // The keyboard gone while Qt still takes the window for the active one, as when the window
    // manager gives it to a window of its own: back to the window if it is still the active one.
    else if (seen.keyboardLeft)
        takeKeyboardIn({50});
    return false;
}
