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

// The screen's geometry, a pixel wider or higher where Qt rounded the display's device pixels
// to device-independent ones at a ratio that is not whole (1920 at 1.4 is 1371, and a window
// of 1371 is 1919 device pixels): the window covers the display's last column and row.
QRect coveringGeometry(const QScreen& s, QRect r) {
    const double dpr = s.devicePixelRatio();
    auto whole = [&](int px) { return std::abs(px * dpr - std::round(px * dpr)) < 1e-6; };
    r.adjust(0, 0, whole(r.width()) ? 0 : 1, whole(r.height()) ? 0 : 1);
    return r;
}

// A Wayland compositor sizes and places every window itself: the window only asks a state.
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Without a window manager on X11 (or off any window system, in tests), nothing else sizes
// the window: the program does.
bool sizedByHand() {
    return !onWayland() && !x11::windowManagerRuns();
}

// The time a window manager or compositor has to give the window the new kind's state, its
// passing states not taken as its own changes of the window meanwhile.
constexpr int kKindChangeMs = 500;
// The time the window manager's states take to settle: openbox says neither state for a moment
// at every change of state.
constexpr int kSettleMs = 60;
// A move to the primary monitor: the state left, the move, each waited for at most
// kMoveTicks ticks, and the state given back, all within kMoveMs.
constexpr int kMoveTickMs = 50, kMoveTicks = 10, kMoveMs = 1500;
// After a change of kind, the time a compositor may take to show the new screen once the X
// server has it: a pupil's click meanwhile was aimed at the screen before.
constexpr int kShownMs = 120;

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
    stateCheck_.setSingleShot(true);
    connect(&stateCheck_, &QTimer::timeout, this, &ProgramWindow::checkState);
    kindChange_.setSingleShot(true);
    connect(&kindChange_, &QTimer::timeout, this, &ProgramWindow::endKindChange);
    connect(&move_, &QTimer::timeout, this, &ProgramWindow::moveOn);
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

// The kind's state, or the nearest the window manager offers: maximised under full screen, so
// that leaving full screen is one request that lands on the framed size; maximised alone where
// full screen is not offered; a plain window where neither is.
Qt::WindowStates ProgramWindow::wantedState() const {
    const Qt::WindowStates framed = offers_.maximised ? Qt::WindowMaximized : Qt::WindowNoState;
    if (kind_ == Kind::FullScreen && offers_.fullScreen && !refusedFullScreen_)
        return framed | Qt::WindowFullScreen;
    return framed;
}

// Whether Qt holds the window in the wanted state; at full screen, maximised under it or not,
// as some window managers drop that state under full screen, or do not list it there.
bool ProgramWindow::placedAsWanted() const {
    const Qt::WindowStates placed = placedState(), wanted = wantedState();
    if (wanted & Qt::WindowFullScreen)
        return (placed & Qt::WindowFullScreen) && !(placed & Qt::WindowMinimized);
    return placed == wanted;
}

// What the window manager says it offers: read again where the wanted state changes, from
// what the layer keeps of it until an event says it changed.
void ProgramWindow::readOffers() {
    if (!x11::windowManagerRuns()) {
        offers_ = {};
        return;
    }
    offers_.fullScreen = x11::supports("_NET_WM_STATE_FULLSCREEN");
    offers_.maximised = x11::supports("_NET_WM_STATE_MAXIMIZED_VERT") &&
                        x11::supports("_NET_WM_STATE_MAXIMIZED_HORZ");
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
    if (kind != kind_ && life_ == Life::Shown && !sizedByHand()) holdPicture();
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

// Placed and in its state before it is mapped: the window manager maps it so, and without one
// it is already in place. A full-screen window is mapped maximised under full screen, which
// KWin, marco and openbox keep; mutter and xfwm4 may drop it, and the first framed screen then
// comes out of full screen at the place the window was given, the work area (mutter fits its
// frame in it, the framed size; xfwm4 keeps it), and is maximised there.
void ProgramWindow::map() {
    winId();
    if (onWayland()) {
        windowHandle()->installEventFilter(this);
        // The compositor shows the window on an output of its choosing: the screens fit it.
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* s) {
            if (s && taking())
                app_.screenChanged(s->geometry().width(), s->geometry().height(),
                                   s->devicePixelRatio());
        });
    }
    showCaption();
    fittedTo_ = displayArea();
    readOffers();
    asksLeft_ = kStateAsks;
    // Under a window manager, the work area is also where the window goes back to when taken
    // out of its state, never a frame as large as the screen with its title bar off it. A
    // Wayland compositor places the window itself.
    if (!onWayland()) setGeometry(area(x11::windowManagerRuns() ? Kind::Framed : kind_));
    x11::keepComposited(*this);
    x11::setFunctions(*this);
    setWindowState(wantedState());
    if (x11::windowManagerRuns()) {
        // The state the window is mapped with is the first request of it.
        --asksLeft_;
        if (wantedState() & Qt::WindowFullScreen) ++fullScreenAsks_;
    }
    show();
    life_ = Life::Shown;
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

