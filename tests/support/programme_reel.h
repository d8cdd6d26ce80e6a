// One program run in the test's process, in real windows through Qt's xcb platform, for the
// tests that look at those windows from the X server's side.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <xcb/xcb.h>

#include "drawing/app.h"
#include "drawing/run.h"
#include "drawing/window.h"
#include "tools/player.h"

// Lets the X server answer everything asked so far, then handles what it sent back; twice, as a
// window mapped in the first round takes the focus in the second.
inline void settle() {
    for (int round = 0; round < 2; ++round) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Waits for `done` for at most `ms`, the program handling its events meanwhile.
template <class F> bool waitFor(F done, int ms) {
    return QTest::qWaitFor([&] { return done(); }, ms);
}

inline ProgramWindow* windowOf(const Form& f) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pw = qobject_cast<ProgramWindow*>(w); pw && pw->isVisible()) {
            const auto& shown = pw->screens();
            if (std::find(shown.begin(), shown.end(), &f) != shown.end()) return pw;
        }
    return nullptr;
}

inline xcb_window_t xWindowOf(const Form* f) {
    const ProgramWindow* w = f ? windowOf(*f) : nullptr;
    return w ? static_cast<xcb_window_t>(w->winId()) : 0;
}

// A program in real windows fitted to the display, or headless for a reference. On the fake
// clock, as the other real-window tests; on the system clock with its timers armed, as a real
// run, where the window manager's own timing counts.
class RealRun {
  public:
    enum Kind { Fake, System, Headless };
    explicit RealRun(const std::string& name, Kind kind = Fake) : program_(makeProgram(name)) {
        if (!program_) throw std::runtime_error("no program named " + name);
        std::unique_ptr<Clock> clock;
        if (kind == System)
            clock = std::make_unique<SystemClock>();
        else
            clock = std::make_unique<FakeClock>();
        app_ = std::make_unique<App>(std::move(clock), 1, kind == Headless);
        if (kind != Headless) fitPrimaryScreen(*app_);
        if (kind == System) armTicks(*app_, ticks_);
        app_->start(*program_);
        settle();
    }
    ~RealRun() {
        ticks_.stop();
        app_.reset();
        program_.reset();
        settle();
    }
    App& app() { return *app_; }
    std::string front() const {
        return app_->active() ? toUtf8(app_->active()->name()) : std::string("(none)");
    }
    Control& control(const char* name) {
        Form* f = app_->active();
        if (!f) throw std::runtime_error(std::string("no screen in front for ") + name);
        Control* c = f->control(fromUtf8(name));
        if (!c) throw std::runtime_error(std::string("no control ") + name + " on " + front());
        return *c;
    }
    // A click on a control of the screen in front, as the program takes it from its window.
    void click(const char* name) {
        app_->click(control(name));
        settle();
    }
    // A variable of the program's, or of the screen in front's, as the player dumps it.
    std::string variable(const char* name) {
        std::string value;
        auto read = [&](const char* n, const VarValue& v) {
            if (std::strcmp(n, name) != 0) return;
            if (const auto* t = std::get_if<Text>(&v))
                value = toUtf8(*t);
            else if (const auto* i = std::get_if<long long>(&v))
                value = std::to_string(*i);
            else if (const auto* d = std::get_if<double>(&v))
                value = *d == std::floor(*d) ? std::to_string(static_cast<long long>(*d))
                                             : std::to_string(*d);
        };
        program_->visitVariables(read);
        if (app_->active()) app_->active()->visitVariables(read);
        return value;
    }

  private:
    std::unique_ptr<Program> program_;
    std::unique_ptr<App> app_;
    QTimer ticks_;
};
