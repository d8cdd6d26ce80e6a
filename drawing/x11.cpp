#include "drawing/x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace x11 {

namespace {

xcb_connection_t* connection() {
    auto* x = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

// A reply, freed as xcb wants it.
template <class R> using Reply = std::unique_ptr<R, decltype(&std::free)>;
template <class R> Reply<R> reply(R* r) {
    return Reply<R>(r, &std::free);
}

xcb_window_t root(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    return it.rem ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Asked of the server once for each connection.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
    const auto key = std::make_pair(c, std::string(name));
    if (const auto it = known.find(key); it != known.end()) return it->second;
    const auto r = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!r) return XCB_ATOM_NONE;
    known.emplace(key, r->atom);
    return r->atom;
}

// The 32-bit values of a property, empty when it is missing or of another type.
std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                               xcb_atom_t type) {
    const auto r =
        reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 4096), nullptr));
    if (!r || r->format != 32 || r->type != type) return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return {data, data + xcb_get_property_value_length(r.get()) / 4};
}

xcb_window_t windowOf(const QWidget& w) {
    return static_cast<xcb_window_t>(w.winId());
}

// What the window manager said, kept until an event says it changed.
struct Kept {
    xcb_connection_t* c = nullptr;
    std::optional<bool> runs;
    xcb_window_t check = XCB_WINDOW_NONE; // the window manager's check window, watched
    std::optional<std::vector<uint32_t>> supported;
    std::map<xcb_window_t, States> states;
    std::map<xcb_window_t, int> frameHeights;
};

void forget(Kept& k, xcb_connection_t* c) {
    k = Kept();
    k.c = c;
}

Kept& kept(xcb_connection_t* c) {
    static Kept k;
    if (k.c != c) forget(k, c);
    return k;
}

// A request to the window manager about a window, as the window manager specification has
// clients send them: to the root, for the window manager to read.
void ask(xcb_connection_t* c, xcb_window_t window, const char* what, std::vector<uint32_t> data) {
    const xcb_window_t r = root(c);
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = window;
    e.type = atom(c, what);
    for (std::size_t i = 0; i < data.size() && i < 5; ++i)
        e.data.data32[i] = data[i];
    xcb_send_event(c, 0, r,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// Adds or removes one or two of the window's states, in one message, as asked by the
// application.
void changeState(const QWidget& w, bool add, const char* state, const char* other = nullptr) {
    xcb_connection_t* c = connection();
    if (!c) return;
    constexpr uint32_t fromApplication = 1;
    ask(c, windowOf(w), "_NET_WM_STATE",
        {add ? 1u : 0u, atom(c, state), other ? atom(c, other) : 0u, fromApplication});
}

constexpr const char* kMark = "_EXERCISEURS_MARK";

} // namespace

bool windowManagerRuns() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    Kept& k = kept(c);
    if (k.runs) return *k.runs;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = property(c, root(c), check, XCB_ATOM_WINDOW);
    k.runs = false;
    k.check = XCB_WINDOW_NONE;
    if (named.empty() || named[0] == XCB_WINDOW_NONE) return false;
    // Its destruction says the window manager went: watched before it is read, so that it cannot
    // go unseen in between. A window already gone fails the request, which is not said.
    const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_discard_reply(
        c,
        xcb_change_window_attributes_checked(c, named[0], XCB_CW_EVENT_MASK, &structure).sequence);
    // A window manager that died leaves the root's property naming a window that is gone.
    const auto itself = property(c, named[0], check, XCB_ATOM_WINDOW);
    k.runs = !itself.empty() && itself[0] == named[0];
    if (*k.runs) k.check = named[0];
    return *k.runs;
}

namespace {

// The states the window manager lists, read when not kept.
const std::vector<uint32_t>& supported(Kept& k, xcb_connection_t* c) {
    if (!k.supported) k.supported = property(c, root(c), atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return *k.supported;
}

} // namespace

bool supports(const char* state) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const auto& all = supported(kept(c), c);
    return std::find(all.begin(), all.end(), atom(c, state)) != all.end();
}

