#include "tests/support/gestionnaire_refus.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <vector>

namespace {
template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <class T> Reply<T> reply(T* r) {
    return Reply<T>(r, &std::free);
}
} // namespace

xcb_atom_t RefusingWindowManager::atom(const char* name) {
    if (const auto it = atoms_.find(name); it != atoms_.end()) return it->second;
    auto r = reply(xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return atoms_[name] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Shortened as a state's ("FULLSCREEN").
std::string RefusingWindowManager::nameOf(xcb_atom_t a) {
    auto r = reply(xcb_get_atom_name_reply(c_, xcb_get_atom_name(c_, a), nullptr));
    if (!r) return "atom " + std::to_string(a);
    const std::string name(xcb_get_atom_name_name(r.get()),
                           static_cast<std::size_t>(xcb_get_atom_name_name_length(r.get())));
    return name.starts_with("_NET_WM_STATE_") ? name.substr(14) : name;
}

RefusingWindowManager::RefusingWindowManager(bool listsFullScreen) {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_)) {
        error_ = "no X server";
        return;
    }
    const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    root_ = s->root;
    width_ = s->width_in_pixels;
    height_ = s->height_in_pixels;
    const std::uint32_t mask =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (auto e = reply(xcb_request_check(
            c_, xcb_change_window_attributes_checked(c_, root_, XCB_CW_EVENT_MASK, &mask)))) {
        error_ = "another window manager runs";
        return;
    }
    // The check window, naming itself, as the root names it.
    const xcb_window_t check = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, check, root_, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    for (xcb_window_t w : {root_, check})
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_SUPPORTING_WM_CHECK"),
                            XCB_ATOM_WINDOW, 32, 1, &check);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, check, atom("_NET_WM_NAME"), atom("UTF8_STRING"),
                        8, 6, "refuse");
    std::vector<xcb_atom_t> supported;
    for (const char* name :
         {"_NET_SUPPORTING_WM_CHECK", "_NET_WM_STATE", "_NET_WM_STATE_MAXIMIZED_VERT",
          "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_ACTIVE_WINDOW", "_NET_CLIENT_LIST",
          "_NET_CLIENT_LIST_STACKING", "_NET_FRAME_EXTENTS"})
        supported.push_back(atom(name));
    if (listsFullScreen) supported.push_back(atom("_NET_WM_STATE_FULLSCREEN"));
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(supported.size()), supported.data());
    listClients();
    thread_ = std::thread([this] { run(); });
}

RefusingWindowManager::~RefusingWindowManager() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (c_) xcb_disconnect(c_);
}

RefusingWindowManager::Requests RefusingWindowManager::requests(xcb_window_t w) const {
    const std::lock_guard lock(mutex_);
    const auto it = requests_.find(w);
    return it == requests_.end() ? Requests{} : it->second;
}

void RefusingWindowManager::run() {
    pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
    while (!stop_ && !xcb_connection_has_error(c_)) {
        ::poll(&p, 1, 50);
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            switch (e->response_type & 0x7F) {
            case XCB_MAP_REQUEST:
                manage(reinterpret_cast<xcb_map_request_event_t*>(e)->window);
                break;
            case XCB_CONFIGURE_REQUEST:
                configure(*reinterpret_cast<xcb_configure_request_event_t*>(e));
                break;
            case XCB_CLIENT_MESSAGE: {
                const auto& m = *reinterpret_cast<xcb_client_message_event_t*>(e);
                if (m.type == atom("_NET_WM_STATE")) changeStates(m);
                if (m.type == atom("_NET_ACTIVE_WINDOW")) activate(m.window);
                break;
            }
            case XCB_DESTROY_NOTIFY:
                std::erase(clients_, reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window);
                listClients();
                break;
            }
            std::free(e);
            xcb_flush(c_);
        }
    }
}

// Mapped with the states it asked for but full screen, in front, with the keyboard.
void RefusingWindowManager::manage(xcb_window_t w) {
    auto r = reply(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32), nullptr));
    std::vector<xcb_atom_t> states;
    if (r && r->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
        states.assign(v, v + xcb_get_property_value_length(r.get()) / 4);
    }
    const std::uint32_t normal[] = {1, XCB_WINDOW_NONE}, noFrame[] = {0, 0, 0, 0};
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("WM_STATE"), atom("WM_STATE"), 32, 2,
                        normal);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL,
                        32, 4, noFrame);
    setStates(w, states);
    xcb_map_window(c_, w);
    if (std::find(clients_.begin(), clients_.end(), w) == clients_.end()) clients_.push_back(w);
    activate(w);
}

