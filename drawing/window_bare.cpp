// X11 without a window manager, or no window system at all (the tests' offscreen platform):
// nothing else sizes the window, the program does, at once.
#include <QGuiApplication>
#include <cmath>

#include "drawing/window_system.h"
#include "drawing/x11.h"

namespace {

class BareWindow : public WindowSystem {
  public:
    using WindowSystem::WindowSystem;

    // Placed and in its state before it is mapped: already in place.
    void map() override {
        w_.setGeometry(area(kind()));
        x11::keepComposited(w_);
        x11::setFunctions(w_);
        w_.setWindowState(wantedState());
    }
    // The window manager gone left the window where its frame had it, a title bar's height
    // down, which Qt may not have seen: placed on the server too.
    void adopt() override {
        putInState();
        const QRect a = area(kind());
        const double dpr = w_.devicePixelRatioF();
        auto px = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
        x11::configure(w_, px(a.x()), px(a.y()), px(a.width()), px(a.height()));
    }
    bool sizesAtOnce() const override { return true; }
    bool raises() const override { return QGuiApplication::platformName() == QLatin1String("xcb"); }
    void putInState() override {
        if (!inState()) w_.setWindowState(wantedState());
        if (const QRect a = area(kind()); w_.geometry() != a) w_.setGeometry(a);
    }
    bool kindInPlace() const override { return true; }
};

} // namespace

std::unique_ptr<WindowSystem> bareWindow(ProgramWindow& w) {
    return std::make_unique<BareWindow>(w);
}
