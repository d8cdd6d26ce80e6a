// The run time of one program: its screens, the active screen and the stacking order,
// keys and mouse routed to the active screen, timers, waits, the clock and random draws.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/clock.h"
#include "drawing/form.h"
#include "drawing/random.h"
#include "drawing/view_scale.h"

// Key codes.
namespace key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Esc = 27, Space = 32, Left = 37, Up = 38,
                     Right = 39, Down = 40, Delete = 46;
}

// Mouse buttons, numbered as the platform numbers them.
namespace mouse {
inline constexpr int Left = 1, Right = 2, Middle = 4;
}

class Program {
  public:
    virtual ~Program() = default;
    virtual Text startup() const = 0;
    virtual void registerScreens(App& app) = 0;
    virtual void visitVariables(const VarVisitor& visit) = 0;
    // A program that draws the same numbers at every run names its seed; the others are
    // seeded from the clock.
    virtual std::optional<std::uint64_t> fixedSeed() const { return std::nullopt; }
    // Random play: rules of the whole program, checked after every event with those of
    // the active screen.
    virtual void verifieInvariants(std::vector<std::string>& /*fautes*/) const {}
};

struct ProgramEnded {}; // thrown by App::end, caught where the event started

class ProgramWindow;
class QObject;

class App {
  public:
    // headless: no window is made (tests and the player); the surfaces are 1366 x 768.
    App(std::unique_ptr<Clock> clock, std::uint64_t seed, bool headless);
    ~App();

    // Screens.
    using Factory = std::function<std::unique_ptr<Form>(App&)>;
    void registerScreen(const Text& name, Factory f);
    // Loads the screen when it is not loaded (Load runs once), brings it to the front,
    // makes it active and runs Activate, all before returning.
    void show(const Text& name);
    // Discards the screen; its destruction waits until the current event has been handled.
    void unload(const Text& name);
    void unload(Form& form);
    // The window's close box: the screen's closeBox handler when it is in front, then its
    // unload, as one event; queued like input while a handler or a wait runs.
    void closeByBox(Form& form);
    // A close the window manager asks of the program's window while the screen is in front
    // (its close box, Alt+F4: the two cannot be told apart): taken as the close box, unless it
    // comes less than a second after a screen came to the front or less than half a second after
    // the close asked before it, so that a held Alt+F4, whose key repeats, or a double click
    // closes one screen, not every screen down to the end of the program.
    void closeByWindowManager(Form& form);
    // The window was destroyed from outside the program: the program ends, queued like input
    // while a handler or a wait runs.
    void windowDestroyed();
    Form* find(const Text& name) const; // a loaded screen, or null
    template <class T> T* find(const Text& name) const { return dynamic_cast<T*>(find(name)); }
    Form* active() const { return active_; }
    // The broken rules of the program and of the active screen, whose labels and printed texts
    // also stay inside its window (empty: none).
    std::vector<std::string> fautes() const;
    std::vector<Form*> loaded() const { return stack_; } // bottom to top
    // Ends the program at once: closes every screen; no code of the caller runs after it.
    [[noreturn]] void end();
    bool ended() const { return ended_; }
    std::function<void()> onEnded;

    // Starts the program on its startup screen.
    void start(Program& program);
    Program* program() const { return program_; }

    // Input, as the platform delivers it. Queued while a handler runs. Every button reaches
    // the mouse-down and mouse-up handlers; only the left one, pressed and released on the
    // same control, clicks it.
    void keyDown(int keyCode, char32_t character); // character 0: no KeyPress
    void mouseDown(Form& form, double x, double y, int button = mouse::Left);
    void mouseUp(Form& form, double x, double y, int button = mouse::Left);
    void mouseMove(Form& form, double x, double y);
    void click(Control& c); // a complete click on a control
    // The button drawn pushed in: the left button was pressed on it and the pointer is still
    // over it (null: none).
    const Control* pushedIn() const { return pushedIn_; }

