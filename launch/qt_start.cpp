// The start of a plain run, where Qt takes over: what Qt says is held back until it has started
// its platform, then passed on, but for what the platforms it could not start said; if it starts
// none, or none in time, its English gives way to one French line and status 1, where Qt would
// abort or wait for ever. Later, Qt's word for a lost display, or Gdk's where Qt's GTK platform
// theme started it, gives way to a French line too. Qt's warnings about XDG_RUNTIME_DIR are
// dropped: Qt takes a directory of its own and runs.
#include "launch/launch.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace launch {

namespace {

struct Held {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

// Qt may speak from its own threads: the watch is read and written under a lock, never held
// while the previous handler runs (it may speak through Qt again).
struct Watch {
    std::mutex lock;
    std::string name;
    Request request;
    Environment environment;
    QtMessageHandler previous = nullptr;
    std::vector<Held> held;
    // Passing: what was held is being passed on, and what Qt says meanwhile waits its turn.
    enum class Stage { Starting, Passing, Running } stage = Stage::Running;
    // While Qt may try a platform it cannot start, what is written to file descriptor 2 (as
    // libwayland does, where Qt's messages do not go) is kept in a file, and the real one in
    // `stderrFd`; `failedUpTo`: how much of it was written before Qt's last failed platform.
    int keptFd = -1, stderrFd = -1;
    off_t failedUpTo = 0;
    // Ends the program if Qt has started no platform in time: Qt waits for a display that takes
    // the connection and never answers (a stopped compositor or X server) for ever.
    std::thread deadline;
    std::condition_variable started;
};

// Never destroyed: Qt may still speak while the program's statics are destroyed.
Watch& watch() {
    static Watch& w = *new Watch;
    return w;
}

off_t keptSize(const Watch& w) {
    struct stat status {};
    return w.keptFd >= 0 && fstat(w.keptFd, &status) == 0 ? status.st_size : 0;
}

// Gives file descriptor 2 back, and returns what was written to it from `from` on.
std::string giveStderrBack(Watch& w, off_t from) {
    std::string kept;
    if (w.keptFd < 0) return kept;
    dup2(w.stderrFd, STDERR_FILENO);
    close(w.stderrFd);
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = pread(w.keptFd, buffer.data(), buffer.size(), from)) > 0; from += n)
        kept.append(buffer.data(), static_cast<std::size_t>(n));
    close(w.keptFd);
    w.keptFd = w.stderrFd = -1;
    return kept;
}

// What Qt said while it started, in order.
std::vector<std::string> heldTexts(const Watch& w) {
    std::vector<std::string> texts;
    for (const Held& message : w.held)
        texts.push_back(message.text.toStdString());
    return texts;
}

void endWith(const std::string& name, const std::string& why) {
    const std::string line = name + " : " + why + "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    _exit(1);
}

// Passes the messages on, in order, without the lock.
void pass(std::unique_lock<std::mutex>& hold, const std::vector<Held>& messages) {
    hold.unlock();
    for (const Held& message : messages) {
        const QMessageLogContext context(
            message.file.empty() ? nullptr : message.file.c_str(), message.line,
            message.function.empty() ? nullptr : message.function.c_str(),
            message.category.c_str());
        watch().previous(message.type, context, message.text);
    }
    hold.lock();
}

// Run by QCoreApplication's constructor once the platform is started: what was held is said,
// but for what the platforms tried before it said.
void platformStarted() {
    Watch& w = watch();
    std::unique_lock hold(w.lock);
    if (w.stage != Watch::Stage::Starting) return;
    w.stage = Watch::Stage::Passing;
    w.started.notify_all();
    hold.unlock();
    w.deadline.join();
    hold.lock();
    const std::string written = giveStderrBack(w, w.failedUpTo);
    std::vector<Held> passing(w.held.begin() +
                                  static_cast<std::ptrdiff_t>(saidByFailedPlatforms(heldTexts(w))),
                              w.held.end());
    w.held.clear();
    pass(hold, passing);
    std::fputs(written.c_str(), stderr);
    while (!w.held.empty())
        pass(hold, std::exchange(w.held, {}));
    w.stage = Watch::Stage::Running;
}

