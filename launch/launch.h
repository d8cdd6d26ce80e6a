// What a program does with its command line before it opens any window: it prints its help or
// its version, refuses the arguments neither it nor Qt takes, and says in one French line why it
// cannot start where Qt would print English and abort: a display where nothing listens, one that
// refuses the connection or takes it and does not answer, or a platform Qt cannot load; and in
// one French line too why it ends when its display goes away under it.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launch/x11_display.h"

namespace launch {

// A program as its record describes it.
struct Identity {
    std::string_view name;        // the executable
    std::string_view display;     // the name it is shown by (Zintor)
    std::string_view topic;       // what it trains
    std::string_view description; // what the pupil does
    std::string_view version;
};

// What the command line asks for.
struct Request {
    enum class Kind { Run, Help, Version, Refused } kind = Kind::Run;
    std::string refusal;                 // Refused: why, in French
    std::optional<std::string> platform; // the last -platform given to Qt
    std::optional<std::string> display;  // the last -display given to Qt
};

// Reads the arguments: --help, -h and --version, and those QApplication and its xcb platform
// take, with one dash or two; anything else is refused.
Request readArguments(int argc, const char* const* argv);

// What picks Qt's platform and its X display.
struct Environment {
    std::optional<std::string> qpaPlatform{};    // QT_QPA_PLATFORM
    std::optional<std::string> display{};        // DISPLAY
    std::optional<std::string> waylandDisplay{}; // WAYLAND_DISPLAY
    std::optional<std::string> sessionType{};    // XDG_SESSION_TYPE
    std::optional<std::string> runtimeDir{};     // XDG_RUNTIME_DIR
    static Environment current();
};

// The platform named by -platform or QT_QPA_PLATFORM; nullopt: Qt's own choice.
std::optional<std::string> platformAsked(const Request& request, const Environment& environment);

// The X display Qt will open ("" for none: an empty -display leaves it to DISPLAY, as libxcb
// does), when Qt will take the xcb platform and no other; nullopt when it may take another one
// (offscreen, Wayland, a list of platforms), which is then Qt's to try.
std::optional<std::string> x11Display(const Request& request, const Environment& environment);

// Why the display cannot be opened, in French, after "the program : ".
std::string x11Failure(const std::string& display, const X11Answer& answer);

std::string helpText(const Identity& identity);
std::string usageText(const Identity& identity);

// Reads the command line and, for anything but a plain run, prints what it has to say and
// returns the exit status: 0 after --help or --version, 2 for a refused argument, 1 when the
// display cannot be opened. nullopt: open the windows.
std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv,
                           const Environment& environment, std::ostream& out, std::ostream& err,
                           const std::function<X11Answer(const std::string&)>& openDisplay);

// Why Qt could start no platform, in French, after "the program : ", from what it said while it
// tried (its platform plugin messages) and its fatal message: the display of each platform that
// failed to open it, asking the X display again (openDisplay) why it could not be opened; or,
// where a Wayland display is named, Qt's Wayland platform is not installed and no X display
// opened, the package to install.
std::string platformFailure(const std::vector<std::string>& said, const std::string& fatal,
                            const Request& request, const Environment& environment,
                            const std::function<X11Answer(const std::string&)>& openDisplay);

// How many of the messages Qt said while it started its platform were said by platforms it
// tried first and could not start (up to its last "Could not load the Qt platform plugin"): a
// fallback from Wayland to X11 leaves nothing for the pupil to act on.
std::size_t saidByFailedPlatforms(const std::vector<std::string>& said);

// Why the program ends, in French, after "the program : ", when the message is Qt's word for a
// lost connection to its X or Wayland display, or Gdk's for its own (Qt's GTK platform theme opens
// the display again through Gdk, which ends the process on its loss); nullopt for any other
// message.
std::optional<std::string> displayLost(const std::string& message, const Request& request,
                                       const Environment& environment);

// Whether the message is Qt's warning about XDG_RUNTIME_DIR (unset, of the wrong mode or owner,
// not a directory): Qt then takes a directory of its own, and the program runs as well.
bool aboutRuntimeDir(const std::string& message);

// The client buffer integration a program asks of Qt's Wayland platform under KDE Plasma: none,
// as its windows are drawn in shared memory only. Qt otherwise loads EGL and Mesa (LLVM's 44 MB
// with llvmpipe) at its start, which no widget of the programs uses; but without one Qt draws
// no title bars, which KWin draws instead, and mutter and weston do not.
inline constexpr const char* kWaylandBufferIntegration = "none";

// Whether the program asks for kWaylandBufferIntegration, from the integration the user named
// (QT_WAYLAND_CLIENT_BUFFER_INTEGRATION) and the session's desktops (XDG_CURRENT_DESKTOP), either
// null where unset: under KDE Plasma, where the user named none.
bool asksNoBufferIntegration(const char* named, const char* desktops);

// Asks Qt's Wayland platform, through the environment, for the programs' own integration where
// asksNoBufferIntegration says so; true when asked. Before Qt starts.
bool askBufferIntegration();

// Whether the message is Qt's warning that it has no client buffer integration of the name
// asked, or its list of those it has, when the name asked is the programs' own.
bool aboutBufferIntegration(const std::string& message);

// How long Qt has to start its platform: it waits for its display's answers without a limit.
inline constexpr std::chrono::seconds kPlatformPatience{10};

// Why Qt has started no platform within kPlatformPatience, in French, after "the program : ":
// the display of the platform it was starting, the first of those it tries (as Qt 6 picks them:
// -platform or QT_QPA_PLATFORM, else Wayland before X11) that has not failed in what it `said`.
std::string platformStalled(const std::vector<std::string>& said, const Request& request,
                            const Environment& environment);

// The above on the real command line, environment and streams; for a plain run, it also holds
// back what Qt and the libraries it loads say until it has started its platform, drops Qt's
// warnings about XDG_RUNTIME_DIR, and turns Qt's failure to start one, or the loss of its display
// later, into a French line and status 1 (the message handler of qt_start.cpp).
std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv);

} // namespace launch
