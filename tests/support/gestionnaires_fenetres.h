// The window managers school desktops run, each started on the test's own X server as its
// desktop session would start it, and a panel that keeps the bottom of the display as a task
// bar does.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>
#include <xcb/xcb.h>

#include "tests/support/etat_x.h"

// A D-Bus session bus of the process's own and private configuration, cache and runtime
// directories, for the window managers and the program alike; false, with `why`, when the bus
// did not start.
bool startDesktopSession(std::string& why);
void stopDesktopSession();

class WindowManager {
  public:
    // mutter (GNOME on Xorg), kwin (KDE Plasma), marco (MATE), xfwm4 (Xfce), openbox (LXQt).
    static const std::vector<std::string>& names();
    // Starts it and returns once it manages a new window; started() says whether it did, and
    // error() why not.
    explicit WindowManager(const std::string& name);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    const std::string& name() const { return name_; }
    bool started() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool running() const;
    // It draws the display itself, through the Composite extension.
    bool composites() const { return composites_; }
    // The end of its output, for a failure's message.
    std::string lastWords() const;
    // Killed at once, as a crash ends it, its frames and check window gone with it; started
    // again, as a session restarts it (false, with error(), when it did not take the screen).
    void crash();
    bool start();
    // A new instance started with --replace, as a session restarts it: it takes the screen from
    // the one running, which ends; tookOver() says when. False, with error(), when it did not
    // run.
    bool startReplacing();
    // The instance before it ended, and the new one owns the screen (WM_S0) with a live check
    // window.
    bool tookOver(XState& x);

  private:
    std::string fail(const std::string& why);

    std::string name_, log_, error_;
    pid_t pid_ = -1;
    pid_t replaced_ = -1; // the instance a new one replaces, until it has ended
    bool composites_ = false;
};

// A dock along the bottom of the display, kHeight pixels high, or along its top, reserving its
// room with _NET_WM_STRUT_PARTIAL and _NET_WM_STRUT, as the desktops' panels do.
class Panel {
  public:
    static constexpr int kHeight = 40;
    static constexpr std::uint32_t kColour = 0x3C3C3C;
    enum class Edge { Bottom, Top };
    explicit Panel(Edge edge = Edge::Bottom, int height = kHeight);
    // Until the panel is at its edge and the window manager's work area is the display but its
    // room (the only dock); false, with `why`, when it was not so within `ms`.
    bool reserved(int ms, std::string& why);
    // Along its edge of the display as it is now, as a desktop's panel follows a mode switch.
    void followDisplay();
    Rect rect() const { return rect_; }
    xcb_window_t window() const { return window_; }

  private:
    void set32(const char* property, xcb_atom_t type, const std::vector<std::uint32_t>& v);
    void reserve();
    void place();

    XState x_;
    xcb_window_t window_ = 0;
    Edge edge_;
    Rect rect_;
};

// A window of another program beside the pupil's, a teacher's terminal: managed as any, on an X
// connection of its own, maximised from its mapping; it counts the keys it receives.
class OtherWindow {
  public:
    // At (x, y) of the display, the user's place.
    explicit OtherWindow(int x = 100, int y = 100);
    // Until the window manager has mapped it maximised; false, with `why`, when it was not so
    // within `ms`.
    bool managed(int ms, std::string& why);
    xcb_window_t window() const { return window_; }
    // The keys pressed in it since the last call.
    int keysTyped();

  private:
    XState x_;
    xcb_window_t window_ = 0;
};

// Polls `done` every 10 ms for at most `ms`, handling no Qt event; true once it held.
bool pollUntil(const std::function<bool()>& done, int ms);
