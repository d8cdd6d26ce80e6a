#include "tests/support/etat_x.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/serveur_x.h"

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

std::string shown(const Rect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + "+" + std::to_string(r.x) +
           "+" + std::to_string(r.y);
}

std::string shown(const WmState& s) {
    std::string out;
    if (s.maximisedVert) out += " maximised-vert";
    if (s.maximisedHorz) out += " maximised-horz";
    if (s.hidden) out += " hidden";
    if (s.fullScreen) out += " fullscreen";
    if (s.shaded) out += " shaded";
    return out.empty() ? "(none)" : out.substr(1);
}

XState::XState() {
    int number = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &number);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    c_ = c;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < number && it.rem; ++i)
        xcb_screen_next(&it);
    root_ = it.data->root;
    width_ = it.data->width_in_pixels;
    height_ = it.data->height_in_pixels;
}

XState::~XState() {
    if (c_) xcb_disconnect(c_);
}

// Asked of the server once: a sampler's note reads several at each grab.
xcb_atom_t XState::atom(const char* name) {
    if (const auto it = atoms_.find(name); it != atoms_.end()) return it->second;
    auto r = reply(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!r) return XCB_ATOM_NONE;
    atoms_.emplace(name, r->atom);
    return r->atom;
}

Rect XState::screen() const {
    // The root's size now: RandR may have changed it since the connection opened.
    auto g = reply(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, root_), nullptr));
    if (!g) return {0, 0, width_, height_};
    return {0, 0, g->width, g->height};
}

std::vector<std::uint32_t> XState::cardinals(xcb_window_t w, xcb_atom_t property,
                                             std::uint32_t most) {
    auto r = reply(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, most), nullptr));
    if (!r || r->format != 32) return {};
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<std::uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

std::vector<xcb_atom_t> XState::atoms(xcb_window_t w, xcb_atom_t property) {
    return cardinals(w, property);
}

Rect XState::workArea() {
    const auto desktop = cardinals(root_, atom("_NET_CURRENT_DESKTOP"));
    const auto area = cardinals(root_, atom("_NET_WORKAREA"));
    const std::size_t i = 4 * (desktop.empty() ? 0 : desktop[0]);
    if (area.size() < i + 4) return {};
    return {static_cast<int>(area[i]), static_cast<int>(area[i + 1]), static_cast<int>(area[i + 2]),
            static_cast<int>(area[i + 3])};
}

