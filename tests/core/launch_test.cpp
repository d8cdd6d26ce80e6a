// The command line read before any window: the arguments taken and refused, the platform that
// decides whether the X display is asked, what is printed with which exit status, and the French
// said instead of Qt's English when a display cannot be opened, does not answer or goes away.
#include <gtest/gtest.h>

#include "launch/launch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

using launch::Environment;
using launch::Request;
using namespace std::chrono_literals;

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
         {Answer::Kind::NoServer},
         1,
         {},
         {"zintor : l'affichage X11 « :999 » n'existe pas (aucun serveur X n'y écoute) : lancez-le "
          "depuis une session graphique\n"},
         1,
         ":999"},
        // A server that answers and refuses is not said to be silent, and its English is
        // neither printed nor taken for a lack of authorisation when it is not one.
        {{},
         {.display = ":7"},
         {Answer::Kind::Refused, "Authorization required, but no authorization protocol specified"},
         1,
         {},
         {"zintor : l'affichage X11 « :7 » refuse la connexion faute d'autorisation : "},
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
         {"zintor : l'affichage X11 « :7 » refuse la connexion (« Maximum number of clients "
          "reached »)\n"},
         1,
         ":7"},
        {{},
         {.display = ":7"},
         {Answer::Kind::Unanswered},
         1,
         {},
         {"zintor : l'affichage X11 « :7 » a accepté la connexion mais n'a pas répondu en 5 "
          "secondes : son serveur X semble bloqué\n"},
         1,
         ":7"},
        {{"-display", "tableau"},
         {.display = ":0"},
         {Answer::Kind::BadName},
         1,
         {},
         {"zintor : « tableau » n'est pas un nom d'affichage X11"},
         1,
         "tableau"},
        {{},
         {.display = ":0.4"},
         {Answer::Kind::NoScreen},
         1,
         {},
         {"zintor : l'affichage X11 « :0.4 » n'a pas l'écran demandé\n"},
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

// What Qt 6 says when it starts no platform, and the line said instead: the display of each
// platform that could not open it, the X display asked again why.
TEST(PlatformFailure, NamesTheDisplaysQtCouldNotOpenAndWhy) {
    const std::string fatal =
        "This application failed to start because no Qt platform plugin could be initialized. "
        "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
        "minimal, offscreen, xcb.\n";
    const auto failed = [](const std::string& platform) {
        return "Could not load the Qt platform plugin \"" + platform +
               "\" in \"\" even though it was found.";
    };
    const std::string notFound = R"(Could not find the Qt platform plugin "nope" in "")";
    const std::string noSocket = "Failed to create wl_display (No such file or directory)";
    const std::string session = " : lancez-le depuis une session graphique";
    const std::string noWayland = R"(Could not find the Qt platform plugin "wayland" in "")";
    const auto needsQt6Wayland = [](const std::string& display) {
        return "pour s'ouvrir dans cette session Wayland (l'affichage Wayland « " + display +
               " »), le programme a besoin de la plateforme Wayland de Qt : installez le paquet "
               "qt6-wayland";
    };
    using Answer = launch::X11Answer;
    const struct {
        std::vector<std::string> said;
        std::vector<const char*> arguments;
        Environment environment;
        Answer answer; // the X display's, asked again
        std::string line;
        std::optional<std::string> displayAsked = std::nullopt;
    } cases[] = {
        {{notFound},
         {"-platform", "nope"},
         {},
         {},
         "la plateforme graphique « nope » n'est pas installée (installées : minimal, offscreen, "
         "xcb)"},
        // Qt without its Wayland platform, asked for it.
        {{R"(Could not find the Qt platform plugin "wayland" in "")"},
         {},
         {.qpaPlatform = "wayland"},
         {},
         "la plateforme graphique Wayland (« wayland ») n'est pas installée (installées : "
         "minimal, offscreen, xcb)"},
        // A Wayland session without Qt's Wayland platform, and no X display to fall back on:
        // none named, one that fails, or Wayland alone asked.
        {{noWayland, "could not connect to display ", failed("xcb")},
         {},
         {.waylandDisplay = "wayland-0", .sessionType = "wayland", .runtimeDir = "/run/user/1000"},
         {},
         needsQt6Wayland("wayland-0")},
        {{noWayland, "could not connect to display :0", failed("xcb")},
         {},
         {.display = ":0", .waylandDisplay = "wayland-1"},
         {Answer::Kind::Refused, "Invalid MIT-MAGIC-COOKIE-1 key"},
         needsQt6Wayland("wayland-1"),
         ":0"},
        {{noWayland},
         {},
         {.qpaPlatform = "wayland", .waylandDisplay = "wayland-0"},
         {},
         needsQt6Wayland("wayland-0")},
        // No Wayland display named, or an X display that opens but whose platform fails: the
        // package would not be all that is missing.
        {{noWayland, "could not connect to display ", failed("xcb")},
         {},
         {.sessionType = "wayland"},
         {},
         "aucune plateforme graphique n'a pu démarrer : Wayland (« wayland ») n'est pas "
         "installée, aucun affichage X11 (DISPLAY n'est pas défini) (installées : minimal, "
         "offscreen, xcb)" +
             session},
        {{noWayland, failed("xcb")},
         {},
         {.display = ":0", .waylandDisplay = "wayland-0"},
         {},
         "aucune plateforme graphique n'a pu démarrer : Wayland (« wayland ») n'est pas "
         "installée, X11 (« xcb ») n'a pas pu démarrer (installées : minimal, offscreen, xcb)"},
        // Where the X display was not asked before Qt tried it (Wayland could have been taken).
        {{"could not connect to display :5", failed("xcb")},
         {},
         {.display = ":5", .waylandDisplay = ""},
         {Answer::Kind::NoServer},
         "l'affichage X11 « :5 » n'existe pas (aucun serveur X n'y écoute)" + session,
         ":5"},
        {{"could not connect to display :5", failed("xcb")},
         {"-display", ":7"},
         {.display = ":5", .waylandDisplay = ""},
         {Answer::Kind::Refused, "Invalid MIT-MAGIC-COOKIE-1 key"},
         "l'affichage X11 « :7 » refuse la connexion faute d'autorisation : lancez-le dans la "
         "session de l'utilisateur de cet affichage (ou avec son XAUTHORITY)",
         ":7"},
        {{"could not connect to display ", failed("xcb")},
         {},
         {.waylandDisplay = ""},
         {},
         "aucun affichage X11 (DISPLAY n'est pas défini)" + session},
        // The X display opens and yet Qt's X11 platform does not start.
        {{failed("xcb")},
         {},
         {.display = ":5"},
         {},
         "la plateforme graphique X11 (« xcb ») n'a pas "
         "pu démarrer"},
        // libwayland looks for a relative name in XDG_RUNTIME_DIR only.
        {{noSocket, failed("wayland")},
         {},
         {.qpaPlatform = "wayland"},
         {},
         "l'affichage Wayland « wayland-0 » n'a pas pu être ouvert (XDG_RUNTIME_DIR n'est pas "
         "défini)" +
             session},
        {{noSocket, failed("wayland")},
         {},
         {.qpaPlatform = "wayland", .waylandDisplay = "wayland-3", .runtimeDir = "/run/user/0"},
         {},
         "l'affichage Wayland « wayland-3 » n'existe pas (aucun compositeur n'y écoute)" + session},
        {{"Failed to create wl_display (" + std::string(std::strerror(ECONNREFUSED)) + ")",
          failed("wayland")},
         {},
         {.qpaPlatform = "wayland", .waylandDisplay = "/run/w"},
         {},
         "l'affichage Wayland « /run/w » n'existe pas (aucun compositeur n'y écoute)" + session},
        {{"Failed to create wl_display (Permission denied)", failed("wayland")},
         {},
         {.qpaPlatform = "wayland", .runtimeDir = "/run/user/0"},
         {},
         "l'affichage Wayland « wayland-0 » n'a pas pu être ouvert" + session},
        // Qt's fallback from Wayland to X11: each display is told with its own reason.
        {{noSocket, failed("wayland"), "could not connect to display :5", failed("xcb")},
         {},
         {.display = ":5", .waylandDisplay = "wayland-1", .runtimeDir = "/run/user/0"},
         {Answer::Kind::NoServer},
         "aucun affichage n'a pu être ouvert : l'affichage Wayland « wayland-1 » n'existe pas "
         "(aucun compositeur n'y écoute), l'affichage X11 « :5 » n'existe pas (aucun serveur X "
         "n'y écoute)" +
             session,
         ":5"},
        {{notFound, "could not connect to display :5", failed("xcb")},
         {"-platform", "nope;xcb"},
         {.display = ":5"},
         {Answer::Kind::Unanswered},
         "aucune plateforme graphique n'a pu démarrer : « nope » n'est pas installée, "
         "l'affichage X11 « :5 » a accepté la connexion mais n'a pas répondu en 5 secondes "
         "(installées : minimal, offscreen, xcb) : son serveur X semble bloqué",
         ":5"},
        // A plugin's own fatal message, before Qt could say which platform failed.
        {{},
         {"-platform", "eglfs"},
         {},
         {},
         "la plateforme graphique « eglfs » n'a pas pu démarrer"},
        {{}, {}, {}, {}, "aucune plateforme graphique de Qt n'a pu démarrer"},
    };
    for (const auto& c : cases) {
        std::optional<std::string> asked;
        EXPECT_EQ(launch::platformFailure(c.said, fatal, read(c.arguments), c.environment,
                                          [&](const std::string& display) {
                                              asked = display;
                                              return c.answer;
                                          }),
                  c.line)
            << testing::PrintToString(c.said);
        EXPECT_EQ(asked, c.displayAsked) << testing::PrintToString(c.said);
    }
}

// Qt's warnings about the runtime directory, which it replaces with one of its own, are not the
// pupil's to read; Qt's other words are.
TEST(AboutRuntimeDir, TellsQtsWarningsAboutXdgRuntimeDirFromTheRest) {
    const struct {
        std::string message;
        bool about;
    } cases[] = {
        {"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-eleve'", true},
        {"QStandardPaths: wrong permissions on runtime directory /run/user/1000, 0755 instead of "
         "0700",
         true},
        {"QStandardPaths: runtime directory '/run/user/1000' is not owned by UID 1000, but a "
         "directory permissions 0700 owned by UID 0 GID 0",
         true},
        {"QStandardPaths: error creating runtime directory '/run/user/1000' (No such file or "
         "directory)",
         true},
        {"Failed to create wl_display (No such file or directory)", false},
        {"could not connect to display :0", false},
        {"qt.qpa.xcb: XDG_RUNTIME_DIR is invalid", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::aboutRuntimeDir(c.message), c.about) << c.message;
}

// Qt's two warnings when it has no client buffer integration of the name the programs ask, and
// no other message.
TEST(AboutBufferIntegration, TellsQtsWordsForTheIntegrationAsked) {
    const struct {
        std::string message;
        bool about;
    } cases[] = {
        {"Failed to load client buffer integration: \"none\"", true},
        {"Available client buffer integrations: QList(\"wayland-egl\")", true},
        {"Failed to load client buffer integration: \"wayland-egl\"", false},
        {"Failed to initialize EGL display", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::aboutBufferIntegration(c.message), c.about) << c.message;
}

// No integration under KDE Plasma, whose KWin draws the title bars, unless the user named one;
// Qt's elsewhere, as Qt draws no title bar without one.
TEST(AsksNoBufferIntegration, UnderKdePlasmaOnlyAndNeverOverTheUsersOwn) {
    const struct {
        const char *named, *desktops;
        bool asks;
    } cases[] = {
        {nullptr, "KDE", true},          {nullptr, "kde", true},
        {nullptr, "GNOME", false},       {nullptr, "ubuntu:GNOME", false},
        {nullptr, "XFCE:KDEish", false}, {nullptr, "Unity:KDE", true},
        {nullptr, nullptr, false},       {"wayland-egl", "KDE", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::asksNoBufferIntegration(c.named, c.desktops), c.asks)
            << (c.named ? c.named : "-") << " " << (c.desktops ? c.desktops : "-");
}

// A display that takes the connection and never answers, as a stopped X server does, is given
// up after the time allowed; one where nothing listens is told at once.
TEST(OpenX11Display, GivesUpOnADisplayThatNeverAnswers) {
    // A listening socket that never accepts, where libxcb looks first on Linux: the abstract
    // name of a display's socket. The display number is the first that is free.
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    int number = 6000;
    for (; number < 6100; ++number) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
        std::copy(path.begin(), path.end(), address.sun_path + 1);
        if (bind(server, reinterpret_cast<const sockaddr*>(&address),
                 static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size())) == 0)
            break;
    }
    ASSERT_LT(number, 6100);
    ASSERT_EQ(listen(server, 4), 0);
    int nobody = number + 1;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(nobody)))
        ++nobody;

    const struct {
        std::string display;
        launch::X11Answer::Kind kind;
    } cases[] = {
        {":" + std::to_string(number), launch::X11Answer::Kind::Unanswered},
        {":" + std::to_string(nobody), launch::X11Answer::Kind::NoServer},
    };
    for (const auto& c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const launch::X11Answer answer = launch::openX11Display(c.display, 300ms);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(answer.kind, c.kind) << c.display;
        EXPECT_LT(took, 3s) << c.display;
    }
    close(server);
}