// A change of kind is a change of the window's state, which the window manager answers with
// the new state's size; the window shows the screen before until then. Without a window
// manager, the window is sized at once.
void ProgramWindow::changeKind(Kind kind) {
    kind_ = kind;
    readOffers();
    asksLeft_ = kStateAsks;
    moved_ = false;
    if (life_ == Life::Moving) endMove();
    if (sizedByHand()) {
        putInState();
        return;
    }
    life_ = Life::ChangingKind;
    pointer_ = Pointer::AfterPaint;
    kindChange_.start(kKindChangeMs);
    putInState();
    if (newKindInPlace()) endKindChange(); // back to the kind it still has
}

// Whether the window manager has given the window the wanted state's size: the whole screen at
// full screen, the work area less a title bar at maximised.
bool ProgramWindow::newKindInPlace() const {
    const Qt::WindowStates wanted = wantedState();
    const QScreen* s = screen();
    if (wanted == Qt::WindowNoState || !s) return false;
    const QSize whole = coveringGeometry(*s, s->geometry()).size();
    const bool wholeSize =
        std::abs(width() - whole.width()) <= 1 && std::abs(height() - whole.height()) <= 1;
    // The new kind's size is enough, as the window manager may say the state after it gives
    // the size: the whole screen, or the size it gave this display's framed screens before.
    if (wanted & Qt::WindowFullScreen) return wholeSize;
    const x11::States states = x11::states(*this);
    // A Wayland compositor configures the state and the size together.
    if (!states.known) return placedState() == Qt::WindowMaximized && !wholeSize;
    if (size() == framedSize_) return true;
    // The maximised size: the work area's width, its height less a title bar. The window
    // manager may say the state before it gives the size (xfwm4) or takes the borders off
    // (marco), or after it (mutter).
    const QRect work = coveringGeometry(*s, s->availableGeometry());
    return std::abs(width() - work.width()) <= 1 && height() < work.height() &&
           frameGeometry().height() <= work.height() + 1;
}

void ProgramWindow::endKindChange() {
    kindChange_.stop();
    if (life_ != Life::ChangingKind) return;
    life_ = Life::Shown;
    // The new screen, whole at the new size, in the next frame.
    held_ = {};
    showCaption();
    update();
    // Not in its state by the end of its time: checked once the states settle, and asked again
    // within its count.
    if (x11::windowManagerRuns()) stateCheck_.start(kSettleMs);
}

// Whether the window is off the primary monitor, where the X server has it: Qt can hold the
// place it asked, which the window manager did not give.
bool ProgramWindow::offPrimary() const {
    QPoint middle = geometry().center();
    if (int x, y; x11::serverMiddle(*this, x, y)) {
        const double dpr = devicePixelRatioF();
        middle = QPoint(static_cast<int>(x / dpr), static_cast<int>(y / dpr));
    }
    return !area(kind_).contains(middle);
}

