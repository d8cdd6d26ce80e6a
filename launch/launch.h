// What a program does with its command line before it opens any window: it prints its help or
// its version, refuses the arguments neither it nor Qt takes, and says so in one line when the
// X display it would open does not answer, where Qt would abort.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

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

// The X display Qt will open ("" for none named), when Qt will take the xcb platform and no
// other; nullopt when it may take another one (offscreen, Wayland, a list of platforms), which
// is then Qt's to try.
std::optional<std::string> x11Display(const Request& request, const Environment& environment);

// Whether an X server accepts a connection on the display ("" for none named).
bool x11DisplayAnswers(const std::string& display);

std::string helpText(const Identity& identity);
std::string usageText(const Identity& identity);

// Reads the command line and, for anything but a plain run, prints what it has to say and
// returns the exit status: 0 after --help or --version, 2 for a refused argument, 1 when the
// display does not answer. nullopt: open the windows.
std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv,
                           const Environment& environment, std::ostream& out, std::ostream& err,
                           const std::function<bool(const std::string&)>& displayAnswers);
std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv);

} // namespace launch
