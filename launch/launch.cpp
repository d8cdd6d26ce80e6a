#include "launch/launch.h"

#include "launch/session.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>

namespace launch {

namespace {

// The arguments QApplication, QGuiApplication and the xcb platform take out of argv (Qt 6),
// written here with one dash; Qt takes two as well.
constexpr std::array kQtOptionsWithValue{
    "-platform",        "-platformpluginpath",
    "-platformtheme",   "-plugin",
    "-qwindowgeometry", "-qwindowtitle",
    "-qwindowicon",     "-geometry",
    "-title",           "-icon",
    "-session",         "-style",
    "-stylesheet",      "-qmljsdebugger",
    "-display",         "-name",
    "-visual",
};
constexpr std::array kQtFlags{"-reverse", "-testability", "-widgetcount", "-nograb",
                              "-dograb",  "-qdevel",      "-qdebug"};
// Those Qt also takes as -option=value.
constexpr std::array kQtJoinedOptions{"-style=", "-stylesheet=", "-qmljsdebugger="};

template <std::size_t N>
bool among(std::string_view option, const std::array<const char*, N>& options) {
    for (const char* o : options)
        if (option == o) return true;
    return false;
}

std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name)) return std::string(value);
    return std::nullopt;
}

bool setAndNotEmpty(const std::optional<std::string>& value) {
    return value && !value->empty();
}

// The text broken at blanks into lines of at most 80 characters (UTF-8 counted as characters).
std::string wrapped(std::string_view text) {
    std::string out, line;
    std::size_t width = 0;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        std::size_t length = 0;
        for (const unsigned char c : word)
            if ((c & 0xC0) != 0x80) ++length;
        if (width > 0 && width + 1 + length > 80) {
            out += line + "\n";
            line.clear();
            width = 0;
        }
        line += (width > 0 ? " " : "") + word;
        width += (width > 0 ? 1 : 0) + length;
    }
    return out + line + "\n";
}

std::string unanswered(std::chrono::seconds patience) {
    return " a accepté la connexion mais n'a pas répondu en " + std::to_string(patience.count()) +
           " secondes";
}

// The displays Qt opens, named as their users know them.
std::string x11Named(const std::string& display) {
    return "l'affichage X11 « " + display + " »";
}
std::string x11Given(const Request& request, const Environment& environment) {
    return setAndNotEmpty(request.display) ? *request.display : environment.display.value_or("");
}
std::string waylandNamed(const Environment& environment) {
    return "l'affichage Wayland « " +
           (setAndNotEmpty(environment.waylandDisplay) ? *environment.waylandDisplay
                                                       : std::string("wayland-0")) +
           " »";
}

const std::string kFromSession = "lancez-le depuis une session graphique";

// What went wrong with a display, and what to do about it (or "").
struct Why {
    std::string what, advice;
    std::string line() const { return advice.empty() ? what : what + " : " + advice; }
};

Why x11Why(const std::string& display, const X11Answer& answer) {
    const std::string named = x11Named(display);
    switch (answer.kind) {
    case X11Answer::Kind::Refused: {
        std::string reason = answer.reason;
        for (char& c : reason)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The X server's words for a missing or wrong authorisation.
        for (const char* word : {"auth", "cookie", "protocol"})
            if (reason.find(word) != std::string::npos)
                return {named + " refuse la connexion faute d'autorisation",
                        "lancez-le dans la session de l'utilisateur de cet affichage (ou avec "
                        "son XAUTHORITY)"};
        return {named + " refuse la connexion (« " + answer.reason + " »)", ""};
    }
    case X11Answer::Kind::NoServer:
        return {named + " n'existe pas (aucun serveur X n'y écoute)", kFromSession};
    case X11Answer::Kind::Unanswered:
        return {named + unanswered(kX11Patience), "son serveur X semble bloqué"};
    case X11Answer::Kind::BadName:
        return {"« " + display + " » n'est pas un nom d'affichage X11 (comme :0)", ""};
    case X11Answer::Kind::NoScreen:
        return {named + " n'a pas l'écran demandé", ""};
    case X11Answer::Kind::Accepted: // and yet Qt could not open it
    case X11Answer::Kind::Failed:
        break;
    }
    return {named + " n'a pas pu être ouvert", kFromSession};
}

