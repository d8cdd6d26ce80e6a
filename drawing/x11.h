// Every request the layer makes of the X server and its window manager beside Qt: Qt has no word
// for a window that may be maximised but shows no maximise button, for a rolled-up window, for a
// change of one state alone, nor for the window manager itself. Every function does nothing, or
// answers false, on another platform than X11.
//
// What the window manager offers and says of the window is read once and kept until an event
// says it changed (see()): on a thin client every reply waited for is a trip across the network.
#pragma once

#include <cstdint>

class QWidget;

namespace x11 {

// Whether a window manager runs: the root window names a check window that names itself.
bool windowManagerRuns();

// Whether the window manager lists the state (`_NET_WM_STATE_FULLSCREEN`...) among those it
// supports (`_NET_SUPPORTED`): one that does not would drop every request of it.
bool supports(const char* state);

// What an event Qt read from the X server (a native event filter's message) says.
struct Seen {
    bool states = false;       // the window manager changed the window's states
    bool manager = false;      // a window manager came, went, or changed what it supports
    bool keyboardLeft = false; // the keyboard's focus left the window
    bool frame = false;        // the window manager changed the window's frame extents
    // The window was destroyed, by another client since the program destroys it only as it
    // ends, or a request failed as the window is gone.
    bool destroyed = false;
    // The X server's time of a mark() of the window.
    bool marked = false;
    std::uint32_t time = 0;
};
// Reads the event, and forgets what it says changed.
Seen see(const void* event, const QWidget& w);
// Forgets everything kept: events may have been missed.
void forgetAll();

// Lets the window manager maximise the window (mutter and marco refuse to maximise a window whose
// hints leave out that function) and close it, Alt+F4 included, whatever the screen shows, while
// its frame shows no maximise or minimise button where the window manager draws the buttons from
// the hints. Called after Qt wrote its own hints, which it does again at each change of the
// window's flags.
void setFunctions(const QWidget& w);

// Asks a compositing manager never to take the window, full screen, out of its compositing:
// KWin does so for a full-screen window, and shows black while it takes it back in.
void keepComposited(const QWidget& w);

// The colour (0xRRGGBB) the X server fills the window with where nothing is painted, and that
// colour put again on its pixels from column `right` and from row `bottom` (device pixels).
void setBackground(const QWidget& w, std::uint32_t rgb);
void clearFrom(const QWidget& w, int right, int bottom);

// A mark in the X server's stream of requests: see() gives its time once the server has handled
// every request sent before it, the window's last paint included. No reply is waited for.
void mark(const QWidget& w);

// Whether no window of any program has the keyboard: the window manager's active window is none
// or the root, as after a "Show desktop" turned off by some window managers.
bool noWindowActive();

// Whether the keyboard's input focus is in the window (true off X11, where Qt alone knows).
bool hasKeyboard(const QWidget& w);
// Whether the window manager names the window its active one.
bool isActive(const QWidget& w);
// Whether the keyboard's input focus is in another program's window, one the window manager
// manages: not in none, the root or a window of the window manager's own.
bool keyboardOnAnotherClient(const QWidget& w);
// Gives the window the keyboard's input focus, as a window manager that takes it for its active
// window but left the focus elsewhere would not do on request.
void giveKeyboard(const QWidget& w);

// Whether the window is above every other window the window manager stacks.
bool onTop(const QWidget& w);
// Whether the window manager's active window is another one than the window, in part at least
// within that rectangle of the display (device pixels).
bool activeOverlaps(const QWidget& w, int x, int y, int width, int height);

// Whether the window manager shows the desktop, every window hidden or put behind it.
bool showingDesktop();
// Asks the window manager to show the windows again, as a second "Show desktop" does.
void leaveShowingDesktop();

// The window manager's states of the window (`_NET_WM_STATE`), which may differ from what Qt
// takes them to be: a window manager can drop a request or undo it. `known` is false off X11.
struct States {
    bool known = false;
    bool fullScreen = false, maximised = false, shaded = false, hidden = false;
};
States states(const QWidget& w);
// One request each: full screen added or removed alone, the maximised state under it kept as it
// is; both maximised states added or removed together.
void setFullScreen(const QWidget& w, bool on);
void setMaximised(const QWidget& w, bool on);
// Asks the window manager to move and size the window, in device pixels from the display's
// corner, its states kept: Qt would take them off first.
void place(const QWidget& w, int x, int y, int width, int height);
// Moves and sizes the window on the X server itself, in device pixels: with no window manager,
// where Qt may still hold the place the one gone had it at.
void configure(const QWidget& w, int x, int y, int width, int height);
// Asks the window manager to show a minimised window again (a map request, as the ICCCM has it).
void unminimise(const QWidget& w);
// Asks the window manager to unroll the window.
void unshade(const QWidget& w);

// The height the window manager says its frame adds to the window (`_NET_FRAME_EXTENTS`, top and
// bottom, device pixels), kept until it says another; -1 where it says none, or off X11.
int frameHeight(const QWidget& w);

// The window's size on the X server, in device pixels (0 x 0 when unknown or off X11).
struct Size {
    int width = 0, height = 0;
};
Size serverSize(const QWidget& w);
// The middle of the window on the X server, in device pixels from the display's corner (false
// when unknown or off X11).
bool serverMiddle(const QWidget& w, int& x, int& y);

} // namespace x11