void RefusingWindowManager::configure(const xcb_configure_request_event_t& e) {
    std::vector<std::uint32_t> values;
    const std::uint16_t m = e.value_mask;
    if (m & XCB_CONFIG_WINDOW_X) values.push_back(static_cast<std::uint32_t>(e.x));
    if (m & XCB_CONFIG_WINDOW_Y) values.push_back(static_cast<std::uint32_t>(e.y));
    if (m & XCB_CONFIG_WINDOW_WIDTH) values.push_back(e.width);
    if (m & XCB_CONFIG_WINDOW_HEIGHT) values.push_back(e.height);
    if (m & XCB_CONFIG_WINDOW_BORDER_WIDTH) values.push_back(e.border_width);
    if (m & XCB_CONFIG_WINDOW_SIBLING) values.push_back(e.sibling);
    if (m & XCB_CONFIG_WINDOW_STACK_MODE) values.push_back(e.stack_mode);
    xcb_configure_window(c_, e.window, m, values.data());
}

// Each request of a window it manages counted, then taken but for full screen; the states
// written again whatever changed.
void RefusingWindowManager::changeStates(const xcb_client_message_event_t& e) {
    // A window not mapped yet is not the window manager's: its client sets its property, read
    // when it is mapped, and what it asks of it is dropped, as window managers do.
    if (std::find(clients_.begin(), clients_.end(), e.window) == clients_.end()) return;
    const xcb_atom_t full = atom("_NET_WM_STATE_FULLSCREEN");
    const std::uint32_t action = e.data.data32[0]; // 0 remove, 1 add, 2 toggle
    const xcb_atom_t asked[] = {e.data.data32[1], e.data.data32[2]};
    std::string said;
    for (xcb_atom_t a : asked)
        if (a != XCB_ATOM_NONE) said += std::string(" ") + "-+~"[std::min(action, 2u)] + nameOf(a);
    {
        const std::lock_guard lock(mutex_);
        Requests& r = requests_[e.window];
        ++r.all;
        if (action != 0 && std::find(std::begin(asked), std::end(asked), full) != std::end(asked))
            ++r.fullScreen;
        r.said += (r.said.empty() ? "" : ",") + said;
    }
    auto p = reply(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, e.window, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
        nullptr));
    if (!p) return;
    std::vector<xcb_atom_t> states;
    if (p->format == 32) {
        const auto* v = static_cast<const xcb_atom_t*>(xcb_get_property_value(p.get()));
        states.assign(v, v + xcb_get_property_value_length(p.get()) / 4);
    }
    for (xcb_atom_t a : asked) {
        if (a == XCB_ATOM_NONE) continue;
        const bool has = std::find(states.begin(), states.end(), a) != states.end();
        if (has && action != 1) std::erase(states, a);
        if (!has && action != 0) states.push_back(a);
    }
    setStates(e.window, states);
}

// A window maximised both ways covers the display.
void RefusingWindowManager::setStates(xcb_window_t w, std::vector<xcb_atom_t> states) {
    std::erase(states, atom("_NET_WM_STATE_FULLSCREEN"));
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
    const auto has = [&](const char* name) {
        return std::find(states.begin(), states.end(), atom(name)) != states.end();
    };
    if (has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ")) {
        const std::uint32_t whole[] = {0, 0, static_cast<std::uint32_t>(width_),
                                       static_cast<std::uint32_t>(height_)};
        xcb_configure_window(c_, w,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             whole);
    }
}

void RefusingWindowManager::activate(xcb_window_t w) {
    if (std::find(clients_.begin(), clients_.end(), w) == clients_.end()) return;
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c_, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &w);
    std::erase(clients_, w);
    clients_.push_back(w);
    listClients();
}

// In the order they were last activated, which is also their stacking.
void RefusingWindowManager::listClients() {
    for (const char* list : {"_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING"})
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, atom(list), XCB_ATOM_WINDOW, 32,
                            static_cast<uint32_t>(clients_.size()), clients_.data());
}