// Qt's Wayland platform could not open its display; connecting: what Qt said of it.
Why waylandWhy(const std::string& connecting, const Environment& environment) {
    const std::string named = waylandNamed(environment);
    // libwayland looks for a display named by a relative name in XDG_RUNTIME_DIR.
    if (!environment.waylandDisplay.value_or("").starts_with('/') &&
        !setAndNotEmpty(environment.runtimeDir))
        return {named + " n'a pas pu être ouvert (XDG_RUNTIME_DIR n'est pas défini)", kFromSession};
    // Qt's errno words: ENOENT's are its own, in English; the others are the C library's.
    for (const std::string& error :
         {std::string("No such file or directory"), std::string(std::strerror(ECONNREFUSED))})
        if (connecting.find("(" + error + ")") != std::string::npos)
            return {named + " n'existe pas (aucun compositeur n'y écoute)", kFromSession};
    return {named + " n'a pas pu être ouvert", kFromSession};
}

// Qt's word (qguiapplication.cpp) for a platform it could not start: its plugin is not
// installed, or could not start.
struct FailedPlatform {
    std::string name; // without its options ("xcb" for "xcb:nomitshm")
    bool installed;
};
std::optional<FailedPlatform> failedPlatform(const std::string& message) {
    static const std::regex failed{R"re(Could not (find|load) the Qt platform plugin "([^"]*)")re"};
    std::smatch match;
    if (!std::regex_search(message, match, failed)) return std::nullopt;
    const std::string name = match[2].str();
    return FailedPlatform{name.substr(0, name.find(':')), match[1] == "load"};
}

// A platform of Qt's, with the display it opens where there is one.
std::string platformNamed(const std::string& platform) {
    if (platform == "xcb") return "X11 (« xcb »)";
    if (platform.starts_with("wayland")) return "Wayland (« " + platform + " »)";
    return "« " + platform + " »";
}

} // namespace

Request readArguments(int argc, const char* const* argv) {
    Request request;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            request.kind = Request::Kind::Help;
            return request;
        }
        if (argument == "--version") {
            request.kind = Request::Kind::Version;
            return request;
        }
        // Qt reads "--option" as "-option".
        std::string_view option = argument;
        if (option.starts_with("--")) option.remove_prefix(1);
        if (option.size() > 1 && option[0] == '-') {
            if (among(option, kQtFlags)) continue;
            bool joined = false;
            for (const char* prefix : kQtJoinedOptions)
                joined = joined || option.starts_with(prefix);
            if (joined) continue;
            if (among(option, kQtOptionsWithValue)) {
                if (i + 1 == argc) {
                    request.kind = Request::Kind::Refused;
                    request.refusal =
                        "l'option « " + std::string(argument) + " » attend une valeur";
                    return request;
                }
                const std::string value = argv[++i];
                if (option == "-platform") request.platform = value;
                if (option == "-display") request.display = value;
                continue;
            }
        }
        request.kind = Request::Kind::Refused;
        request.refusal = "argument inconnu : « " + std::string(argument) + " »";
        return request;
    }
    return request;
}

Environment Environment::current() {
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            variable("XDG_SESSION_TYPE"), variable("XDG_RUNTIME_DIR")};
}

std::optional<std::string> platformAsked(const Request& request, const Environment& environment) {
    if (request.platform) return request.platform;
    if (setAndNotEmpty(environment.qpaPlatform)) return environment.qpaPlatform;
    return std::nullopt;
}

std::optional<std::string> x11Display(const Request& request, const Environment& environment) {
    if (const auto platform = platformAsked(request, environment)) {
        // "xcb" or "xcb:options" alone: a list ("wayland;xcb") is tried in turn by Qt.
        if (platform->substr(0, platform->find(':')) != "xcb") return std::nullopt;
    } else if (setAndNotEmpty(environment.waylandDisplay) || environment.sessionType == "wayland") {
        // Qt may then pick Wayland, through a plugin this program does not ship.
        return std::nullopt;
    }
    if (setAndNotEmpty(request.display)) return request.display;
    return environment.display.value_or("");
}

std::string x11Failure(const std::string& display, const X11Answer& answer) {
    return x11Why(display, answer).line();
}

std::string usageText(const Identity& identity) {
    std::ostringstream text;
    text << "Usage : " << identity.name << " [options de Qt]\n"
         << "        " << identity.name << " -h | --help | --version\n";
    return text.str();
}