Rect XState::clientGeometry(xcb_window_t w) {
    auto g = reply(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
    auto t = reply(xcb_translate_coordinates_reply(
        c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr));
    if (!g || !t) return {};
    return {t->dst_x, t->dst_y, g->width, g->height};
}

Rect XState::outerGeometry(xcb_window_t w) {
    Rect r = clientGeometry(w);
    const auto e = cardinals(w, atom("_NET_FRAME_EXTENTS"));
    if (e.size() == 4) { // left, right, top, bottom
        r.x -= static_cast<int>(e[0]);
        r.y -= static_cast<int>(e[2]);
        r.width += static_cast<int>(e[0] + e[1]);
        r.height += static_cast<int>(e[2] + e[3]);
    }
    // marco, taking a window mapped full screen out of it, draws its title bar but leaves the
    // frame said empty until the next change: the frame it drew is then its own window's.
    if ((e.empty() || (e.size() == 4 && e[0] + e[1] + e[2] + e[3] == 0)) && !state(w).fullScreen) {
        const xcb_window_t frame = parent(w);
        if (frame != XCB_WINDOW_NONE && frame != root_) {
            const Rect outer = clientGeometry(frame);
            if (outer.contains(r) && !(outer == r)) return outer;
        }
    }
    return r;
}

WmState XState::state(xcb_window_t w) {
    const xcb_atom_t vert = atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                     horz = atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                     hidden = atom("_NET_WM_STATE_HIDDEN"), full = atom("_NET_WM_STATE_FULLSCREEN"),
                     shaded = atom("_NET_WM_STATE_SHADED");
    WmState s;
    for (xcb_atom_t a : atoms(w, atom("_NET_WM_STATE"))) {
        s.maximisedVert |= a == vert;
        s.maximisedHorz |= a == horz;
        s.hidden |= a == hidden;
        s.fullScreen |= a == full;
        s.shaded |= a == shaded;
    }
    return s;
}

bool XState::viewable(xcb_window_t w) {
    auto a = reply(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t XState::parent(xcb_window_t w) {
    auto t = reply(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
    return t ? t->parent : 0;
}

xcb_window_t XState::activeWindow() {
    const auto v = cardinals(root_, atom("_NET_ACTIVE_WINDOW"));
    return v.empty() ? 0 : v[0];
}

xcb_window_t XState::inputFocus() {
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr), &std::free);
    return focus ? focus->focus : 0;
}

std::vector<xcb_window_t> XState::clients() {
    return cardinals(root_, atom("_NET_CLIENT_LIST"));
}

std::vector<xcb_window_t> XState::clientsOf(std::uint32_t pid) {
    std::vector<xcb_window_t> out;
    for (xcb_window_t w : clients())
        if (const auto p = cardinals(w, atom("_NET_WM_PID")); !p.empty() && p[0] == pid)
            out.push_back(w);
    return out;
}

bool XState::stackedAbove(xcb_window_t upper, xcb_window_t lower) {
    const auto stack = cardinals(root_, atom("_NET_CLIENT_LIST_STACKING")); // bottom to top
    const auto u = std::find(stack.begin(), stack.end(), upper);
    const auto l = std::find(stack.begin(), stack.end(), lower);
    return u != stack.end() && l != stack.end() && u > l;
}

std::vector<WmIcon> XState::icons(xcb_window_t w) {
    std::vector<WmIcon> icons;
    const auto v = cardinals(w, atom("_NET_WM_ICON"));
    // width, height, then width * height ARGB pixels, for each image in turn.
    for (std::size_t i = 0; i + 2 <= v.size();) {
        const std::size_t width = v[i], height = v[i + 1], n = width * height;
        if (width == 0 || height == 0 || i + 2 + n > v.size()) break;
        icons.push_back({static_cast<int>(width), static_cast<int>(height),
                         std::vector<std::uint32_t>(v.begin() + static_cast<long>(i + 2),
                                                    v.begin() + static_cast<long>(i + 2 + n))});
        i += 2 + n;
    }
    return icons;
}

xcb_window_t XState::supportingWmCheck() {
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const auto v = cardinals(root_, check);
    if (v.empty() || v[0] == 0) return 0;
    const auto self = cardinals(v[0], check); // empty once that window is gone
    return !self.empty() && self[0] == v[0] ? v[0] : 0;
}

xcb_window_t XState::selectionOwner(const char* selection) {
    auto r = reply(
        xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, atom(selection)), nullptr));
    return r ? r->owner : 0;
}

void XState::sendToRoot(xcb_window_t w, xcb_atom_t type, std::uint32_t d0, std::uint32_t d1,
                        std::uint32_t d2, std::uint32_t d3) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = type;
    e.data.data32[0] = d0;
    e.data.data32[1] = d1;
    e.data.data32[2] = d2;
    e.data.data32[3] = d3;
    xcb_send_event(c_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c_);
}

void XState::showDesktop(bool on) {
    sendToRoot(root_, atom("_NET_SHOWING_DESKTOP"), on ? 1 : 0);
}

void XState::minimise(xcb_window_t w) {
    constexpr std::uint32_t iconicState = 3;
    sendToRoot(w, atom("WM_CHANGE_STATE"), iconicState);
}

void XState::askClose(xcb_window_t w) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom("WM_PROTOCOLS");
    e.data.data32[0] = atom("WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    xcb_flush(c_);
}

// The source of both requests: a pager or a task bar, that is the user.
constexpr std::uint32_t kFromPager = 2;