// A window put in its state off the primary monitor (marco takes a window out of full screen
// back to where it was before, on the monitor that was the primary one then): out of its
// state, moved once the window manager has taken it out, and in its state again once it is
// there, which the window manager gives on the monitor the window is on. Step by step, as a
// move asked while the window manager still restores the window is lost.
bool ProgramWindow::moveToPrimary() {
    if (!x11::windowManagerRuns() || !offPrimary()) return false;
    life_ = Life::Moving;
    moved_ = true;
    moveStep_ = MoveStep::OutOfState;
    moveTicks_ = 0;
    moveEnds_.setRemainingTime(kMoveMs);
    move_.start(kMoveTickMs);
    x11::setFullScreen(*this, false);
    x11::setMaximised(*this, false);
    return true;
}

void ProgramWindow::moveOn() {
    if (life_ != Life::Moving) return move_.stop();
    if (moveEnds_.hasExpired()) return endMove();
    const bool waited = ++moveTicks_ >= kMoveTicks;
    if (moveStep_ == MoveStep::OutOfState) {
        const x11::States s = x11::states(*this);
        if ((s.maximised || s.fullScreen) && !waited) return;
        moveStep_ = MoveStep::Moving;
        moveTicks_ = 0;
        // Smaller than the monitor, which marco would take for a window asking full screen.
        const QRect a = area(kind_);
        setGeometry(QRect(a.topLeft() + QPoint(a.width() / 4, a.height() / 4), a.size() / 2));
    } else if (!offPrimary() || waited) {
        endMove();
    }
}

// The move's steps done, or its time over: in its state wherever the window is.
void ProgramWindow::endMove() {
    move_.stop();
    if (life_ != Life::Moving) return;
    life_ = Life::Shown;
    askStates();
    if (x11::windowManagerRuns()) stateCheck_.start(150);
}

// A window manager or a compositor places a maximised or full-screen window itself, and takes
// one given a geometry out of its state; without one, nothing else sizes it.
void ProgramWindow::putInState() {
    if (sizedByHand()) {
        if (!placedAsWanted()) setWindowState(wantedState());
        if (const QRect a = area(kind_); geometry() != a) setGeometry(a);
        return;
    }
    if (!placedAsWanted()) askState();
    if (x11::windowManagerRuns()) stateCheck_.start(150);
}

// A window manager may drop a state request, or undo it, while Qt takes the window to be in its
// state (marco after a full-screen window, openbox in its own restore): what the window manager
// says decides, and the state is asked again, a few times in all, until it holds.
void ProgramWindow::checkState() {
    if (!x11::windowManagerRuns()) return;
    const x11::States s = x11::states(*this);
    if (!s.known) return;
    if (life_ == Life::ChangingKind) {
        // Out of full screen with no maximised state under it (mutter and xfwm4 may drop the
        // one the window was mapped with), at the size it was mapped at, the work area's:
        // maximised there. openbox says neither state for a moment at every change.
        if (!s.fullScreen && !s.maximised && wantedState() == Qt::WindowMaximized) askState();
        return;
    }
    if (life_ != Life::Shown) return;
    // Rolled up by the title bar's button or the mouse wheel over it (which mutter also calls
    // hidden): unrolled at once, in front with the keyboard, as the pupil chose no other
    // program (openbox's wheel over the title bar also lowers the window and gives the keyboard
    // away).
    if (s.shaded) {
        x11::unshade(*this);
        bringBack();
    }
    // Minimised or hidden: put back when Qt sees it (changeEvent).
    else if (s.hidden)
        return;
    const bool inState = wantedState() & Qt::WindowFullScreen  ? s.fullScreen
                         : wantedState() & Qt::WindowMaximized ? s.maximised && !s.fullScreen
                                                               : !s.maximised && !s.fullScreen;
    if (inState) {
        // Once for a change of kind or of display: a window manager that keeps the window off
        // the primary monitor keeps it there.
        if (!moved_ && moveToPrimary()) return;
        asksLeft_ = kStateAsks;
        takeServerSize();
        // Maximised with borders: the size the next framed screens wait for.
        if (wantedState() == Qt::WindowMaximized) framedSize_ = size();
        return;
    }
    // Full screen asked its count of times in vain: refused, and not asked again until another
    // display or window manager; the screen fills the maximised window.
    if ((wantedState() & Qt::WindowFullScreen) && fullScreenAsks_ >= kStateAsks) {
        refusedFullScreen_ = true;
        asksLeft_ = kStateAsks;
        askStates();
        return;
    }
    askState();
}