TEST(DisplayLost, SaysWhichDisplayWentAwayInsteadOfQtsWords) {
    const struct {
        std::vector<const char*> arguments;
        Environment environment;
        std::string message;
        std::optional<std::string> line;
    } cases[] = {
        {{},
         {.display = ":5"},
         "The X11 connection broke (error 1). Did the X11 server die?",
         "la connexion à l'affichage X11 « :5 » est rompue : le programme s'arrête"},
        {{"-display", ":8"},
         {.display = ":5"},
         "The X11 connection broke: I/O error (code 1)",
         "la connexion à l'affichage X11 « :8 » est rompue : le programme s'arrête"},
        {{},
         {.waylandDisplay = "wayland-1"},
         "The Wayland connection broke. Did the Wayland compositor die?",
         "la connexion à l'affichage Wayland « wayland-1 » est rompue : le programme s'arrête"},
        {{},
         {},
         "The Wayland connection experienced a fatal error: Protocol error",
         "la connexion à l'affichage Wayland « wayland-0 » est rompue : le programme s'arrête"},
        {{}, {.display = ":5"}, "QXcbConnection: XCB error: 3 (BadWindow)", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::displayLost(c.message, read(c.arguments), c.environment), c.line)
            << c.message;
}

// Qt waiting for ever on a display that takes the connection: the display it was starting on,
// the first of the platforms it tries that has not failed yet.
TEST(PlatformStalled, NamesTheDisplayQtWasWaitingFor) {
    const std::string waylandFailed =
        R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)";
    const struct {
        std::vector<const char*> arguments;
        Environment environment;
        std::vector<std::string> said;
        std::string line;
    } cases[] = {
        {{},
         {.display = ":0", .waylandDisplay = "wayland-1"},
         {},
         "l'affichage Wayland « wayland-1 » a accepté la connexion mais n'a pas répondu en 10 "
         "secondes : son compositeur semble bloqué"},
        {{},
         {.display = ":0", .waylandDisplay = "wayland-1"},
         {"Failed to create wl_display (No such file or directory)", waylandFailed},
         "l'affichage X11 « :0 » a accepté la connexion mais n'a pas répondu en 10 secondes : son "
         "serveur X semble bloqué"},
        {{"-display", ":3"},
         {.qpaPlatform = "wayland;xcb", .display = ":0"},
         {waylandFailed},
         "l'affichage X11 « :3 » a accepté la connexion mais n'a pas répondu en 10 secondes : son "
         "serveur X semble bloqué"},
        {{},
         {.qpaPlatform = "wayland-egl", .display = ":0", .sessionType = "x11"},
         {},
         "l'affichage Wayland « wayland-0 » a accepté la connexion mais n'a pas répondu en 10 "
         "secondes : son compositeur semble bloqué"},
        {{"-platform", "eglfs"},
         {.display = ":0"},
         {},
         "la plateforme graphique « eglfs » n'a pas démarré en 10 secondes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::platformStalled(c.said, read(c.arguments), c.environment), c.line)
            << testing::PrintToString(c.arguments) << testing::PrintToString(c.said);
}

// Qt's fallback from Wayland to X11: what Wayland said is not the pupil's to read; what the
// platform that started said is.
TEST(SaidByFailedPlatforms, CountsUpToQtsLastFailedPlatform) {
    const std::string waylandFailed =
        R"(Could not load the Qt platform plugin "wayland" in "" even though it was found.)";
    const struct {
        std::vector<std::string> said;
        std::size_t failed;
    } cases[] = {
        {{}, 0},
        {{"Failed to create wl_display (No such file or directory)", waylandFailed}, 2},
        {{"Failed to create wl_display (No such file or directory)", waylandFailed,
          "qt.qpa.xcb: XKeyboard extension not present on the X server"},
         2},
        {{R"(Could not find the Qt platform plugin "nope" in "")", "a word of xcb"}, 1},
        {{"a word of xcb"}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(launch::saidByFailedPlatforms(c.said), c.failed)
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
