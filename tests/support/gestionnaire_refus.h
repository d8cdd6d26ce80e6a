// A window manager of the tests' own that never puts a window full screen: it maps the windows
// it is asked to, maximises them over the display when asked, and drops
// _NET_WM_STATE_FULLSCREEN from every request and from the states a window is mapped with,
// writing the window's states again at each request, as some window managers do. It counts the
// state requests each window sends.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

class RefusingWindowManager {
  public:
    // Takes the display of $DISPLAY, on a thread and an X connection of its own.
    // `listsFullScreen`: _NET_SUPPORTED names _NET_WM_STATE_FULLSCREEN all the same.
    explicit RefusingWindowManager(bool listsFullScreen);
    ~RefusingWindowManager();
    RefusingWindowManager(const RefusingWindowManager&) = delete;
    RefusingWindowManager& operator=(const RefusingWindowManager&) = delete;

    bool started() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    struct Requests {
        int all = 0;        // _NET_WM_STATE client messages
        int fullScreen = 0; // those of them that add or toggle _NET_WM_STATE_FULLSCREEN
        std::string said;   // each in turn: "+FULLSCREEN", "-FULLSCREEN +MAXIMIZED_VERT"...
    };
    Requests requests(xcb_window_t w) const;

  private:
    xcb_atom_t atom(const char* name);
    std::string nameOf(xcb_atom_t a);
    void run();
    void manage(xcb_window_t w);
    void configure(const xcb_configure_request_event_t& e);
    void changeStates(const xcb_client_message_event_t& e);
    void setStates(xcb_window_t w, std::vector<xcb_atom_t> states);
    void activate(xcb_window_t w);
    void listClients();

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    int width_ = 0, height_ = 0;
    std::map<std::string, xcb_atom_t> atoms_;
    std::vector<xcb_window_t> clients_;
    std::string error_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<xcb_window_t, Requests> requests_;
};