Seen see(const void* event, const QWidget& w) {
    Seen seen;
    xcb_connection_t* c = connection();
    if (!c || !event) return seen;
    Kept& k = kept(c);
    const auto* e = static_cast<const xcb_generic_event_t*>(event);
    const xcb_window_t window = windowOf(w);
    switch (e->response_type & ~0x80) {
    case 0: {
        const auto* error = static_cast<const xcb_generic_error_t*>(event);
        constexpr uint8_t badWindow = 3;
        seen.destroyed = error->error_code == badWindow && error->resource_id == window;
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto* d = static_cast<const xcb_destroy_notify_event_t*>(event);
        seen.destroyed = d->window == window;
        if (k.check != XCB_WINDOW_NONE && d->window == k.check) {
            forget(k, c);
            seen.manager = true;
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* p = static_cast<const xcb_property_notify_event_t*>(event);
        if (p->window == window && p->atom == atom(c, "_NET_WM_STATE")) {
            k.states.erase(window);
            seen.states = true;
        } else if (p->window == window && p->atom == atom(c, "_NET_FRAME_EXTENTS")) {
            k.frameHeights.erase(window);
            seen.frame = true;
        } else if (p->window == window && p->atom == atom(c, kMark)) {
            seen.marked = true;
            seen.time = p->time;
        } else if (p->window == root(c) && p->atom == atom(c, "_NET_SUPPORTING_WM_CHECK")) {
            // Read again at once: a window manager that writes the same again is no new one.
            const bool ran = k.runs.value_or(false);
            const xcb_window_t check = k.check;
            k.runs.reset();
            k.supported.reset();
            seen.manager = windowManagerRuns() != ran || k.check != check;
        } else if (p->window == root(c) && p->atom == atom(c, "_NET_SUPPORTED")) {
            const auto before = k.supported;
            k.supported.reset();
            seen.manager = supported(k, c) != before;
        }
        break;
    }
    case XCB_FOCUS_OUT: {
        const auto* f = static_cast<const xcb_focus_out_event_t*>(event);
        // Not the focus moving inside the window, nor a grab's, which gives it back.
        seen.keyboardLeft = f->event == window && f->detail != XCB_NOTIFY_DETAIL_INFERIOR &&
                            f->mode != XCB_NOTIFY_MODE_GRAB && f->mode != XCB_NOTIFY_MODE_UNGRAB;
        break;
    }
    default:
        break;
    }
    return seen;
}

void forgetAll() {
    if (xcb_connection_t* c = connection()) forget(kept(c), c);
}

void setFunctions(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    constexpr uint32_t functionsHint = 1, allFunctions = 1, maximiseFunction = 1u << 4,
                       closeFunction = 1u << 5;
    const xcb_atom_t name = atom(c, "_MOTIF_WM_HINTS");
    const xcb_window_t window = windowOf(w);
    std::vector<uint32_t> hints = property(c, window, name, name);
    if (hints.size() < 5) return;
    // flags, functions, decorations, input mode, status: the decorations stay as Qt set them.
    if (!(hints[0] & functionsHint) || (hints[1] & allFunctions)) return;
    const uint32_t functions = hints[1] | maximiseFunction | closeFunction;
    if (functions == hints[1]) return;
    hints[1] = functions;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, name, 32,
                        static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(c);
}

void keepComposited(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const uint32_t never = 2;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, windowOf(w), atom(c, "_NET_WM_BYPASS_COMPOSITOR"),
                        XCB_ATOM_CARDINAL, 32, 1, &never);
    xcb_flush(c);
}

void setBackground(const QWidget& w, std::uint32_t rgb) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const uint32_t pixel = rgb & 0xFFFFFF;
    xcb_change_window_attributes(c, windowOf(w), XCB_CW_BACK_PIXEL, &pixel);
}

void clearFrom(const QWidget& w, int right, int bottom) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_window_t window = windowOf(w);
    xcb_clear_area(c, 0, window, static_cast<int16_t>(right), 0, 0, 0);
    xcb_clear_area(c, 0, window, 0, static_cast<int16_t>(bottom), 0, 0);
}

// A property appended nothing: the server says the change with its time, after every request
// sent before it.
void mark(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_change_property(c, XCB_PROP_MODE_APPEND, windowOf(w), atom(c, kMark), XCB_ATOM_INTEGER, 32,
                        0, nullptr);
    xcb_flush(c);
}

namespace {

xcb_window_t inputFocus(xcb_connection_t* c) {
    const auto focus = reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return focus ? focus->focus : xcb_window_t{XCB_WINDOW_NONE};
}

} // namespace

bool noWindowActive() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_window_t r = root(c);
    const auto active = property(c, r, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (!active.empty()) return active[0] == XCB_WINDOW_NONE || active[0] == r;
    // A window manager that does not say: the X input focus.
    const xcb_window_t focus = inputFocus(c);
    return focus == XCB_WINDOW_NONE || focus == r || focus == XCB_INPUT_FOCUS_POINTER_ROOT;
}

bool hasKeyboard(const QWidget& w) {
    xcb_connection_t* c = connection();
    return !c || inputFocus(c) == windowOf(w);
}

