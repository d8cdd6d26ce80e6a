#include "drawing/window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "drawing/x11.h"

QRect coveringGeometry(const QScreen& s, QRect r) {
    const double dpr = s.devicePixelRatio();
    auto whole = [&](int px) { return std::abs(px * dpr - std::round(px * dpr)) < 1e-6; };
    r.adjust(0, 0, whole(r.width()) ? 0 : 1, whole(r.height()) ? 0 : 1);
    return r;
}

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void StateAsks::asked() {
    // The one before, still waiting, was not granted: the window found it missing.
    if (waiting_) ++refusals_;
    waiting_ = true;
    due_.setRemainingTime(answerMs_);
}

void WindowSystem::refit(bool, bool) {
    putInState();
}

// Full screen over maximised, so that leaving full screen is one request that lands on the
// framed size.
Qt::WindowStates WindowSystem::wantedState() const {
    return kind() == Kind::FullScreen ? Qt::WindowMaximized | Qt::WindowFullScreen
                                      : Qt::WindowMaximized;
}

bool WindowSystem::inState() const {
    const Qt::WindowStates placed = placedState(), wanted = wantedState();
    if (wanted & Qt::WindowFullScreen)
        return (placed & Qt::WindowFullScreen) && !(placed & Qt::WindowMinimized);
    return placed == wanted;
}

// Whether the window is the size of its whole screen.
bool WindowSystem::wholeScreen() const {
    const QScreen* s = w_.screen();
    if (!s) return false;
    const QSize whole = coveringGeometry(*s, s->geometry()).size();
    return std::abs(w_.width() - whole.width()) <= 1 && std::abs(w_.height() - whole.height()) <= 1;
}

std::unique_ptr<WindowSystem> windowSystemFor(ProgramWindow& w) {
    if (onWayland()) return waylandWindow(w);
    return x11::windowManagerRuns() ? managedX11(w) : bareWindow(w);
}