void XState::activate(xcb_window_t w) {
    sendToRoot(w, atom("_NET_ACTIVE_WINDOW"), kFromPager, XCB_CURRENT_TIME, activeWindow());
}

void XState::setState(xcb_window_t w, const char* state, bool on) {
    constexpr std::uint32_t remove = 0, add = 1;
    sendToRoot(w, atom("_NET_WM_STATE"), on ? add : remove, atom(state), 0, kFromPager);
}

void XState::setRootBackground(std::uint32_t rgb) {
    xcb_change_window_attributes(c_, root_, XCB_CW_BACK_PIXEL, &rgb);
    xcb_clear_area(c_, 0, root_, 0, 0, 0, 0);
    // A round trip: cleared before the caller grabs.
    (void)reply(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
}

std::vector<std::uint32_t> XState::grabRows(int step) {
    const Rect s = screen();
    std::vector<std::uint32_t> out;
    if (step == 1) {
        auto r = reply(xcb_get_image_reply(c_,
                                           xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0,
                                                         static_cast<uint16_t>(s.width),
                                                         static_cast<uint16_t>(s.height), ~0u),
                                           nullptr));
        if (!r || xcb_get_image_data_length(r.get()) < s.width * s.height * 4) return {};
        const auto* p = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r.get()));
        out.reserve(static_cast<std::size_t>(s.width * s.height));
        for (int i = 0; i < s.width * s.height; ++i)
            out.push_back(p[i] & 0xFFFFFF);
        return out;
    }
    std::vector<xcb_get_image_cookie_t> cookies;
    for (int y = 0; y < s.height; y += step)
        cookies.push_back(xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0,
                                        static_cast<int16_t>(y), static_cast<uint16_t>(s.width), 1,
                                        ~0u));
    out.reserve(cookies.size() * static_cast<std::size_t>(s.width));
    for (auto cookie : cookies) {
        auto r = reply(xcb_get_image_reply(c_, cookie, nullptr));
        if (!r || xcb_get_image_data_length(r.get()) < s.width * 4) {
            out.insert(out.end(), static_cast<std::size_t>(s.width), 0);
            continue;
        }
        const auto* p = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r.get()));
        for (int x = 0; x < s.width; ++x)
            out.push_back(p[x] & 0xFFFFFF);
    }
    return out;
}

std::vector<std::uint32_t> XState::grabWindow(xcb_window_t w) {
    auto g = reply(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
    if (!g) return {};
    auto r = reply(xcb_get_image_reply(
        c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, g->width, g->height, ~0u),
        nullptr));
    const std::size_t n = static_cast<std::size_t>(g->width) * g->height;
    if (!r || static_cast<std::size_t>(xcb_get_image_data_length(r.get())) < n * 4) return {};
    const auto* p = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r.get()));
    std::vector<std::uint32_t> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = p[i] & 0xFFFFFF;
    return out;
}

long XState::middlePixel(xcb_window_t w) {
    auto g = reply(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
    if (!g) return -1;
    auto r = reply(xcb_get_image_reply(
        c_,
        xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, static_cast<int16_t>(g->width / 2),
                      static_cast<int16_t>(g->height / 2), 1, 1, ~0u),
        nullptr));
    if (!r || xcb_get_image_data_length(r.get()) < 4) return -1;
    return *reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r.get())) & 0xFFFFFF;
}

CoverageSampler::CoverageSampler(std::vector<std::uint32_t> bare, int step, int firstRow,
                                 int endRow)
    : bare_(std::move(bare)), step_(step), firstRow_(firstRow), endRow_(endRow) {}

CoverageSampler::~CoverageSampler() {
    if (thread_.joinable()) thread_.join();
}

