// What a program does with its command line before it opens any window: it prints its help or
// its version, refuses the arguments neither it nor Qt takes, and says in one French line why it
// cannot start where Qt would print English and abort: an X display that does not answer or
// refuses the connection, or a platform Qt cannot load.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    static Environment current();
};

// The platform named by -platform or QT_QPA_PLATFORM; nullopt: Qt's own choice.
std::optional<std::string> platformAsked(const Request& request, const Environment& environment);

// The X display Qt will open ("" for none: an empty -display leaves it to DISPLAY, as libxcb
// does), when Qt will take the xcb platform and no other; nullopt when it may take another one
// (offscreen, Wayland, a list of platforms), which is then Qt's to try.
std::optional<std::string> x11Display(const Request& request, const Environment& environment);

// What an X server did with a connection.
struct X11Answer {
    enum class Kind {
        Accepted,
        Refused,  // it answered and refused (authorisation, too many clients...)
        Silent,   // nothing answers there
        BadName,  // not a display's name
        NoScreen, // the server has no such screen
        Failed,   // any other failure of libxcb
    } kind = Kind::Accepted;
    std::string reason{}; // Refused: the server's own words
};

// Connects to the display (not "") and disconnects, keeping to itself what libxcb prints of a
// refusal.
X11Answer openX11Display(const std::string& display);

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
// tried (its platform plugin messages) and its fatal message; asked: the platform named by
// -platform or QT_QPA_PLATFORM.
std::string platformFailure(const std::vector<std::string>& said, const std::string& fatal,
                            const std::optional<std::string>& asked);

// The above on the real command line, environment and streams; for a plain run, it also holds
// back what Qt says until it has started its platform, and turns Qt's failure to start one into
// a French line and status 1 (the message handler of qt_start.cpp).
std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv);

} // namespace launch
