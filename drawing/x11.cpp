#include "drawing/x11.h"

#include <QGuiApplication>
#include <QPoint>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace x11 {

namespace {

xcb_connection_t* connection() {
    auto* x = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    return it.rem ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, empty when it is missing or of another type.
std::vector<uint32_t> property(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                               xcb_atom_t type) {
    const auto cookie = xcb_get_property(c, 0, w, name, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t windowOf(QWidget& w) {
    return static_cast<xcb_window_t>(w.winId());
}

} // namespace

bool windowManagerRuns() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto named = property(c, root(c), check, XCB_ATOM_WINDOW);
    if (named.empty() || named[0] == XCB_WINDOW_NONE) return false;
    // A window manager that died leaves the root's property naming a window that is gone.
    const auto itself = property(c, named[0], check, XCB_ATOM_WINDOW);
    return !itself.empty() && itself[0] == named[0];
}

void allowMaximise(QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    constexpr uint32_t functionsHint = 1, maximiseFunction = 1u << 4, allFunctions = 1;
    const xcb_atom_t name = atom(c, "_MOTIF_WM_HINTS");
    const xcb_window_t window = windowOf(w);
    std::vector<uint32_t> hints = property(c, window, name, name);
    if (hints.size() < 5) return;
    // flags, functions, decorations, input mode, status: the decorations stay as Qt set them.
    if (!(hints[0] & functionsHint) || (hints[1] & (allFunctions | maximiseFunction))) return;
    hints[1] |= maximiseFunction;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, name, name, 32,
                        static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(c);
}

void keepComposited(QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const uint32_t never = 2;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, windowOf(w), atom(c, "_NET_WM_BYPASS_COMPOSITOR"),
                        XCB_ATOM_CARDINAL, 32, 1, &never);
    xcb_flush(c);
}

void skipTaskBar(QWidget& w) {
    xcb_connection_t* c = connection();
    if (!c) return;
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    const xcb_window_t window = windowOf(w);
    std::vector<uint32_t> atoms = property(c, window, state, XCB_ATOM_ATOM);
    for (const char* skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(c, skip);
        if (std::find(atoms.begin(), atoms.end(), a) == atoms.end()) atoms.push_back(a);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size()), atoms.data());
    xcb_flush(c);
}

bool noWindowActive() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_window_t r = root(c);
    const auto active = property(c, r, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (!active.empty()) return active[0] == XCB_WINDOW_NONE || active[0] == r;
    // A window manager that does not say: the X input focus.
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    return focus && (focus->focus == XCB_WINDOW_NONE || focus->focus == r ||
                     focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT);
}

bool compositing() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // Of the first screen, whose root the windows are on.
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom(c, "_NET_WM_CM_S0")),
                                      nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

std::vector<unsigned> displayPixels(const std::vector<QPoint>& points) {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const xcb_window_t r = root(c);
    std::vector<xcb_get_image_cookie_t> cookies;
    for (const QPoint& p : points)
        cookies.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, r,
                                        static_cast<int16_t>(p.x()), static_cast<int16_t>(p.y()), 1,
                                        1, ~0u));
    std::vector<unsigned> out;
    bool whole = true;
    for (const auto& cookie : cookies) {
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c, cookie, nullptr), &std::free);
        // A true-colour display of 24 bits: 32 bits a pixel, blue first.
        if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) < 4) {
            whole = false;
            continue;
        }
        const uint8_t* d = xcb_get_image_data(image.get());
        out.push_back(static_cast<unsigned>(d[2]) << 16 | static_cast<unsigned>(d[1]) << 8 | d[0]);
    }
    if (!whole) return {};
    return out;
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
    const xcb_window_t r = root(c);
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = r;
    e.type = atom(c, "_NET_SHOWING_DESKTOP");
    e.data.data32[0] = 0;
    xcb_send_event(c, 0, r,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

} // namespace x11