void CoverageSampler::start(int ms, std::function<std::string(XState&)> note) {
    grabs_.clear();
    leastRows_.clear();
    thread_ = std::thread([this, ms, note = std::move(note)] {
        XState x;
        if (!x.ok()) return;
        const auto t0 = std::chrono::steady_clock::now();
        double least = 2;
        for (bool first = true;; first = false) {
            const double at = msSince(t0);
            if (at > ms && !first) break;
            const auto rows = x.grabRows(step_);
            if (rows.size() != bare_.size()) continue;
            const std::size_t width = rows.size() / ((x.screen().height + step_ - 1) / step_);
            std::size_t counted = 0, covered = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int y = static_cast<int>(i / width) * step_;
                if (y < firstRow_ || y >= endRow_) continue;
                ++counted;
                covered += rows[i] != bare_[i] && rows[i] != 0;
            }
            const double part = counted ? static_cast<double>(covered) / counted : 0;
            if (part < least) {
                least = part;
                leastRows_ = rows;
            }
            grabs_.push_back({at, part, note ? note(x) : std::string()});
        }
    });
}

std::vector<CoverageSampler::Grab> CoverageSampler::finish() {
    if (thread_.joinable()) thread_.join();
    return grabs_;
}

CoverageSampler::Grab leastCovered(const std::vector<CoverageSampler::Grab>& grabs) {
    CoverageSampler::Grab least{0, 1, {}};
    for (const auto& g : grabs)
        if (g.covered < least.covered) least = g;
    return least;
}

double longestGap(const std::vector<CoverageSampler::Grab>& grabs) {
    double gap = 0, last = 0;
    for (const auto& g : grabs) {
        gap = std::max(gap, g.ms - last);
        last = g.ms;
    }
    return gap;
}

bool runTool(const std::vector<const char*>& argv) {
    const pid_t pid = startChild(argv);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0)
        return true;
    std::fprintf(stderr, "%s failed (status %d)\n", argv[0], status);
    return false;
}

bool doubleClickAt(int x, int y) {
    const std::string sx = std::to_string(x), sy = std::to_string(y);
    return runTool({"xdotool", "mousemove", sx.c_str(), sy.c_str(), "click", "--repeat", "2",
                    "--delay", "80", "1"});
}

bool wheelUpAt(int x, int y) {
    const std::string sx = std::to_string(x), sy = std::to_string(y);
    return runTool({"xdotool", "mousemove", sx.c_str(), sy.c_str(), "click", "4"});
}

bool typeKey(const char* keys) {
    return runTool({"xdotool", "key", keys});
}

bool holdKeys(const char* keys, double seconds) {
    if (!runTool({"xdotool", "keydown", keys})) return false;
    ::usleep(static_cast<useconds_t>(seconds * 1e6));
    return runTool({"xdotool", "keyup", keys});
}

bool repeatKeys(const char* keys, double seconds) {
    // A keyboard's repeat: the first press, a delay of 0.6 s, then one every 35 ms.
    const auto t0 = std::chrono::steady_clock::now();
    if (!runTool({"xdotool", "keydown", keys})) return false;
    ::usleep(600000);
    bool ok = true;
    while (ok && msSince(t0) < seconds * 1000) {
        ok = runTool({"xdotool", "keydown", keys});
        ::usleep(35000);
    }
    return runTool({"xdotool", "keyup", keys}) && ok;
}

bool altTab() {
    // Some window managers show their list at the Tab and take its choice at Alt's release.
    return runTool({"xdotool", "keydown", "Alt_L", "sleep", "0.15", "key", "Tab", "sleep", "0.3",
                    "keyup", "Alt_L"});
}

int pressesOfAHeldKey(double seconds) {
    XState x;
    if (!x.ok()) return -1;
    xcb_connection_t* c = x.connection();
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {1, 1, XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, x.root(), 0, 0, 64, 64, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c, w);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    xcb_flush(c);
    (void)x.viewable(w); // a round trip: mapped and focused before the key
    int presses = -1;
    if (holdKeys("x", seconds)) {
        presses = 0;
        (void)x.viewable(w);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            presses += (e->response_type & 0x7F) == XCB_KEY_PRESS;
            std::free(e);
        }
    }
    xcb_destroy_window(c, w);
    xcb_flush(c);
    return presses;
}