// In its state, the window is the size the window manager gave it on the X server. Qt can be
// left with another after a display change or a change of state on a busy machine (the size it
// had before, 4 s on), and paint the screen for that size: it takes the server's, and the screen
// is painted whole again.
void ProgramWindow::takeServerSize() {
    const x11::Size real = x11::serverSize(*this);
    const double dpr = devicePixelRatioF();
    const QSize server(static_cast<int>(std::lround(real.width / dpr)),
                       static_cast<int>(std::lround(real.height / dpr)));
    if (!server.isEmpty() && server != size()) resize(server);
    update();
}

// One request of the wanted state, while some are left: a window manager that keeps refusing it
// is left to size the window, and the screen fills what it gives. Under a window manager, a
// change of kind is full screen added or removed alone, the maximised state under it kept: one
// request, and the window goes straight between the two kinds' sizes.
void ProgramWindow::askState() {
    if (asksLeft_ <= 0) return;
    --asksLeft_;
    if (onWayland()) {
        // Qt asks the compositor only the states that change.
        if (!placedAsWanted()) setWindowState(wantedState());
        return;
    }
    if (!x11::windowManagerRuns()) return;
    const x11::States s = x11::states(*this);
    const bool full = wantedState() & Qt::WindowFullScreen;
    if (full && !s.fullScreen && !s.maximised && asksLeft_ == kStateAsks - 2)
        // marco, having taken a window out of full screen, at times ignores every request to
        // put it back until it is asked another state: maximised, then full screen again.
        x11::setMaximised(*this, true);
    else
        askStates();
    stateCheck_.start(400);
}

// The requests from the window manager's states to the wanted ones: maximised first, so that
// full screen comes over it.
void ProgramWindow::askStates() {
    if (!x11::windowManagerRuns()) return;
    const x11::States s = x11::states(*this);
    const Qt::WindowStates wanted = wantedState();
    if ((placedState() & Qt::WindowMinimized) || s.hidden) x11::unminimise(*this);
    if (s.fullScreen && !(wanted & Qt::WindowFullScreen)) x11::setFullScreen(*this, false);
    // Under full screen a window manager neither lists nor takes the maximised state.
    if (!s.fullScreen && bool(wanted & Qt::WindowMaximized) != s.maximised)
        x11::setMaximised(*this, wanted & Qt::WindowMaximized);
    if (!s.fullScreen && (wanted & Qt::WindowFullScreen) && fullScreenAsks_ < kStateAsks) {
        x11::setFullScreen(*this, true);
        ++fullScreenAsks_;
    }
}

// A window manager came or went. Gone, the window is sized by hand as where there is none; a
// new one gets the window in the state of its kind.
void ProgramWindow::managerChanged() {
    if (!taking()) return;
    if (life_ == Life::ChangingKind) endKindChange();
    if (life_ == Life::Moving) endMove();
    readOffers();
    asksLeft_ = kStateAsks;
    refusedFullScreen_ = false;
    fullScreenAsks_ = 0;
    framedSize_ = {};
    moved_ = false;
    if (sizedByHand()) {
        putInState();
    } else {
        // What the window manager found on the window is not what Qt holds: asked from the
        // states it says.
        askStates();
        stateCheck_.start(150);
    }
    update();
}
void ProgramWindow::refit() {
    if (!taking()) return;
    const QRect wanted = area(kind_);
    update();
    const bool displayChanged = displayArea() != fittedTo_;
    const bool newScreen = displayArea().first != fittedTo_.first;
    if (!displayChanged && placedAsWanted()) return;
    fittedTo_ = displayArea();
    quietUntil_.setRemainingTime(1500);
    readOffers();
    // A new display is a new request; the same one still refused is not asked again.
    if (displayChanged) {
        asksLeft_ = kStateAsks;
        moved_ = false;
        framedSize_ = {};
    }
    // Full screen refused on a display: asked again on another, not at a change of its work area.
    if (newScreen) {
        refusedFullScreen_ = false;
        fullScreenAsks_ = 0;
    }
    if (life_ == Life::Moving) endMove();
    if (x11::windowManagerRuns() && !wanted.contains(geometry().center())) {
        // On another monitor: out of its state, moved, and in its state again there, which the
        // window manager takes on the monitor the window is on.
        const Qt::WindowStates state = wantedState();
        x11::setFullScreen(*this, false);
        x11::setMaximised(*this, false);
        setGeometry(wanted);
        if (state & Qt::WindowMaximized) x11::setMaximised(*this, true);
        if (state & Qt::WindowFullScreen) x11::setFullScreen(*this, true);
        stateCheck_.start(150);
    } else {
        putInState();
    }
}