    // Clock, waits and timers.
    Clock& clock() { return *clock_; }
    Random& random() { return random_; }
    double secondsSinceMidnight() { return clock_->secondsSinceMidnight(); }
    // Polls the clock until `seconds` have passed: paints what changed at each poll, handles
    // no input and no timer.
    void wait(double seconds);
    // Runs the timer ticks that are due.
    void runTimers();
    // Seconds from now to the earliest due tick (infinity: none). Told after each event and
    // after the ticks, so that the event loop arms one timer for it.
    double nextTickIn() const;
    std::function<void(double seconds)> onNextTick;
    // Fake clock only: advances time by `seconds`, running the ticks that fall due in order.
    void advance(double seconds);
    void timerChanged(Timer& t);
    void forgetTimer(Timer& t);

    bool headless() const { return headless_; }
    // The program always sees a window of the layouts' size: its surfaces are 1366 x 768
    // device-independent pixels, and its window shows them scaled by viewScale() to fit the
    // screen, larger or smaller.
    int surfaceWidthPx() const { return kLayoutWidthPx; }
    int surfaceHeightPx() const { return kLayoutHeightPx; }
    double devicePixelRatio() const { return dpr_; }
    void setScreenGeometry(int widthPx, int heightPx, double dpr);
    // The display changed under the running program: the new scale and density, the backing
    // images drawn again at it, the window fitted to the display again and repainted.
    void screenChanged(int widthPx, int heightPx, double dpr);
    // Real runs: what keeps the app told of the display's changes, dropped with it.
    void keepScreenWatch(std::unique_ptr<QObject> watch);
    // What the window shows a surface pixel at, in the screen's device-independent pixels.
    double viewScale() const { return viewScale_; }
    // The device pixels a surface pixel takes on the screen: the view's scale and the device
    // pixel ratio composed, the one density the backing images, pictures and controls are
    // drawn at, so that nothing is resampled between two. Never below 1, which Qt's painters
    // do not draw at: a screen with fewer device pixels than the layouts shows images of their
    // size scaled down.
    double density() const { return std::max(1.0, viewScale_ * dpr_); }

    // Ends the surfaces' painters, shows the screens from the topmost one that fills the window
    // up, and invalidates what changed of them (headless: no window): Qt paints it once.
    void flushPaints();

    // Real runs: the program's one window (null before the first screen shows, and headless).
    ProgramWindow* window() const { return window_.get(); }

    // Runs fn as one event: queued input after it, deferred unloads, the end of the program.
    void dispatch(const std::function<void()>& fn);
    bool inEvent() const { return depth_ > 0; }

  private:
    struct Input {
        enum Kind { Key, Down, Up, Move, Close, End } kind;
        int keyCode;
        char32_t ch;
        Form* form;
        double x, y;
        int button = 0;
    };
    void input(const Input& in);
    void deliver(const Input& in);
    void deliverKey(int keyCode, char32_t ch);
    void afterEvent();
    void activate(Form* f);
    void bringToFront(Form* f);
    void endNow();
    void armTimers();
    std::vector<Form*> shownScreens() const;
    void showWindow();
    void pushIn(Control* c);

    std::unique_ptr<Clock> clock_;
    Random random_;
    bool headless_;
    double dpr_ = 1.0;
    double viewScale_ = 1.0;
    std::map<Text, Factory> factories_;
    std::vector<std::unique_ptr<Form>> owned_;
    std::vector<Form*> stack_; // loaded screens, bottom to top
    std::vector<std::unique_ptr<Form>> graveyard_;
    Form* active_ = nullptr;
    bool activeLost_ = false;
    int depth_ = 0;
    bool waiting_ = false;
    bool ended_ = false;
    std::deque<Input> queue_;
    std::vector<Timer*> timers_;
    std::map<int, Control*> pressed_; // the control each button held down was pressed on
    Control* pushedIn_ = nullptr;
    Program* program_ = nullptr;
    // On the clock's monotonic time: when a screen last came to the front, and when the window
    // manager last asked a close.
    double frontSince_ = -std::numeric_limits<double>::infinity();
    double lastClose_ = -std::numeric_limits<double>::infinity();
    // Real runs only: made when the first screen shows, kept until the app goes.
    std::unique_ptr<ProgramWindow> window_;
    std::unique_ptr<QObject> screenWatch_;
};