std::string helpText(const Identity& identity) {
    std::ostringstream text;
    text << wrapped(std::string(identity.display) + " — " + std::string(identity.topic))
         << "Exerciseurs de mathématiques, version " << identity.version << "\n\n"
         << wrapped(identity.description) << "\n"
         << usageText(identity) << "\n"
         << "Sans argument, le programme s'ouvre en plein écran. Il ne lit ni n'écrit aucun\n"
         << "fichier : le score ne vit que le temps de la séance.\n\n"
         << "  -h, --help   affiche cette aide et quitte\n"
         << "  --version    affiche la version et quitte\n\n"
         << "Les options de Qt sont acceptées, comme -platform NOM ou -display AFFICHAGE.\n"
         << "Voir aussi : man " << identity.name << "\n";
    return text.str();
}

std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv,
                           const Environment& environment, std::ostream& out, std::ostream& err,
                           const std::function<X11Answer(const std::string&)>& openDisplay) {
    const Request request = readArguments(argc, argv);
    switch (request.kind) {
    case Request::Kind::Help:
        out << helpText(identity);
        return 0;
    case Request::Kind::Version:
        out << identity.name << " (Exerciseurs de mathématiques) " << identity.version << "\n";
        return 0;
    case Request::Kind::Refused:
        err << identity.name << " : " << request.refusal << "\n"
            << usageText(identity) << "Plus de détails : " << identity.name << " --help\n";
        return 2;
    case Request::Kind::Run:
        break;
    }
    const std::optional<std::string> display = x11Display(request, environment);
    if (!display) return std::nullopt;
    if (display->empty()) {
        err << identity.name
            << " : aucun affichage graphique (DISPLAY n'est pas défini) : " << kFromSession << "\n";
        return 1;
    }
    const X11Answer answer = openDisplay(*display);
    if (answer.kind == X11Answer::Kind::Accepted) return std::nullopt;
    err << identity.name << " : " << x11Failure(*display, answer) << "\n";
    return 1;
}

std::string platformFailure(const std::vector<std::string>& said, const std::string& fatal,
                            const Request& request, const Environment& environment,
                            const std::function<X11Answer(const std::string&)>& openDisplay) {
    // Qt's words (qguiapplication.cpp): what each platform tried says, then Qt's word that it
    // failed, then the fatal message with the list of those installed.
    std::vector<Why> parts;
    bool anyMissing = false, onlyDisplays = true;
    // Qt's Wayland platform missing, and every other platform tried an X display that failed.
    std::size_t waylandMissing = 0, x11Failed = 0;
    std::size_t from = 0; // what the platform being tried said
    for (std::size_t i = 0; i < said.size(); ++i) {
        const auto platform = failedPlatform(said[i]);
        if (!platform) continue;
        std::string connecting;
        for (std::size_t j = from; j < i; ++j)
            if (said[j].starts_with("could not connect to display") ||
                said[j].starts_with("Failed to create wl_display"))
                connecting = said[j];
        from = i + 1;
        if (!platform->installed) {
            parts.push_back({platformNamed(platform->name) + " n'est pas installée", ""});
            anyMissing = true;
            onlyDisplays = false;
            if (platform->name.starts_with("wayland")) ++waylandMissing;
        } else if (platform->name == "xcb" && !connecting.empty()) {
            ++x11Failed;
            const std::string display = x11Given(request, environment);
            parts.push_back(display.empty() ? Why{"aucun affichage X11 (DISPLAY n'est pas défini)",
                                                  kFromSession}
                                            : x11Why(display, openDisplay(display)));
        } else if (platform->name.starts_with("wayland") && !connecting.empty()) {
            parts.push_back(waylandWhy(connecting, environment));
        } else {
            parts.push_back({platformNamed(platform->name) + " n'a pas pu démarrer", ""});
            onlyDisplays = false;
        }
    }
    // In a Wayland session, what it lacks is Debian's package of that platform.
    if (waylandMissing > 0 && waylandMissing + x11Failed == parts.size() &&
        setAndNotEmpty(environment.waylandDisplay))
        return "pour s'ouvrir dans cette session Wayland (" + waylandNamed(environment) +
               "), le programme a besoin de la plateforme Wayland de Qt : installez le paquet "
               "qt6-wayland";
    std::string installed;
    std::smatch match;
    if (anyMissing && std::regex_search(fatal, match, std::regex{R"(plugins are: ([^\n]*)\.)"}))
        installed = " (installées : " + match[1].str() + ")";

    if (parts.empty()) {
        if (const auto asked = platformAsked(request, environment))
            return "la plateforme graphique " + platformNamed(*asked) + " n'a pas pu démarrer";
        return "aucune plateforme graphique de Qt n'a pu démarrer";
    }
    if (parts.size() == 1)
        return onlyDisplays ? parts[0].line()
                            : "la plateforme graphique " + parts[0].what + installed;
    std::string line = onlyDisplays ? "aucun affichage n'a pu être ouvert : "
                                    : "aucune plateforme graphique n'a pu démarrer : ";
    for (std::size_t i = 0; i < parts.size(); ++i)
        line += (i > 0 ? ", " : "") + parts[i].what;
    line += installed;
    return parts.back().advice.empty() ? line : line + " : " + parts.back().advice;
}

