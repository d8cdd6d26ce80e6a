#include "tests/support/gestionnaires_fenetres.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <poll.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/serveur_x.h"

namespace {

std::string sessionDir; // removed with the session
pid_t bus = -1;

struct Command {
    std::vector<const char*> argv;
    bool composites; // does by default on the desktop it belongs to
};

// Each as its desktop session starts it; the compositors as they come, drawing through Mesa's
// software renderer on Xvfb.
const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> all = {
        {"mutter", {{"mutter", "--x11", "--replace", "--sm-disable"}, true}},
        {"kwin", {{"kwin_x11", "--replace"}, true}},
        {"marco", {{"marco", "--replace", "--sm-disable", "--composite"}, true}},
        {"xfwm4", {{"xfwm4", "--replace", "--compositor=on", "--sm-client-disable"}, true}},
        {"openbox", {{"openbox", "--sm-disable"}, false}},
    };
    return all;
}

// The name and class a window manager shows and matches a window by.
void nameWindow(xcb_connection_t* c, xcb_window_t w, const std::string& name,
                const std::string& className) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(name.size()), name.data());
    const std::string wmClass = name + '\0' + className + '\0';
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        static_cast<uint32_t>(wmClass.size()), wmClass.data());
}

} // namespace

bool pollUntil(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool startDesktopSession(std::string& why) {
    char dir[] = "/tmp/bureau-XXXXXX";
    if (!::mkdtemp(dir)) {
        why = "no temporary directory";
        return false;
    }
    sessionDir = dir;
    // Kept from the machine's own: a window manager writes its settings and caches there.
    for (const char* sub : {"runtime", "config", "cache", "data"})
        std::filesystem::create_directory(sessionDir + "/" + sub);
    std::filesystem::permissions(sessionDir + "/runtime", std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (sessionDir + "/runtime").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (sessionDir + "/config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (sessionDir + "/cache").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (sessionDir + "/data").c_str(), 1);
    // No accessibility bus: nothing here reads it, and it would start a daemon per client.
    ::setenv("NO_AT_BRIDGE", "1", 1);
    ::unsetenv("SESSION_MANAGER");

    int fds[2];
    if (::pipe(fds) != 0) {
        why = "no pipe";
        return false;
    }
    const std::string fd = "--print-address=" + std::to_string(fds[1]);
    bus = startChild({"dbus-daemon", "--session", "--nofork", "--nopidfile", fd.c_str()});
    ::close(fds[1]);
    std::string address;
    pollfd p{fds[0], POLLIN, 0};
    for (char c; bus > 0 && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1;) {
        if (c == '\n') break;
        address += c;
    }
    ::close(fds[0]);
    if (address.empty()) {
        why = "dbus-daemon did not start a session bus (is the dbus package installed?)";
        return false;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    return true;
}

void stopDesktopSession() {
    if (bus > 0) {
        ::kill(bus, SIGTERM);
        ::waitpid(bus, nullptr, 0);
        bus = -1;
    }
    if (!sessionDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(sessionDir, ignored);
        sessionDir.clear();
    }
}

const std::vector<std::string>& WindowManager::names() {
    static const std::vector<std::string> all = {"mutter", "kwin", "marco", "xfwm4", "openbox"};
    return all;
}

std::string WindowManager::fail(const std::string& why) {
    error_ = name_ + ": " + why;
    const std::string words = lastWords();
    if (!words.empty()) error_ += "; its last words:\n" + words;
    return error_;
}

WindowManager::WindowManager(const std::string& name) : name_(name) {
    start();
}

void WindowManager::crash() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool WindowManager::start() {
    error_.clear();
    const auto it = commands().find(name_);
    if (it == commands().end()) {
        fail("no such window manager");
        return false;
    }
    const Command& command = it->second;
    log_ = (sessionDir.empty() ? std::string("/tmp") : sessionDir) + "/" + name_ + ".log";
    XState x;
    if (!x.ok()) {
        fail("no X server");
        return false;
    }
    pid_ = startChild(command.argv, log_.c_str());
    if (pid_ <= 0) {
        fail(std::string("could not run ") + command.argv[0]);
        return false;
    }
    // It has taken the screen once it owns WM_S0 and its check window names itself.
    if (!pollUntil(
            [&] { return !running() || (x.selectionOwner("WM_S0") && x.supportingWmCheck()); },
            30000) ||
        !running()) {
        fail(running() ? "did not take the screen within 30 s" : "ended at its start");
        return false;
    }
    // And manages windows once it has set WM_STATE on a new one.
    xcb_connection_t* c = x.connection();
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, x.root(), 0, 0, 32, 32, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t wmState = x.atom("WM_STATE");
    // Mapped again while it is not managed: one mapped while the window manager was still
    // taking the screen is left as it is by some.
    bool managed = false;
    for (int attempt = 0; attempt < 30 && !managed && running(); ++attempt) {
        xcb_unmap_window(c, probe);
        xcb_map_window(c, probe);
        xcb_flush(c);
        managed = pollUntil([&] { return !x.cardinals(probe, wmState).empty(); }, 1000);
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    if (!managed || !running()) {
        fail(running() ? "did not manage a new window within 30 s" : "ended at its start");
        return false;
    }
    if (command.composites)
        composites_ = pollUntil([&] { return x.selectionOwner("_NET_WM_CM_S0") != 0; }, 5000);
    return true;
}

bool WindowManager::startReplacing() {
    error_.clear();
    const auto it = commands().find(name_);
    if (it == commands().end()) {
        fail("no such window manager");
        return false;
    }
    std::vector<const char*> argv = it->second.argv;
    if (std::find(argv.begin(), argv.end(), std::string_view("--replace")) == argv.end())
        argv.insert(argv.begin() + 1, "--replace");
    const pid_t replacing = startChild(argv, log_.c_str());
    if (replacing <= 0) {
        fail(std::string("could not run ") + argv[0] + " --replace");
        return false;
    }
    replaced_ = pid_;
    pid_ = replacing;
    return true;
}

bool WindowManager::tookOver(XState& x) {
    if (replaced_ > 0 && ::waitpid(replaced_, nullptr, WNOHANG) == replaced_) replaced_ = -1;
    return replaced_ <= 0 && running() && x.selectionOwner("WM_S0") && x.supportingWmCheck();
}

WindowManager::~WindowManager() {
    if (replaced_ > 0) {
        ::kill(replaced_, SIGKILL);
        ::waitpid(replaced_, nullptr, 0);
    }
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    if (!pollUntil([&] { return ::waitpid(pid_, nullptr, WNOHANG) == pid_; }, 3000)) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool WindowManager::running() const {
    return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0;
}

std::string WindowManager::lastWords() const {
    std::ifstream in(log_);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    std::string out;
    for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i)
        out += "  " + lines[i] + "\n";
    return out;
}

Panel::Panel(Edge edge, int height) : edge_(edge) {
    if (!x_.ok()) return;
    xcb_connection_t* c = x_.connection();
    const Rect s = x_.screen();
    rect_ = {0, edge == Edge::Bottom ? s.height - height : 0, s.width, height};
    window_ = xcb_generate_id(c);
    const std::uint32_t back = kColour;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, x_.root(), static_cast<int16_t>(rect_.x),
                      static_cast<int16_t>(rect_.y), static_cast<uint16_t>(rect_.width),
                      static_cast<uint16_t>(rect_.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL, &back);
    set32("_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, {x_.atom("_NET_WM_WINDOW_TYPE_DOCK")});
    set32("_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, {0xFFFFFFFF});
    reserve();
    // As the desktops' panels: it never takes the keyboard, which a window manager would
    // otherwise give it when the window that had it goes (openbox, after a minimise).
    constexpr std::uint32_t inputHint = 1;
    set32("WM_HINTS", XCB_ATOM_WM_HINTS, {inputHint, 0, 0, 0, 0, 0, 0, 0, 0});
    nameWindow(c, window_, "panneau", "Panneau");
    xcb_map_window(c, window_);
    xcb_flush(c);
}

void Panel::set32(const char* property, xcb_atom_t type, const std::vector<std::uint32_t>& v) {
    xcb_change_property(x_.connection(), XCB_PROP_MODE_REPLACE, window_, x_.atom(property), type,
                        32, static_cast<uint32_t>(v.size()), v.data());
}

// The room it asks, along its edge of the display, and its place.
void Panel::reserve() {
    const auto h = static_cast<std::uint32_t>(rect_.height);
    const auto right = static_cast<std::uint32_t>(rect_.width - 1);
    if (edge_ == Edge::Bottom) {
        set32("_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, 0, h});
        // left, right, top, bottom, then each side's start and end along the screen.
        set32("_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, 0, h, 0, 0, 0, 0, 0, 0, 0, right});
    } else {
        set32("_NET_WM_STRUT", XCB_ATOM_CARDINAL, {0, 0, h, 0});
        set32("_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, {0, 0, h, 0, 0, 0, 0, 0, 0, right, 0, 0});
    }
    // Its place and size its own, fixed: without them openbox places a dock as any new window,
    // in the middle of the display at 1366 x 768, where it hid the program's screen.
    constexpr std::uint32_t usPosition = 1, usSize = 2, pPosition = 4, pSize = 8, pMinSize = 16,
                            pMaxSize = 32;
    const auto x0 = static_cast<std::uint32_t>(rect_.x), y0 = static_cast<std::uint32_t>(rect_.y),
               w = static_cast<std::uint32_t>(rect_.width);
    // flags, x, y, width, height, the least and the largest size, then what is left unset.
    set32("WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS,
          {usPosition | usSize | pPosition | pSize | pMinSize | pMaxSize, x0, y0, w, h, w, h, w, h,
           0, 0, 0, 0, 0, 0, 0, 0, 0});
}

void Panel::followDisplay() {
    if (!window_) return;
    const Rect s = x_.screen();
    rect_ = {0, edge_ == Edge::Bottom ? s.height - rect_.height : 0, s.width, rect_.height};
    reserve();
    const std::uint32_t v[] = {static_cast<std::uint32_t>(rect_.x),
                               static_cast<std::uint32_t>(rect_.y),
                               static_cast<std::uint32_t>(rect_.width)};
    xcb_configure_window(x_.connection(), window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH, v);
    xcb_flush(x_.connection());
}

void Panel::place() {
    const std::uint32_t v[] = {static_cast<std::uint32_t>(rect_.x),
                               static_cast<std::uint32_t>(rect_.y)};
    xcb_configure_window(x_.connection(), window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, v);
    xcb_flush(x_.connection());
}

bool Panel::reserved(int ms, std::string& why) {
    if (!window_) {
        why = "the panel has no X connection";
        return false;
    }
    Rect area, at;
    const Rect s = x_.screen();
    const auto start = std::chrono::steady_clock::now();
    int told = 0;
    if (pollUntil(
            [&] {
                area = x_.workArea();
                at = x_.clientGeometry(window_);
                // Moved there again, as a desktop's panel does, where marco mapped it at the top.
                if (!(at == rect_)) place();
                // Mapped again every 2 s: marco, when busy, sometimes leaves the room it asks
                // unreserved.
                const auto waited = std::chrono::steady_clock::now() - start;
                if (waited > std::chrono::seconds(2 * (told + 1))) {
                    ++told;
                    xcb_unmap_window(x_.connection(), window_);
                    xcb_map_window(x_.connection(), window_);
                    xcb_flush(x_.connection());
                }
                const int top = edge_ == Edge::Top ? rect_.height : 0;
                return area.y == top && area.x == 0 && area.width == s.width &&
                       area.height == s.height - rect_.height && at == rect_;
            },
            ms)) {
        if (told > 0)
            std::fprintf(stderr, "the panel's room was reserved once it was mapped again (%d)\n",
                         told);
        return true;
    }
    why = "the work area stayed " + shown(area) + " with a panel at " + shown(at) +
          ", which asked for " + shown(rect_);
    return false;
}

OtherWindow::OtherWindow(int x, int y) {
    if (!x_.ok()) return;
    xcb_connection_t* c = x_.connection();
    window_ = xcb_generate_id(c);
    const std::uint32_t values[] = {0x202020, XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, x_.root(), static_cast<std::int16_t>(x),
                      static_cast<std::int16_t>(y), 640, 400, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    nameWindow(c, window_, "terminal", "Terminal");
    // flags (input), input: it takes the keyboard when the window manager gives it.
    const std::uint32_t hints[] = {1, 1, 0, 0, 0, 0, 0, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        9, hints);
    // Its place the user's, as a terminal given -geometry: on the monitor asked, not where the
    // window manager would place it by the pointer or the active window.
    constexpr std::uint32_t usPosition = 1;
    const std::uint32_t place[] = {usPosition,
                                   static_cast<std::uint32_t>(x),
                                   static_cast<std::uint32_t>(y),
                                   640,
                                   400,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0,
                                   0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, place);
    const std::uint32_t maximised[] = {x_.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                       x_.atom("_NET_WM_STATE_MAXIMIZED_HORZ")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, x_.atom("_NET_WM_STATE"), XCB_ATOM_ATOM,
                        32, 2, maximised);
    xcb_map_window(c, window_);
    xcb_flush(c);
}

bool OtherWindow::managed(int ms, std::string& why) {
    if (!window_) {
        why = "the other window has no X connection";
        return false;
    }
    const xcb_atom_t wmState = x_.atom("WM_STATE");
    if (pollUntil(
            [&] {
                return x_.viewable(window_) && !x_.cardinals(window_, wmState).empty() &&
                       x_.state(window_).maximised();
            },
            ms))
        return true;
    const auto showing = x_.cardinals(x_.root(), x_.atom("_NET_SHOWING_DESKTOP"));
    why = "the other window not mapped maximised within " + std::to_string(ms) + " ms: at " +
          shown(x_.clientGeometry(window_)) + ", state " + shown(x_.state(window_)) +
          (x_.viewable(window_) ? "" : ", not viewable") +
          (x_.cardinals(window_, wmState).empty() ? ", not managed" : "") +
          (!showing.empty() && showing[0] ? ", the desktop shown" : "");
    return false;
}

int OtherWindow::keysTyped() {
    if (!window_) return 0;
    (void)x_.viewable(window_); // a round trip: every key sent before is in
    int keys = 0;
    while (xcb_generic_event_t* e = xcb_poll_for_event(x_.connection())) {
        keys += (e->response_type & 0x7F) == XCB_KEY_PRESS;
        std::free(e);
    }
    return keys;
}
