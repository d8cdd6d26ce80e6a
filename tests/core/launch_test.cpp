// The command line read before any window: the arguments taken and refused, the platform that
// decides whether the X display is asked, and what is printed with which exit status.
#include <gtest/gtest.h>

#include "launch/launch.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace {

using launch::Environment;
using launch::Request;

Request read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zintor");
    return launch::readArguments(static_cast<int>(arguments.size()), arguments.data());
}

TEST(ReadArguments, TakesQtsArgumentsWithTheirValuesAndRefusesAnyOther) {
    const struct {
        std::vector<const char*> arguments;
        Request::Kind kind;
        std::string refusal = "";
        std::optional<std::string> platform = std::nullopt;
        std::optional<std::string> display = std::nullopt;
    } cases[] = {
        {{}, Request::Kind::Run},
        {{"--help"}, Request::Kind::Help},
        {{"-h"}, Request::Kind::Help},
        {{"--version"}, Request::Kind::Version},
        {{"-platform", "offscreen"}, Request::Kind::Run, "", "offscreen"},
        {{"--platform", "xcb", "-display", ":3", "-platform", "vnc"},
         Request::Kind::Run,
         "",
         "vnc",
         ":3"},
        {{"-style=fusion", "--reverse", "-nograb", "-stylesheet", "a.qss"}, Request::Kind::Run},
        // A value is never read as an option.
        {{"-title", "--bogus", "--version"}, Request::Kind::Version},
        {{"--bogus"}, Request::Kind::Refused, "argument inconnu : « --bogus »"},
        {{"zintor"}, Request::Kind::Refused, "argument inconnu : « zintor »"},
        {{"--"}, Request::Kind::Refused, "argument inconnu : « -- »"},
        {{"-help"}, Request::Kind::Refused, "argument inconnu : « -help »"},
        // Qt takes neither a joined -platform nor a missing value.
        {{"-platform=xcb"}, Request::Kind::Refused, "argument inconnu : « -platform=xcb »"},
        {{"-display"}, Request::Kind::Refused, "l'option « -display » attend une valeur"},
    };
    for (const auto& c : cases) {
        const Request request = read(c.arguments);
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(request.kind, c.kind) << shown;
        EXPECT_EQ(request.refusal, c.refusal) << shown;
        EXPECT_EQ(request.platform, c.platform) << shown;
        EXPECT_EQ(request.display, c.display) << shown;
    }
}