// Whether the programs' own buffer integration is the one Qt is asked (not one of the user's).
bool& asksOwnBufferIntegration() {
    static bool asks = false;
    return asks;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string said = text.toStdString();
    if (type != QtFatalMsg && aboutRuntimeDir(said)) return;
    if (type == QtWarningMsg && asksOwnBufferIntegration() && aboutBufferIntegration(said)) return;
    Watch& w = watch();
    std::unique_lock hold(w.lock);
    if (w.stage == Watch::Stage::Starting && type == QtFatalMsg) {
        const std::vector<std::string> before = heldTexts(w);
        giveStderrBack(w, 0);
        endWith(w.name, platformFailure(
                            before, said, w.request, w.environment,
                            [](const std::string& display) { return openX11Display(display); }));
    }
    if (w.stage != Watch::Stage::Starting) {
        // Qt ends the process after this word, from inside its event loop.
        if (const auto lost = displayLost(said, w.request, w.environment)) endWith(w.name, *lost);
    }
    if (w.stage == Watch::Stage::Running || type == QtFatalMsg) {
        hold.unlock();
        w.previous(type, context, text);
        return;
    }
    w.held.push_back({type, context.category ? context.category : "",
                      context.file ? context.file : "", context.function ? context.function : "",
                      context.line, text});
    if (w.stage == Watch::Stage::Starting && saidByFailedPlatforms({said}) > 0)
        w.failedUpTo = keptSize(w);
}

// GLib's log writer (gmessages.h), found in the process: Qt's event loop runs on GLib, which Gdk
// needs too. A program may set one, once, for all the messages of its libraries.
struct GLogField {
    const char* key;
    const void* value;
    std::ptrdiff_t length; // -1: a string
};
using GLogWriter = int (*)(int level, const GLogField* fields, std::size_t count, void* data);

// Gdk, which Qt's GTK platform theme starts on GTK desktops, opens the display again for itself
// and ends the process on its loss with its own English word, often before Qt has seen it: that
// word gives way to the French line too. Every other message goes on to GLib's own writer.
int glibWriter(int level, const GLogField* fields, std::size_t count, void* data) {
    static const auto passOn =
        reinterpret_cast<GLogWriter>(dlsym(RTLD_DEFAULT, "g_log_writer_default"));
    std::string_view domain, message;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view key = fields[i].key;
        if (fields[i].length != -1 || (key != "GLIB_DOMAIN" && key != "MESSAGE")) continue;
        (key == "MESSAGE" ? message : domain) = static_cast<const char*>(fields[i].value);
    }
    if (domain == "Gdk") {
        Watch& w = watch();
        std::unique_lock hold(w.lock);
        if (const auto lost = displayLost(std::string(message), w.request, w.environment)) {
            giveStderrBack(w, 0);
            endWith(w.name, *lost);
        }
    }
    return passOn ? passOn(level, fields, count, data) : 0;
}

void watchGdk() {
    using SetWriter = void (*)(GLogWriter, void*, void (*)(void*));
    if (const auto set = reinterpret_cast<SetWriter>(dlsym(RTLD_DEFAULT, "g_log_set_writer_func")))
        set(glibWriter, nullptr, nullptr);
}

} // namespace

std::optional<int> prepare(const Identity& identity, int argc, const char* const* argv) {
    const Environment environment = Environment::current();
    const auto status = prepare(identity, argc, argv, environment, std::cout, std::cerr,
                                [](const std::string& display) { return openX11Display(display); });
    if (status) return status;
    Watch& w = watch();
    const std::lock_guard hold(w.lock);
    w.name = identity.name;
    w.request = readArguments(argc, argv);
    w.environment = environment;
    // Qt tries Wayland wherever WAYLAND_DISPLAY is set, even empty, before X11.
    if (!x11Display(w.request, environment) || environment.waylandDisplay) {
        w.keptFd = memfd_create("stderr", MFD_CLOEXEC);
        w.stderrFd = w.keptFd >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
        if (w.stderrFd >= 0) {
            dup2(w.keptFd, STDERR_FILENO);
        } else if (w.keptFd >= 0) {
            close(w.keptFd);
            w.keptFd = -1;
        }
    }
    asksOwnBufferIntegration() = askBufferIntegration();
    watchGdk();
    w.stage = Watch::Stage::Starting;
    w.previous = qInstallMessageHandler(handler);
    qAddPreRoutine(platformStarted);
    w.deadline = std::thread([&w] {
        std::unique_lock hold(w.lock);
        if (w.started.wait_for(hold, kPlatformPatience,
                               [&w] { return w.stage != Watch::Stage::Starting; }))
            return;
        const std::vector<std::string> said = heldTexts(w);
        giveStderrBack(w, 0);
        endWith(w.name, platformStalled(said, w.request, w.environment));
    });
    return std::nullopt;
}

} // namespace launch
