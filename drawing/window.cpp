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
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cmath>
#include <xcb/xcb.h>

#include "drawing/app.h"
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

} // namespace

KeyStroke translateKey(int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
    KeyStroke s;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        s.keyCode = key::Enter;
        s.character = (mods & Qt::ControlModifier) ? 10 : 13;
        return s;
    case Qt::Key_Escape:
        return {key::Esc, 27};
    case Qt::Key_Backspace:
        return {key::Backspace, 8};
    case Qt::Key_Tab:
        return {key::Tab, 9};
    case Qt::Key_Space:
        return {key::Space, 32};
    case Qt::Key_Left:
        return {key::Left, 0};
    case Qt::Key_Up:
        return {key::Up, 0};
    case Qt::Key_Right:
        return {key::Right, 0};
    case Qt::Key_Down:
        return {key::Down, 0};
    case Qt::Key_Delete:
        return {key::Delete, 0};
    case Qt::Key_Home:
        return {36, 0};
    case Qt::Key_End:
        return {35, 0};
    case Qt::Key_PageUp:
        return {33, 0};
    case Qt::Key_PageDown:
        return {34, 0};
    default:
        break;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return {112 + (qtKey - Qt::Key_F1), 0};
    const auto ucs = text.toUcs4();
    char32_t ch = ucs.size() == 1 ? ucs[0] : 0;
    if (ch && ch < 32) ch = 0; // control characters other than the ones above
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        s.keyCode = 'A' + (qtKey - Qt::Key_A);
    else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        s.keyCode =
            (mods & Qt::KeypadModifier) ? 96 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0);
    else if (ch) {
        // Punctuation keys have codes of their own, never those of the navigation keys.
        switch (ch) {
        case U'+':
        case U'=':
            s.keyCode = 187;
            break;
        case U',':
            s.keyCode = 188;
            break;
        case U'-':
            s.keyCode = 189;
            break;
        case U'.':
            s.keyCode = 190;
            break;
        case U'/':
            s.keyCode = 191;
            break;
        default:
            s.keyCode = 222;
            break;
        }
    }
    s.character = ch;
    return s;
}

FormWindow::FormWindow(App& app, Form& form) : app_(&app), form_(&form) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(qs(form.caption));
}

bool fillsScreen(const Form& form) {
    return form.style == WindowStyle::FullScreen || form.windowWidth <= 0;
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
} // namespace

namespace {
constexpr int taskBarHeight = 48;
}

FrameSize frameOf(const Form& form) {
    if (form.style == WindowStyle::FullScreen || !fillsScreen(form)) return {};
    constexpr int border = 4, titleBar = 32;
    return {2 * border, 2 * border + taskBarHeight + (hasTitleBar(form) ? titleBar : 0)};
}

