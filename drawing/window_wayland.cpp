// A Wayland compositor sizes and places every window itself: the window only asks a state,
// which Qt asks of the compositor as the states that change, and the compositor configures
// the state and the size together.
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "drawing/window_system.h"

namespace {

class WaylandWindow : public WindowSystem {
  public:
    using WindowSystem::WindowSystem;

    void map() override {
        w_.windowHandle()->installEventFilter(this);
        // The compositor shows the window on an output of its choosing: the screens fit it.
        connect(w_.windowHandle(), &QWindow::screenChanged, this,
                [this](QScreen* s) { screenChanged(s); });
        w_.setWindowState(wantedState());
    }
    void adopt() override { putInState(); }
    void newKind() override { asksLeft_ = kStateAsks; }
    void askAnew() override { asksLeft_ = kStateAsks; }
    void refit(bool displayChanged, bool) override {
        if (displayChanged) asksLeft_ = kStateAsks;
        putInState();
    }
    // Asked a few times in all: a compositor that keeps refusing it sizes the window, and the
    // screen fills what it gives.
    void putInState() override {
        if (inState() || asksLeft_ <= 0) return;
        --asksLeft_;
        w_.setWindowState(wantedState());
    }
    bool kindInPlace() const override {
        if (!w_.screen()) return false;
        if (wantedState() & Qt::WindowFullScreen) return wholeScreen();
        return placedState() == Qt::WindowMaximized && !wholeScreen();
    }

  private:
    // Out of full screen, mutter lets the client choose the maximised size, and Qt keeps the
    // full-screen one with its own title bar added, off the output: the window takes the
    // output's work area, title bar included.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_.windowHandle() && e->type() == QEvent::WindowStateChange &&
            w_.windowHandle()->windowStates() == Qt::WindowMaximized)
            QTimer::singleShot(0, this, [this] { fitFrameToOutput(); });
        return WindowSystem::eventFilter(o, e);
    }
    void fitFrameToOutput() {
        const QWindow* h = w_.windowHandle();
        if (!h || !h->screen() || h->windowStates() != Qt::WindowMaximized) return;
        if (life() == Life::NotMapped || life() == Life::Released) return;
        const QSize fit = h->screen()->availableGeometry().size().shrunkBy(h->frameMargins());
        if (w_.width() > fit.width() || w_.height() > fit.height())
            w_.resize(std::min(w_.width(), fit.width()), std::min(w_.height(), fit.height()));
    }

    static constexpr int kStateAsks = 3;
    int asksLeft_ = kStateAsks;
};

} // namespace

std::unique_ptr<WindowSystem> waylandWindow(ProgramWindow& w) {
    return std::make_unique<WaylandWindow>(w);
}
