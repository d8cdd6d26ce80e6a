// What the layer asks of the X server and its window manager beside Qt: Qt has no word for a
// window that may be maximised but shows no maximise button, nor for the window manager itself.
// Every function does nothing, or answers false, on another platform than X11.
#pragma once

#include <vector>

class QPoint;
class QWidget;

namespace x11 {

// Whether a window manager runs: the root window names a check window that names itself.
bool windowManagerRuns();

// Lets the window manager maximise the window again (mutter and marco refuse to maximise a
// window whose hints leave out that function) while its frame shows no maximise or minimise
// button where the window manager draws the buttons from the hints. Called after Qt wrote its
// own hints, which it does again at each change of the window's flags.
void allowMaximise(QWidget& w);

// Asks a compositing manager never to take the window, full screen, out of its compositing:
// KWin does so for a full-screen window, and showed black while it took the next screen's
// window back in.
void keepComposited(QWidget& w);

// Keeps the window, not yet mapped, out of task bars and pagers.
void skipTaskBar(QWidget& w);

// Whether no window of any program has the keyboard: the window manager's active window is
// none or the root, as after a "Show desktop" turned off by some window managers.
bool noWindowActive();

// Whether a compositing manager draws the display: it shows a window a while after the window
// has painted (KWin a few hundred milliseconds), not at once as the X server does.
bool compositing();

// The colours (0xRRGGBB) the display shows at points of the root window, in device pixels;
// empty when they cannot be read.
std::vector<unsigned> displayPixels(const std::vector<QPoint>& points);

// Whether the window manager shows the desktop, every window hidden or put behind it.
bool showingDesktop();
// Asks the window manager to show the windows again, as a second "Show desktop" does.
void leaveShowingDesktop();

} // namespace x11