TEST(X11Display, IsAskedOnlyWhenQtWillTakeXcbAndNothingElse) {
    const std::optional<std::string> none;
    const struct {
        std::vector<const char*> arguments;
        Environment environment;
        std::optional<std::string> asked;
    } cases[] = {
        {{}, {}, ""},
        {{}, {.display = ":0"}, ":0"},
        {{"-display", ":5"}, {.display = ":0"}, ":5"},
        // An empty -display leaves the choice to DISPLAY, as libxcb does.
        {{"-display", ""}, {.display = ":0"}, ":0"},
        {{"-display", ""}, {}, ""},
        {{}, {.qpaPlatform = "", .display = ":0"}, ":0"},
        {{}, {.qpaPlatform = "xcb", .display = ":0"}, ":0"},
        {{}, {.qpaPlatform = "xcb:nomitshm"}, ""},
        {{}, {.qpaPlatform = "offscreen"}, none},
        {{}, {.qpaPlatform = "wayland;xcb", .display = ":0"}, none},
        {{"-platform", "offscreen"}, {.qpaPlatform = "xcb", .display = ":0"}, none},
        {{"-platform", "xcb"}, {.qpaPlatform = "offscreen", .display = ":0"}, ":0"},
        // Qt may then choose Wayland: the choice is left to it.
        {{}, {.waylandDisplay = "wayland-0"}, none},
        {{}, {.display = ":0", .sessionType = "wayland"}, none},
        {{}, {.waylandDisplay = ""}, ""},
        {{}, {.display = ":0", .sessionType = "x11"}, ":0"},
        {{"-platform", "xcb"}, {.waylandDisplay = "wayland-0", .sessionType = "wayland"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::x11Display(read(c.arguments), c.environment), c.asked)
            << testing::PrintToString(c.arguments)
            << " QT_QPA_PLATFORM=" << c.environment.qpaPlatform.value_or("(unset)")
            << " DISPLAY=" << c.environment.display.value_or("(unset)")
            << " WAYLAND_DISPLAY=" << c.environment.waylandDisplay.value_or("(unset)")
            << " XDG_SESSION_TYPE=" << c.environment.sessionType.value_or("(unset)");
}

TEST(Prepare, PrintsWhatIsAskedOrWhyItStopsWithTheExitStatus) {
    const launch::Identity zintor{"zintor", "Zintor", "Les carrés", "Une introduction au carré.",
                                  "1.2.0+git20261215064842.3819efe"};
    using Answer = launch::X11Answer;
    const Answer accepted{Answer::Kind::Accepted};
    const struct {
        std::vector<const char*> arguments;
        Environment environment;
        Answer answer; // the X display's
        std::optional<int> status;
        std::vector<std::string> out; // in order
        std::vector<std::string> err; // in order
        int errLines;
        std::optional<std::string> displayAsked;
    } cases[] = {
        {{"--version"},
         {},
         accepted,
         0,
         {"zintor (Exerciseurs de mathématiques) 1.2.0+git20261215064842.3819efe\n"},
         {},
         0,
         std::nullopt},
        {{"-h"},
         {},
         accepted,
         0,
         {"Zintor", "Les carrés", "1.2.0+git20261215064842.3819efe", "Une introduction au carré.",
          "Usage : zintor", "--version"},
         {},
         0,
         std::nullopt},
        {{"-display", ":0", "--colour"},
         {},
         accepted,
         2,
         {},
         {"zintor : argument inconnu : « --colour »\n", "Usage : zintor", "zintor --help"},
         4,
         std::nullopt},
        {{}, {.display = ":0"}, accepted, std::nullopt, {}, {}, 0, ":0"},
        {{"-platform", "offscreen"}, {}, accepted, std::nullopt, {}, {}, 0, std::nullopt},
        // No display named: nothing to ask.
        {{}, {}, accepted, 1, {}, {"zintor : ", "DISPLAY n'est pas défini"}, 1, std::nullopt},
        {{"-display", ""}, {}, accepted, 1, {}, {"DISPLAY n'est pas défini"}, 1, std::nullopt},
        {{"-display", ""},
         {.display = ":999"},
         {Answer::Kind::Silent},
         1,
         {},
         {"zintor : l'affichage « :999 » ne répond pas : "},
         1,
         ":999"},
        // A server that answers and refuses is not said to be silent, and its English is
        // neither printed nor taken for a lack of authorisation when it is not one.
        {{},
         {.display = ":7"},
         {Answer::Kind::Refused, "Authorization required, but no authorization protocol specified"},
         1,
         {},
         {"zintor : l'affichage « :7 » refuse la connexion faute d'autorisation : "},
         1,
         ":7"},
        {{},
         {.display = ":7"},
         {Answer::Kind::Refused, "Invalid MIT-MAGIC-COOKIE-1 key"},
         1,
         {},
         {"« :7 » refuse la connexion faute d'autorisation"},
         1,
         ":7"},
        {{},
         {.display = ":7"},
         {Answer::Kind::Refused, "Maximum number of clients reached"},
         1,
         {},
         {"zintor : l'affichage « :7 » refuse la connexion (« Maximum number of clients "
          "reached »)\n"},
         1,
         ":7"},
        {{"-display", "tableau"},
         {.display = ":0"},
         {Answer::Kind::BadName},
         1,
         {},
         {"zintor : « tableau » n'est pas un nom d'affichage X"},
         1,
         "tableau"},
        {{},
         {.display = ":0.4"},
         {Answer::Kind::NoScreen},
         1,
         {},
         {"zintor : l'affichage « :0.4 » n'a pas l'écran demandé\n"},
         1,
         ":0.4"},
    };
    for (const auto& c : cases) {
        std::vector<const char*> arguments = c.arguments;
        arguments.insert(arguments.begin(), "zintor");
        std::ostringstream out, err;
        std::optional<std::string> asked;
        const auto status =
            launch::prepare(zintor, static_cast<int>(arguments.size()), arguments.data(),
                            c.environment, out, err, [&](const std::string& display) {
                                asked = display;
                                return c.answer;
                            });
        const std::string shown = testing::PrintToString(c.arguments) +
                                  " DISPLAY=" + c.environment.display.value_or("(unset)");
        const std::string printed = out.str(), warned = err.str();
        EXPECT_EQ(status, c.status) << shown;
        EXPECT_EQ(asked, c.displayAsked) << shown;
        for (const auto& [stream, pieces] : {std::pair{printed, c.out}, std::pair{warned, c.err}}) {
            std::size_t from = 0;
            for (const std::string& piece : pieces) {
                const std::size_t at = stream.find(piece, from);
                EXPECT_NE(at, std::string::npos) << shown << ": no " << piece << " in " << stream;
                if (at != std::string::npos) from = at + piece.size();
            }
            if (pieces.empty()) {
                EXPECT_EQ(stream, "") << shown;
            }
        }
        EXPECT_EQ(std::count(warned.begin(), warned.end(), '\n'), c.errLines) << shown;
        EXPECT_EQ(warned.find("Authorization"), std::string::npos) << shown;
    }
}

// What Qt 6 says when it starts no platform, and the line said instead.
TEST(PlatformFailure, NamesThePlatformsQtTriedAndWhyEachFailed) {
    const std::string fatal =
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
        "minimal, offscreen, xcb.\n";
    const std::string notFound = R"(Could not find the Qt platform plugin "nope" in "")";
    const std::string notLoaded =
        R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)";
    const struct {
        std::vector<std::string> said;
        std::string fatal;
        std::optional<std::string> asked;
        std::string line;
    } cases[] = {
        {{notFound},
         fatal,
         "nope",
         "la plateforme graphique « nope » n'est pas installée (installées : minimal, offscreen, "
         "xcb)"},
        {{"could not connect to display :5", notLoaded},
         fatal,
         std::nullopt,
         "la plateforme graphique « xcb » n'a pas pu démarrer"},
        {{notFound, notLoaded},
         fatal,
         "nope;xcb",
         "aucune plateforme graphique n'a pu démarrer : « nope » n'est pas installée, « xcb » "
         "n'a pas pu démarrer (installées : minimal, offscreen, xcb)"},
        // A plugin's own fatal message, before Qt could say which platform failed.
        {{},
         "Could not find DRM device!",
         "eglfs",
         "la plateforme graphique « eglfs » n'a pas pu démarrer"},
        {{},
         "Could not find DRM device!",
         std::nullopt,
         "aucune plateforme graphique de Qt n'a pu démarrer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::platformFailure(c.said, c.fatal, c.asked), c.line)
            << testing::PrintToString(c.said);
}

TEST(HelpText, KeepsALongTopicAndDescriptionWithin80Columns) {
    const std::string topic =
        "Conversions de longueurs, de masses, de capacités, d'aires et de volumes";
    const std::string description =
        "Des conversions décimales dans toutes les familles d'unités, aires et volumes compris, "
        "avec un tableau de conversion dessiné et des aides par étapes.";
    const std::string help = launch::helpText({"jolbek3", "Jolbek3", topic, description, "1.0.0"});
    std::istringstream lines(help);
    std::string joined;
    for (std::string line; std::getline(lines, line);) {
        const auto characters = std::count_if(line.begin(), line.end(),
                                              [](unsigned char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(characters, 80) << line;
        joined += line + " ";
    }
    EXPECT_NE(joined.find("Jolbek3 — " + topic), std::string::npos) << help;
    EXPECT_NE(joined.find(description), std::string::npos) << help;
}

} // namespace