// Out of full screen, mutter lets the client choose the maximised size, and Qt keeps the
// full-screen one with its own title bar added, off the output: the window takes the output's
// work area, title bar included.
bool ProgramWindow::eventFilter(QObject* o, QEvent* e) {
    if (o == windowHandle() && e->type() == QEvent::WindowStateChange &&
        windowHandle()->windowStates() == Qt::WindowMaximized)
        QTimer::singleShot(0, this, [this] { fitFrameToOutput(); });
    return QWidget::eventFilter(o, e);
}

void ProgramWindow::fitFrameToOutput() {
    const QWindow* w = windowHandle();
    if (!taking() || !w || !w->screen() || w->windowStates() != Qt::WindowMaximized) return;
    const QSize fit = w->screen()->availableGeometry().size().shrunkBy(w->frameMargins());
    if (width() > fit.width() || height() > fit.height())
        resize(std::min(width(), fit.width()), std::min(height(), fit.height()));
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
    stateCheck_.stop();
    move_.stop();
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

// The X server has the new screen's pixels: a compositor shows them at its next frame.
void ProgramWindow::pointerShown() {
    pointer_ = Pointer::Until;
    pointerFrom_.setRemainingTime(kShownMs);
}

bool ProgramWindow::takesPointer() const {
    if (!taking() || holdsScreenBefore()) return false;
    return pointer_ == Pointer::Taken || (pointer_ == Pointer::Until && pointerFrom_.hasExpired());
}

// The new state's size: the change of kind is done.
void ProgramWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (life_ == Life::ChangingKind && newKindInPlace()) endKindChange();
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
    if (!takesPointer()) return;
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
    if (!takesPointer()) return;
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
        // waits for it, and for its size, not asking it again meanwhile.
        if (life_ == Life::ChangingKind) {
            if (newKindInPlace()) endKindChange();
            return;
        }
        if (life_ == Life::Moving) return;
        const bool uncovered =
            static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMinimized;
        if (!placedAsWanted())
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
    if (life_ != Life::Shown || placedAsWanted()) return;
    if (x11::showingDesktop()) x11::leaveShowingDesktop();
    // Shown again: a new request, not a refused one asked again.
    if (uncovered) asksLeft_ = kStateAsks;
    putInState();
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
    raise();
    activateWindow();
    setFocus();
}

void ProgramWindow::takeKeyboard() {
    if (!taking() || quiet() || x11::hasKeyboard(*this)) return;
    if (x11::isActive(*this)) {
        // Active for the window manager (openbox, a minimise undone), the keyboard left on
        // another window: the window manager would not activate it again.
        x11::giveKeyboard(*this);
        return;
    }
    if (x11::showingDesktop())
        x11::leaveShowingDesktop();
    else if (!x11::noWindowActive() && !x11::onTop(*this))
        return;
    bringForward();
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
    if (seen.manager) QTimer::singleShot(0, this, [this] { managerChanged(); });
    if (seen.marked && pointer_ == Pointer::AfterMark) pointerShown();
    // Rolled up, restored or taken out of full screen by the window manager: checked once its
    // changes settle. On the way to a new kind, the new state may be the last thing it waits for.
    if (seen.states) {
        if (life_ == Life::ChangingKind && newKindInPlace())
            endKindChange();
        else if (life_ != Life::Moving)
            stateCheck_.start(life_ == Life::ChangingKind ? kSettleMs : 100);
    }
    // The keyboard gone while Qt still takes the window for the active one, as when the window
    // manager gives it to a window of its own: back to the window if it is still the active one.
    else if (seen.keyboardLeft)
        takeKeyboardIn({50});
    return false;
}
