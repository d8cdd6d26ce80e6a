#include "launch/launch.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <xcb/xcb.h>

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
            variable("XDG_SESSION_TYPE")};
}

std::optional<std::string> x11Display(const Request& request, const Environment& environment) {
    std::optional<std::string> platform = request.platform;
    if (!platform && setAndNotEmpty(environment.qpaPlatform)) platform = environment.qpaPlatform;
    if (platform) {
        // "xcb" or "xcb:options" alone: a list ("wayland;xcb") is tried in turn by Qt.
        if (platform->substr(0, platform->find(':')) != "xcb") return std::nullopt;
    } else if (setAndNotEmpty(environment.waylandDisplay) || environment.sessionType == "wayland") {
        // Qt may then pick Wayland, through a plugin this program does not ship.
        return std::nullopt;
    }
    if (request.display) return request.display;
    return environment.display.value_or("");
}

bool x11DisplayAnswers(const std::string& display) {
    xcb_connection_t* connection =
        xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

std::string usageText(const Identity& identity) {
    std::ostringstream text;
    text << "Usage : " << identity.name << " [options de Qt]\n"
         << "        " << identity.name << " -h | --help | --version\n";
    return text.str();
}

std::string helpText(const Identity& identity) {
    std::ostringstream text;
    text << identity.display << " — " << identity.topic << "\n"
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
                           const std::function<bool(const std::string&)>& displayAnswers) {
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
    if (!display || displayAnswers(*display)) return std::nullopt;
    if (display->empty())
        err << identity.name << " : aucun affichage graphique (DISPLAY n'est pas défini) : "
            << "lancez-le depuis une session graphique\n";
    else
        err << identity.name << " : l'affichage « " << *display << " » ne répond pas : "
            << "lancez-le depuis une session graphique\n";
    return 1;
}

std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv) {
    return prepare(identity, argc, argv, Environment::current(), std::cout, std::cerr,
                   x11DisplayAnswers);
}

} // namespace launch
