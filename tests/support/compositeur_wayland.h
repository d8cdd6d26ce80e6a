// A headless Wayland compositor of the test's own, weston, mutter or KWin, and what it says of its
// clients' windows: it runs with libwayland's server-side protocol dump, so the tests read the
// sizes it configured and the window geometry each client committed from the compositor's side.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

struct OutputSize {
    int width = 0, height = 0;
};

// weston's headless back end (one output), mutter's headless virtual monitors (one or more) or
// KWin's virtual back end (outputs of one size), in the session directories startDesktopSession()
// made; Qt's Wayland platform is pointed at it. The outputs' sizes are logical, at the scale given
// (mutter takes only whole ones, set over its D-Bus display configuration).
class Compositor {
  public:
    // "weston", "mutter" or "kwin".
    Compositor(const std::string& name, const std::vector<OutputSize>& outputs, double scale = 1);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    bool started() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    bool running() const;
    const std::string& name() const { return name_; }
    const std::string& socket() const { return socket_; }
    const std::string& log() const { return log_; }
    // The end of its output, for a failure's message.
    std::string lastWords() const;
    // The whole output as the compositor shows it (weston only: its screenshooter, which it
    // allows with --debug); empty, with `why`, when it cannot.
    std::string screenshot(std::string& why) const;
    // Keys (X keysyms) pressed together, then released, as on the keyboard: mutter's remote
    // desktop session, which takes the compositor's own shortcuts too (mutter only). Empty, or
    // why not.
    std::string pressKeys(const std::vector<unsigned>& keysyms);

  private:
    std::string name_, socket_, log_, error_;
    pid_t pid_ = -1;
    std::string remoteSession_; // mutter's remote desktop session, once started
};

// One rectangle of a client's: a configured size or a committed window geometry.
struct WaylandSize {
    int width = 0, height = 0;
    bool operator==(const WaylandSize&) const = default;
};

// A configure the compositor sent: its size (0 x 0: the client's choice) and serial.
struct Configure {
    WaylandSize size;
    unsigned serial = 0;
};

// An xdg_toplevel as the compositor saw it, from its creation to its destruction.
struct Toplevel {
    std::string appId;
    std::vector<std::string> requests; // set_fullscreen, set_maximized, unset_..., set_minimized
    std::vector<Configure> configures;
    std::vector<WaylandSize> committed; // each new window geometry that took effect by a commit
    unsigned answered = 0;              // the configure acknowledged before the last commit
    std::vector<int> outputs;           // the outputs its surface is on (ids in outputSizes)
    bool destroyed = false;
    // The size of the last configure, once the client has committed its answer to it.
    std::optional<WaylandSize> answeredConfigure() const;
};

// Reads the compositor's protocol dump as it grows. Object ids are the clients' own and are
// reused: the dump is read in order, each toplevel kept from its creation on. Every client's
// toplevels come in one list: the tests run one program at a time.
class ProtocolDump {
  public:
    explicit ProtocolDump(std::string path) : path_(std::move(path)) {}
    // Reads what the compositor wrote since the last call.
    void read();
    // The toplevels created so far, oldest first.
    const std::vector<Toplevel>& toplevels() const { return toplevels_; }
    // Each output's logical size, by its id (per client: the ids of the last binding): the one
    // xdg-output gave, or its mode over its scale.
    std::map<int, OutputSize> outputSizes() const;
    // Each line read, for a failure's message.
    std::string tail(std::size_t lines) const;

  private:
    void take(const std::string& line);
    Toplevel* toplevel(int id);

    std::string path_;
    std::size_t offset_ = 0;
    std::string partial_;
    std::vector<std::string> lines_;
    std::vector<Toplevel> toplevels_;
    std::map<int, std::size_t> liveToplevels_;    // xdg_toplevel id -> index
    std::map<int, std::size_t> liveXdgSurfaces_;  // xdg_surface id -> toplevel index
    std::map<int, int> xdgSurfaceOf_;             // xdg_surface id -> wl_surface id
    std::map<int, std::size_t> surfaceToplevel_;  // wl_surface id -> toplevel index
    std::map<int, WaylandSize> pendingGeometry_;  // wl_surface id -> set, not yet committed
    std::map<int, unsigned> acked_;               // wl_surface id -> serial, not yet committed
    std::map<int, WaylandSize> pendingConfigure_; // xdg_toplevel id -> size, serial to come
    std::map<int, OutputSize> outputs_;           // wl_output id -> mode
    std::map<int, int> outputScales_;             // wl_output id -> scale
    std::map<int, int> xdgOutputOf_;              // zxdg_output_v1 id -> wl_output id
    std::map<int, OutputSize> logicalSizes_;      // wl_output id -> xdg-output's logical size
};