Qt::WindowFlags windowFlagsFor(const Form& form) {
    switch (form.style) {
    case WindowStyle::FullScreen:
        return Qt::Window | Qt::FramelessWindowHint;
    case WindowStyle::Ordinary:
        return Qt::Window;
    case WindowStyle::ToolWindow:
    case WindowStyle::ToolWindowTitled:
    case WindowStyle::SizableToolWindow:
    case WindowStyle::FixedSingle:
        break;
    }
    // Customized: no minimise or maximise button. Qt gives a close box a system menu and a
    // title bar: asked for here too, the flags read back as they were set. A tool window is an
    // ordinary one kept out of the task bar (x11::skipTaskBar): window managers maximise only
    // ordinary windows.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (hasTitleBar(form)) flags |= Qt::WindowTitleHint;
    if (form.controlBox && hasTitleBar(form))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

namespace {
// The screen's geometry, a pixel wider or higher where Qt rounded the display's device pixels
// to device-independent ones at a ratio that is not whole (1920 at 1.4 is 1371, and a window
// of 1371 is 1919 device pixels): the window covers the display's last column and row.
QRect coveringGeometry(const QScreen& s, QRect r) {
    const double dpr = s.devicePixelRatio();
    auto whole = [&](int px) { return std::abs(px * dpr - std::round(px * dpr)) < 1e-6; };
    r.adjust(0, 0, whole(r.width()) ? 0 : 1, whole(r.height()) ? 0 : 1);
    return r;
}
} // namespace

bool keptOutOfTaskBar(const Form& form) {
    return form.style == WindowStyle::ToolWindow || form.style == WindowStyle::ToolWindowTitled ||
           form.style == WindowStyle::SizableToolWindow;
}

// The window's state but whether it is active.
Qt::WindowStates FormWindow::placedState() const {
    return windowState() & ~Qt::WindowActive;
}

void FormWindow::present(bool focus) {
    if (!form_) return;
    const Qt::WindowFlags flags = windowFlagsFor(*form_);
    if (windowFlags() != flags) {
        setWindowFlags(flags);
        winId();
        x11::allowMaximise(*this);
    }
    // Qt titles a window without a title with the program's name: a blank keeps the bar empty.
    setWindowTitle(form_->caption.empty() ? QStringLiteral(" ") : qs(form_->caption));
    QScreen* s = QGuiApplication::primaryScreen();
    if (!fillsScreen(*form_)) {
        const double k = kPixelsPerPoint * app_->viewScale();
        resize(devicePixels(form_->windowWidth, k), devicePixels(form_->windowHeight, k));
        show();
    } else if (s) {
        const bool full = form_->style == WindowStyle::FullScreen;
        const Qt::WindowState wanted = full ? Qt::WindowFullScreen : Qt::WindowMaximized;
        const QRect area = coveringGeometry(*s, full ? s->geometry() : s->availableGeometry());
        if (!isVisible()) {
            // Placed and in its state before it is mapped: the window manager maps it so, and
            // without one it is already in place.
            setGeometry(area);
            x11::keepComposited(*this);
            if (keptOutOfTaskBar(*form_)) x11::skipTaskBar(*this);
            setWindowState(wanted);
            show();
        } else {
            // A window manager places a maximised or full-screen window itself, and takes one
            // given a geometry out of its state; without one, nothing else sizes it.
            if (geometry() != area && !x11::windowManagerRuns()) setGeometry(area);
            if (placedState() != wanted) setWindowState(wanted);
        }
    }
    raise();
    if (!focus) return;
    activateWindow();
    setFocus();
}

double FormWindow::scale() const {
    if (!form_) return 1.0;
    return windowScale(app_->viewScale(), width(), height(), form_->clientWidth() * kPixelsPerPoint,
                       form_->clientHeight() * kPixelsPerPoint);
}

QPointF FormWindow::toPoints(const QPointF& windowPx) const {
    return windowPx / (scale() * kPixelsPerPoint);
}

void FormWindow::updateSurface(double l, double t, double r, double b) {
    const PixelRect px = windowPixels(l, t, r, b, scale());
    update(QRect(QPoint(px.left, px.top), QPoint(px.right, px.bottom)));
}

// At a device pixel ratio that is not whole, Qt's backing store can be a device pixel narrower
// and lower than the window the window manager gave (1371 x 771 at 1.4 is 1919 x 1079 for a
// window of 1920 x 1080): that edge takes the window's own background, made the screen's, and
// is filled again at each paint, since the window manager may size the window after any of them.
void FormWindow::setNativeBackground() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    const auto window = static_cast<xcb_window_t>(winId());
    if (const QRgb back = qc(form_->backColor()).rgb(); nativeBackground_ != back) {
        nativeBackground_ = back;
        const uint32_t pixel = back & 0xFFFFFF;
        xcb_change_window_attributes(x11->connection(), window, XCB_CW_BACK_PIXEL, &pixel);
    }
    const double dpr = devicePixelRatioF();
    if (dpr == std::floor(dpr)) return;
    // Before the backing store is put on the window, which then covers the rest.
    const auto right = static_cast<int16_t>(std::floor(width() * dpr));
    const auto bottom = static_cast<int16_t>(std::floor(height() * dpr));
    xcb_clear_area(x11->connection(), 0, window, right, 0, 0, 0);
    xcb_clear_area(x11->connection(), 0, window, 0, bottom, 0, 0);
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!form_) return;
    setNativeBackground();
    QPainter p(this);
    const double s = scale();
    // The screen's background goes on past the scaled screen, to the window's edges.
    const double w = app_->surfaceWidthPx() * s, h = app_->surfaceHeightPx() * s;
    if (width() > w) p.fillRect(QRectF(w, 0, width() - w, height()), qc(form_->backColor()));
    if (height() > h) p.fillRect(QRectF(0, h, w, height() - h), qc(form_->backColor()));
    if (s != 1.0) {
        // At the app's density the backing images map onto the device pixels one to one; a
        // window given less room, or a screen of fewer device pixels than the layouts, shows
        // them smoothed.
        if (std::abs(s * app_->devicePixelRatio() - app_->density()) > 1e-9)
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(s, s);
    }
    renderForm(*form_, p);
    if (!painted_) {
        painted_ = true;
        // Once Qt has put the painted pixels on the window, after this handler; a compositing
        // manager shows them later.
        QTimer::singleShot(0, this, [this] {
            if (x11::compositing())
                awaitDisplay(0);
            else
                showsOnDisplay();
        });
    }
}

void FormWindow::showsOnDisplay() {
    if (shown_) return;
    shown_ = true;
    if (app_) app_->windowShown();
}