bool isActive(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const auto active = property(c, root(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return !active.empty() && active[0] == windowOf(w);
}

bool keyboardOnAnotherClient(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_window_t r = root(c);
    const auto clients = property(c, r, atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    // From the focus up to the root: the first client met, if any, holds it.
    for (xcb_window_t at = inputFocus(c);
         at != XCB_WINDOW_NONE && at != r && at != XCB_INPUT_FOCUS_POINTER_ROOT;) {
        if (std::find(clients.begin(), clients.end(), at) != clients.end())
            return at != windowOf(w);
        const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, at), nullptr));
        if (!tree) return false;
        at = tree->parent;
    }
    return false;
}

void giveKeyboard(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, windowOf(w), XCB_CURRENT_TIME);
    xcb_flush(c);
}

bool onTop(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // Bottom to top.
    const auto stacking =
        property(c, root(c), atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    return !stacking.empty() && stacking.back() == windowOf(w);
}

bool showingDesktop() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const auto showing = property(c, root(c), atom(c, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
    return !showing.empty() && showing[0] != 0;
}

void leaveShowingDesktop() {
    xcb_connection_t* c = connection();
    if (!c) return;
    ask(c, root(c), "_NET_SHOWING_DESKTOP", {0});
}

States states(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    Kept& k = kept(c);
    const xcb_window_t window = windowOf(w);
    if (const auto it = k.states.find(window); it != k.states.end()) return it->second;
    const auto all = property(c, window, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    const auto has = [&](const char* name) {
        return std::find(all.begin(), all.end(), atom(c, name)) != all.end();
    };
    States s;
    s.known = true;
    s.fullScreen = has("_NET_WM_STATE_FULLSCREEN");
    s.maximised = has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ");
    s.shaded = has("_NET_WM_STATE_SHADED");
    s.hidden = has("_NET_WM_STATE_HIDDEN");
    k.states[window] = s;
    return s;
}

int frameHeight(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return -1;
    Kept& k = kept(c);
    const xcb_window_t window = windowOf(w);
    if (const auto it = k.frameHeights.find(window); it != k.frameHeights.end()) return it->second;
    // Left, right, top, bottom.
    const auto e = property(c, window, atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    constexpr uint32_t most = 0xFFFF;
    const int height =
        e.size() == 4 ? static_cast<int>(std::min(e[2], most) + std::min(e[3], most)) : -1;
    k.frameHeights[window] = height;
    return height;
}

void setFullScreen(const QWidget& w, bool on) {
    changeState(w, on, "_NET_WM_STATE_FULLSCREEN");
}

void setMaximised(const QWidget& w, bool on) {
    changeState(w, on, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
}

void configure(const QWidget& w, int x, int y, int width, int height) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const uint32_t values[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                               static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    xcb_configure_window(c, windowOf(w),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    xcb_flush(c);
}

void unminimise(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    xcb_map_window(c, windowOf(w));
    xcb_flush(c);
}

void place(const QWidget& w, int x, int y, int width, int height) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const uint32_t v[] = {static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                          static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
    xcb_configure_window(c, windowOf(w),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         v);
    xcb_flush(c);
}

void unshade(const QWidget& w) {
    changeState(w, false, "_NET_WM_STATE_SHADED");
}

Size serverSize(const QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const auto g = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, windowOf(w)), nullptr));
    if (!g) return {};
    return {g->width, g->height};
}

namespace {

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where a window is on the display, in device pixels (false when unknown).
bool placeOf(xcb_connection_t* c, xcb_window_t window, Place& p) {
    // Both asked before either reply is waited for.
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto placeCookie = xcb_translate_coordinates(c, window, root(c), 0, 0);
    const auto g = reply(xcb_get_geometry_reply(c, geometryCookie, nullptr));
    const auto t = reply(xcb_translate_coordinates_reply(c, placeCookie, nullptr));
    if (!g || g->width == 0 || !t) return false;
    p = {t->dst_x, t->dst_y, g->width, g->height};
    return true;
}

} // namespace

bool serverMiddle(const QWidget& w, int& x, int& y) {
    xcb_connection_t* c = connection();
    Place p;
    if (!c || !placeOf(c, windowOf(w), p)) return false;
    x = p.x + p.width / 2;
    y = p.y + p.height / 2;
    return true;
}

bool activeOverlaps(const QWidget& w, int x, int y, int width, int height) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const auto active = property(c, root(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (active.empty() || active[0] == XCB_WINDOW_NONE || active[0] == windowOf(w)) return false;
    Place a;
    if (!placeOf(c, active[0], a)) return false;
    return a.x < x + width && x < a.x + a.width && a.y < y + height && y < a.y + a.height;
}

} // namespace x11
