// What the X server and the window manager say of the windows, read on an X connection of the
// test's own, and the window manager's actions asked as a pager, a task bar or a pupil would.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool contains(const Rect& r) const {
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const Rect&, const Rect&) = default;
};
std::string shown(const Rect& r);

// The _NET_WM_STATE flags the tests look at.
struct WmState {
    bool maximisedVert = false, maximisedHorz = false, hidden = false, fullScreen = false,
         shaded = false;
    bool maximised() const { return maximisedVert && maximisedHorz; }
};
std::string shown(const WmState& s);

// One image of a window's _NET_WM_ICON.
struct WmIcon {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb; // row by row, not premultiplied
};

class XState {
  public:
    // On the display of $DISPLAY; ok() says whether it connected.
    XState();
    ~XState();
    XState(const XState&) = delete;
    XState& operator=(const XState&) = delete;
    bool ok() const { return c_ != nullptr; }
    xcb_connection_t* connection() const { return c_; }
    xcb_window_t root() const { return root_; }
    xcb_atom_t atom(const char* name);

    Rect screen() const;
    // _NET_WORKAREA of the current desktop (empty: not set).
    Rect workArea();
    // The window's inside on the root, and with the frame the window manager says it drew
    // around it (_NET_FRAME_EXTENTS).
    Rect clientGeometry(xcb_window_t w);
    Rect outerGeometry(xcb_window_t w);
    WmState state(xcb_window_t w);
    bool viewable(xcb_window_t w);
    // The window's parent: under a reparenting window manager, the frame it drew around it.
    xcb_window_t parent(xcb_window_t w);
    xcb_window_t activeWindow();
    xcb_window_t inputFocus(); // the window the keys go to
    // The windows the window manager manages (_NET_CLIENT_LIST), and those of them a process
    // says it owns (_NET_WM_PID).
    std::vector<xcb_window_t> clients();
    std::vector<xcb_window_t> clientsOf(std::uint32_t pid);
    // Whether the window manager stacks `upper` above `lower` (_NET_CLIENT_LIST_STACKING).
    bool stackedAbove(xcb_window_t upper, xcb_window_t lower);
    // Every image of the window's _NET_WM_ICON, in its order (none: the property is not set).
    std::vector<WmIcon> icons(xcb_window_t w);
    // The window named by the root's _NET_SUPPORTING_WM_CHECK when it is live and names
    // itself; 0 otherwise.
    xcb_window_t supportingWmCheck();
    xcb_window_t selectionOwner(const char* selection);

    // Show desktop on or off, as a pager asks it.
    void showDesktop(bool on);
    // Minimised as a task bar asks it (ICCCM's WM_CHANGE_STATE to IconicState).
    void minimise(xcb_window_t w);
    // Closed as a window manager asks it of the window's client (WM_DELETE_WINDOW).
    void askClose(xcb_window_t w);
    // Made the active window, as a task bar asks it when its entry is clicked.
    void activate(xcb_window_t w);
    // One of the window's _NET_WM_STATE flags set or cleared, as a pager or a title bar's
    // button asks it ("_NET_WM_STATE_SHADED").
    void setState(xcb_window_t w, const char* state, bool on);
    // The root window's own background, shown where nothing covers it (no compositor).
    void setRootBackground(std::uint32_t rgb);

    // Rows of the root window, every `step`th from the top, as 0xRRGGBB; one request each,
    // all sent before the first reply is read.
    std::vector<std::uint32_t> grabRows(int step);
    // The whole root window.
    std::vector<std::uint32_t> grab() { return grabRows(1); }
    // What a window itself holds, its inside row by row: under a compositing manager, what the
    // program gave it, whatever the compositor then draws of it; empty when it cannot be read.
    std::vector<std::uint32_t> grabWindow(xcb_window_t w);
    // One pixel of what a window holds itself, in its middle; -1 when it cannot be read.
    long middlePixel(xcb_window_t w);

    std::vector<std::uint32_t> cardinals(xcb_window_t w, xcb_atom_t property,
                                         std::uint32_t most = 1 << 20);
    std::vector<xcb_atom_t> atoms(xcb_window_t w, xcb_atom_t property);

  private:
    void sendToRoot(xcb_window_t w, xcb_atom_t type, std::uint32_t d0, std::uint32_t d1 = 0,
                    std::uint32_t d2 = 0, std::uint32_t d3 = 0);

    xcb_connection_t* c_ = nullptr;
    std::map<std::string, xcb_atom_t> atoms_;
    xcb_window_t root_ = 0;
    int width_ = 0, height_ = 0;
};

// Samples the display from a thread of its own and its own X connection: every grab of the root
// window, how much of the display's part that `counted` names is covered by something else than
// the bare desktop (a pixel of `bare`, the display grabbed before the program started, or pure
// black, which a compositor shows where it has drawn nothing).
class CoverageSampler {
  public:
    struct Grab {
        double ms;        // since start()
        double covered;   // 0 to 1
        std::string said; // what `note` said of the windows right after the grab
    };
    // `bare` as grabRows(step) gave it; `counted` rows only count, in the display's rows.
    CoverageSampler(std::vector<std::uint32_t> bare, int step, int firstRow, int endRow);
    ~CoverageSampler();
    // Grabs for `ms` milliseconds, as often as a grab allows and no less than every 20 ms.
    // `note`, called on the sampler's thread and X connection after each grab, says what a
    // failure's message should tell of it.
    void start(int ms, std::function<std::string(XState&)> note = {});
    // Waits for the end and gives every grab.
    std::vector<Grab> finish();
    // The rows of the least covered grab of the last start(), as grabRows(step) gives them.
    const std::vector<std::uint32_t>& leastRows() const { return leastRows_; }

  private:
    std::vector<std::uint32_t> bare_;
    int step_, firstRow_, endRow_;
    std::thread thread_;
    std::vector<Grab> grabs_;
    std::vector<std::uint32_t> leastRows_;
};
// The least covered grab, and where it fell.
CoverageSampler::Grab leastCovered(const std::vector<CoverageSampler::Grab>& grabs);
// The longest time between two grabs, in ms, the start included.
double longestGap(const std::vector<CoverageSampler::Grab>& grabs);

// Through the X server's test extension, as a keyboard and a mouse give them (xdotool): false,
// said on stderr, when xdotool could not run.
bool doubleClickAt(int x, int y);
bool wheelUpAt(int x, int y);                      // one notch of the mouse wheel turned up
bool typeKey(const char* keys);                    // pressed and released
bool holdKeys(const char* keys, double seconds);   // pressed, held, released
bool repeatKeys(const char* keys, double seconds); // held, as the server repeats it
// The window manager's own Alt+Tab, as a pupil types it: Alt held, Tab pressed and released,
// then Alt released, for the window manager to take the window its list shows next.
bool altTab();
// Whether the X server repeats a held key on its own (XKB autorepeat): a key held `seconds`
// reaches a window of the connection `count` times; the test's own window, focused, is used.
int pressesOfAHeldKey(double seconds);

// Runs a program to its end; false, said on stderr with its name, when it failed.
bool runTool(const std::vector<const char*>& argv);