bool aboutRuntimeDir(const std::string& message) {
    // Qt's words (qstandardpaths_unix.cpp).
    return message.starts_with("QStandardPaths: ") &&
           (message.find("XDG_RUNTIME_DIR") != std::string::npos ||
            message.find("runtime directory") != std::string::npos);
}

bool asksNoBufferIntegration(const char* named, const char* desktops) {
    return !named && desktops && sessionNames(desktops, "KDE");
}

bool askBufferIntegration() {
    if (!asksNoBufferIntegration(std::getenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"),
                                 std::getenv("XDG_CURRENT_DESKTOP")))
        return false;
    ::setenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", kWaylandBufferIntegration, 1);
    return true;
}

bool aboutBufferIntegration(const std::string& message) {
    // Qt's words (qwaylandintegration.cpp).
    return message == "Failed to load client buffer integration: \"" +
                          std::string(kWaylandBufferIntegration) + "\"" ||
           message.starts_with("Available client buffer integrations: ");
}

std::size_t saidByFailedPlatforms(const std::vector<std::string>& said) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < said.size(); ++i)
        if (failedPlatform(said[i])) count = i + 1;
    return count;
}

std::string platformStalled(const std::vector<std::string>& said, const Request& request,
                            const Environment& environment) {
    std::vector<std::string> tried;
    if (const auto asked = platformAsked(request, environment)) {
        std::istringstream list(*asked);
        for (std::string platform; std::getline(list, platform, ';');)
            if (!platform.empty()) tried.push_back(platform.substr(0, platform.find(':')));
    } else {
        if (environment.waylandDisplay || environment.sessionType == "wayland")
            tried.push_back("wayland");
        tried.push_back("xcb");
    }
    for (const std::string& message : said)
        if (const auto platform = failedPlatform(message)) std::erase(tried, platform->name);
    const std::string platform = tried.empty() ? std::string() : tried.front();
    if (platform.starts_with("wayland"))
        return waylandNamed(environment) + unanswered(kPlatformPatience) +
               " : son compositeur semble bloqué";
    if (platform == "xcb")
        return x11Named(x11Given(request, environment)) + unanswered(kPlatformPatience) +
               " : son serveur X semble bloqué";
    return "la plateforme graphique « " + platform + " » n'a pas démarré en " +
           std::to_string(kPlatformPatience.count()) + " secondes";
}

std::optional<std::string> displayLost(const std::string& message, const Request& request,
                                       const Environment& environment) {
    // Qt's words (qxcbconnection.cpp, qwaylanddisplay.cpp) before it ends the process, and Gdk's
    // (gdkeventsource.c, gdkmain-x11.c), which names the X display it had.
    static const std::regex gdkX11{
        R"(lost its connection to the display (\S+);|Fatal IO error \d+ \(.*\) on X server (\S+)\.)"};
    std::smatch x11;
    std::string named;
    if (message.starts_with("The X11 connection broke"))
        named = x11Named(x11Given(request, environment));
    else if (message.starts_with("The Wayland connection broke") ||
             message.starts_with("The Wayland connection experienced a fatal error") ||
             message.starts_with("Error reading events from display: ") ||
             message.starts_with("Error flushing display: ") ||
             message.ends_with(" dispatching to Wayland display."))
        named = waylandNamed(environment);
    else if (std::regex_search(message, x11, gdkX11))
        named = x11Named(x11[1].matched ? x11[1].str() : x11[2].str());
    else
        return std::nullopt;
    return "la connexion à " + named + " est rompue : le programme s'arrête";
}

} // namespace launch