// Whether the display shows the window's pixels at a grid of points of it: as long as it does
// not, the windows it replaces stay, under it.
bool FormWindow::onDisplay() {
    const QImage mine = grab().toImage();
    const double dpr = mine.devicePixelRatio();
    const QPoint origin = mapToGlobal(QPoint(0, 0)) * dpr;
    std::vector<QPoint> at, points;
    for (int i = 1; i < 8; ++i)
        for (int j = 1; j < 6; ++j) {
            const QPoint p(mine.width() * i / 8, mine.height() * j / 6);
            at.push_back(p);
            points.push_back(origin + p);
        }
    const std::vector<unsigned> shown = x11::displayPixels(points);
    if (shown.size() != at.size()) return true; // the display cannot be read: no wait
    for (std::size_t k = 0; k < at.size(); ++k) {
        const QRgb want = mine.pixel(at[k]);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
        if (!near(qRed(want), (shown[k] >> 16) & 0xFF) ||
            !near(qGreen(want), (shown[k] >> 8) & 0xFF) || !near(qBlue(want), shown[k] & 0xFF))
            return false;
    }
    return true;
}

void FormWindow::awaitDisplay(int waitedMs) {
    if (!app_ || shown_) return;
    constexpr int poll = 25, longest = 2000;
    if (!isVisible() || waitedMs >= longest || onDisplay()) {
        showsOnDisplay();
        return;
    }
    QTimer::singleShot(poll, this, [this, waitedMs] { awaitDisplay(waitedMs + poll); });
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (!app_) return;
    const KeyStroke s = translateKey(e->key(), e->modifiers(), e->text());
    if (s.keyCode || s.character) app_->keyDown(s.keyCode, s.character);
}

// Qt numbers the left, right and middle buttons 1, 2 and 4, as the screens do.
void FormWindow::mousePressEvent(QMouseEvent* e) {
    if (!form_) return;
    const QPointF at = toPoints(e->position());
    app_->mouseDown(*form_, at.x(), at.y(), static_cast<int>(e->button()));
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (!form_) return;
    const QPointF at = toPoints(e->position());
    app_->mouseUp(*form_, at.x(), at.y(), static_cast<int>(e->button()));
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (!form_) return;
    const QPointF at = toPoints(e->position());
    Control* c = form_->controlAt(at.x(), at.y());
    setCursor(shapeOf(c && c->cursor != Cursor::Default ? c->cursor : form_->cursor));
    app_->mouseMove(*form_, at.x(), at.y());
}

bool FormWindow::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && form_) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QPointF at = toPoints(he->pos());
        Control* c = form_->controlAt(at.x(), at.y());
        if (c && !c->toolTip->empty())
            QToolTip::showText(he->globalPos(), qs(c->toolTip), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

// A window that fills the screen stays so: minimised, hidden by "Show desktop", restored or
// taken out of full screen by the window manager, it would leave the pupil a black display
// (the screens below it have no window), a desktop with no way back (the framed screens are in
// no task bar), or a screen cut or too small to read. It fills the screen again at once, and
// the active screen takes the keyboard again.
void FormWindow::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (!form_ || !app_) return;
    if (e->type() == QEvent::WindowStateChange && fillsScreen(*form_)) {
        const Qt::WindowState wanted =
            form_->style == WindowStyle::FullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized;
        if (placedState() != wanted)
            QTimer::singleShot(0, this, [this] { comeBack(); });
        else if (app_->active() == form_ && !isActiveWindow())
            // Shown again by the window manager, as some leave it without the keyboard.
            QTimer::singleShot(0, this, [this] { takeKeyboard(); });
    } else if (e->type() == QEvent::ActivationChange && !isActiveWindow() &&
               app_->active() == form_) {
        // Left with no window to type in ("Show desktop", a click on an empty desktop), or with
        // the desktop shown: the pupil's screen takes the keyboard back. Another program that
        // takes the keyboard keeps it.
        QTimer::singleShot(100, this, [this] { takeKeyboard(); });
    }
}

void FormWindow::comeBack() {
    if (!form_ || !isVisible()) return;
    if (x11::showingDesktop()) x11::leaveShowingDesktop();
    present(app_->active() == form_);
}

void FormWindow::takeKeyboard() {
    if (!form_ || !isVisible() || isActiveWindow() || app_->active() != form_) return;
    if (x11::showingDesktop())
        x11::leaveShowingDesktop();
    else if (!x11::noWindowActive())
        return;
    present(true);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The close box unloads the screen; the program ends with its last screen.
    e->ignore();
    if (form_) app_->closeByWindowManager(*form_);
}
