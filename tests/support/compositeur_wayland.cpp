#include "tests/support/compositeur_wayland.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/serveur_x.h"

namespace {

std::string runtimeDir() {
    const char* d = std::getenv("XDG_RUNTIME_DIR");
    return d ? d : "";
}

// Whether something listens on the socket: the compositor has made its display.
bool listening(const std::string& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        ::close(fd);
        return false;
    }
    path.copy(address.sun_path, path.size());
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// What a command printed, and whether it ended well.
bool run(const std::string& command, std::string& out) {
    out.clear();
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return false;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
        out.append(buffer, n);
    return ::pclose(p) == 0;
}

// Every virtual monitor of mutter's at the scale, side by side, over its D-Bus display
// configuration (temporarily: nothing is written). Empty, or why it could not.
std::string scaleMutter(double scale, const std::vector<OutputSize>& outputs) {
    const std::string call = "gdbus call --session --dest org.gnome.Mutter.DisplayConfig "
                             "--object-path /org/gnome/Mutter/DisplayConfig --method "
                             "org.gnome.Mutter.DisplayConfig.";
    std::string state;
    if (!run(call + "GetCurrentState 2>&1", state)) return "GetCurrentState failed: " + state;
    std::smatch m;
    if (!std::regex_search(state, m, std::regex(R"(^\(uint32 (\d+))")))
        return "no serial in " + state;
    const std::string serial = m[1];
    // Each monitor's connector, then its modes: the current one is its.
    static const std::regex item{
        R"(\(\('([^']+)', '[^']*', '[^']*', '[^']*'\)|\('([^']+)', \d+, \d+, [\d.]+, [\d.]+, \[[^\]]*\], \{([^}]*)\}\))"};
    std::vector<std::pair<std::string, std::string>> monitors; // connector, current mode
    for (auto it = std::sregex_iterator(state.begin(), state.end(), item);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[1].matched)
            monitors.emplace_back((*it)[1], "");
        else if (!monitors.empty() &&
                 (*it)[3].str().find("'is-current': <true>") != std::string::npos)
            monitors.back().second = (*it)[2];
    }
    if (monitors.size() != outputs.size()) return "not the monitors asked in " + state;
    std::ostringstream config;
    config << "[";
    int x = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        config << (i ? ", " : "") << "(" << x << ", 0, " << scale << ", 0, "
               << (i ? "false" : "true") << ", [('" << monitors[i].first << "', '"
               << monitors[i].second << "', @a{sv} {})])";
        // The physical layout: places in device pixels.
        x += static_cast<int>(outputs[i].width * scale);
    }
    config << "]";
    std::string said;
    if (!run(call + "ApplyMonitorsConfig " + serial + " 1 \"" + config.str() +
                 "\" \"@a{sv} {}\" 2>&1",
             said))
        return "ApplyMonitorsConfig failed: " + said;
    return {};
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

Compositor::Compositor(const std::string& name, const std::vector<OutputSize>& outputs,
                       double scale)
    : name_(name) {
    const std::string dir = runtimeDir();
    if (dir.empty()) {
        error_ = "no XDG_RUNTIME_DIR";
        return;
    }
    static int made = 0;
    socket_ = "wayland-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made);
    log_ = dir + "/" + socket_ + ".log";
    std::vector<std::string> args;
    // Output sizes in device pixels.
    auto pixels = [&](const OutputSize& o) {
        return std::to_string(static_cast<int>(o.width * scale)) + "x" +
               std::to_string(static_cast<int>(o.height * scale));
    };
    if (outputs.empty()) {
        error_ = "no output asked";
        return;
    }
    if (name == "weston") {
        if (scale != 1) {
            error_ = "weston's headless back end is started here at scale 1 only";
            return;
        }
        if (outputs.size() != 1) {
            error_ = "weston's headless back end makes one output";
            return;
        }
        // desktop-shell's background only, no panel: what is not the program's window shows
        // that colour in a screenshot. The screenshooter wants --debug.
        const std::string ini = dir + "/weston.ini";
        std::ofstream(ini) << "[core]\nidle-time=0\n[shell]\npanel-position=none\n"
                              "background-color=0xffff00ff\n[input-method]\npath=\n";
        args = {"weston",
                "--backend=headless-backend.so",
                "--use-pixman",
                "--debug",
                "--config=" + ini,
                "--socket=" + socket_,
                "--width=" + std::to_string(outputs[0].width),
                "--height=" + std::to_string(outputs[0].height)};
    } else if (name == "mutter") {
        // Its layout is physical: only whole scales.
        if (scale != std::floor(scale)) {
            error_ = "mutter scales its outputs by whole factors only without its experimental "
                     "features";
            return;
        }
        args = {"mutter", "--headless", "--wayland", "--no-x11", "--wayland-display=" + socket_};
        for (const OutputSize& o : outputs) {
            args.push_back("--virtual-monitor");
            args.push_back(pixels(o));
        }
    } else if (name == "kwin") {
        for (const OutputSize& o : outputs)
            if (o.width != outputs[0].width || o.height != outputs[0].height) {
                error_ = "KWin's virtual back end makes outputs of one size";
                return;
            }
        // A copy: the installed binary carries a file capability, which makes the loader drop
        // the environment and a child process unable to trace or dump it.
        namespace fs = std::filesystem;
        const fs::path copy = fs::path(dir) / "kwin_wayland";
        std::error_code failed;
        if (!fs::exists(copy)) {
            std::string where;
            if (!run("command -v kwin_wayland", where) || where.empty()) {
                error_ = "no kwin_wayland (the kwin-wayland package)";
                return;
            }
            where.erase(where.find_last_not_of("\n") + 1);
            fs::copy_file(where, copy, failed);
            if (failed) {
                error_ = "could not copy " + where + ": " + failed.message();
                return;
            }
        }
        // Its fake input takes clicks and keys from any client.
        ::setenv("KWIN_WAYLAND_NO_PERMISSION_CHECKS", "1", 1);
        std::ostringstream s;
        s << scale;
        args = {copy.string(),
                "--virtual",
                "--no-lockscreen",
                "--socket=" + socket_,
                "--width=" + std::to_string(outputs[0].width),
                "--height=" + std::to_string(outputs[0].height),
                "--scale=" + s.str(),
                "--output-count=" + std::to_string(outputs.size())};
    } else {
        error_ = "no compositor named " + name;
        return;
    }
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    // The dump of every request and event, server side; the variable is not the tests' own.
    ::setenv("WAYLAND_DEBUG", "server", 1);
    const char* display = std::getenv("DISPLAY");
    const std::string keptDisplay = display ? display : "";
    ::unsetenv("DISPLAY");
    pid_ = startChild(argv, log_.c_str());
    ::unsetenv("WAYLAND_DEBUG");
    if (!keptDisplay.empty()) ::setenv("DISPLAY", keptDisplay.c_str(), 1);
    if (pid_ <= 0) {
        error_ = "could not start " + name;
        return;
    }
    const std::string path = dir + "/" + socket_;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!listening(path)) {
        if (!running()) {
            error_ = name + " ended at its start:\n" + lastWords();
            return;
        }
        if (std::chrono::steady_clock::now() > until) {
            error_ = name + " made no display within 20 s:\n" + lastWords();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (name == "mutter" && scale != 1) {
        if (const std::string why = scaleMutter(scale, outputs); !why.empty())
            error_ = "mutter's outputs not scaled by " + std::to_string(scale) + ": " + why;
    }
}

Compositor::~Compositor() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool Compositor::running() const {
    if (pid_ <= 0) return false;
    int status = 0;
    return ::waitpid(pid_, &status, WNOHANG) == 0;
}

std::string Compositor::lastWords() const {
    const std::string all = readAll(log_);
    // Its own words, not the dump.
    std::istringstream in(all);
    std::vector<std::string> said;
    for (std::string line; std::getline(in, line);)
        if (line.empty() || line[0] != '[' || line.find("@") == std::string::npos)
            said.push_back(line);
    std::string out;
    for (std::size_t i = said.size() > 30 ? said.size() - 30 : 0; i < said.size(); ++i)
        out += said[i] + "\n";
    return out;
}

std::string Compositor::screenshot(std::string& why) const {
    if (name_ != "weston") {
        why = name_ + " offers no screenshot to a client here";
        return {};
    }
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(runtimeDir()) / ("shot-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directory(dir);
    // It writes wayland-screenshot-<time>.png into its working directory.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(1);
        ::setenv("WAYLAND_DISPLAY", socket_.c_str(), 1);
        ::execlp("weston-screenshooter", "weston-screenshooter", nullptr);
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        why = "weston-screenshooter failed";
        return {};
    }
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".png") return e.path().string();
    why = "weston-screenshooter wrote no image";
    return {};
}

std::string Compositor::pressKeys(const std::vector<unsigned>& keysyms) {
    if (name_ != "mutter") return name_ + " takes no keys from the tests";
    const QString service = "org.gnome.Mutter.RemoteDesktop";
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return "no session bus";
    // One session for the test's run: it ends with the connection.
    if (remoteSession_.empty()) {
        QDBusInterface desktop(service, "/org/gnome/Mutter/RemoteDesktop", service, bus);
        const QDBusReply<QDBusObjectPath> made = desktop.call("CreateSession");
        if (!made.isValid()) return "CreateSession: " + made.error().message().toStdString();
        QDBusInterface session(service, made.value().path(), service + ".Session", bus);
        const QDBusReply<void> started = session.call("Start");
        if (!started.isValid()) return "Start: " + started.error().message().toStdString();
        remoteSession_ = made.value().path().toStdString();
    }
    QDBusInterface session(service, QString::fromStdString(remoteSession_), service + ".Session",
                           bus);
    auto key = [&](unsigned keysym, bool down) -> std::string {
        const QDBusReply<void> r = session.call("NotifyKeyboardKeysym", keysym, down);
        return r.isValid() ? std::string() : r.error().message().toStdString();
    };
    for (unsigned k : keysyms)
        if (const std::string why = key(k, true); !why.empty()) return why;
    for (auto k = keysyms.rbegin(); k != keysyms.rend(); ++k)
        if (const std::string why = key(*k, false); !why.empty()) return why;
    return {};
}

// An acknowledgement answers every configure up to it; one sent later of the same size needs no
// other commit.
std::optional<WaylandSize> Toplevel::answeredConfigure() const {
    if (committed.empty()) return std::nullopt;
    std::optional<WaylandSize> size;
    for (const Configure& c : configures) {
        if (c.serial <= answered)
            size = c.size;
        else if (!size || !(c.size == *size))
            return std::nullopt;
    }
    return size;
}

void ProtocolDump::read() {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset_));
    std::ostringstream more;
    more << in.rdbuf();
    const std::string text = more.str();
    offset_ += text.size();
    partial_ += text;
    std::size_t start = 0;
    for (std::size_t end; (end = partial_.find('\n', start)) != std::string::npos; start = end + 1)
        take(partial_.substr(start, end - start));
    partial_.erase(0, start);
}

std::string ProtocolDump::tail(std::size_t lines) const {
    std::string out;
    for (std::size_t i = lines_.size() > lines ? lines_.size() - lines : 0; i < lines_.size(); ++i)
        out += lines_[i] + "\n";
    return out;
}

Toplevel* ProtocolDump::toplevel(int id) {
    const auto it = liveToplevels_.find(id);
    return it == liveToplevels_.end() ? nullptr : &toplevels_[it->second];
}

// libwayland's lines: "[time] interface@id.message(arguments)", events sent with " -> ".
void ProtocolDump::take(const std::string& line) {
    // Most lines are of other interfaces (buffers, frames, input): left before the expression.
    if (line.find("xdg_") == std::string::npos && line.find("wl_surface@") == std::string::npos &&
        line.find("wl_output@") == std::string::npos)
        return;
    static const std::regex message{R"(^\[[ 0-9.]+\] +(-> )?(\w+)@(\d+)\.(\w+)\((.*)\)$)"};
    std::smatch m;
    if (!std::regex_match(line, m, message)) return;
    const std::string interface = m[2], name = m[4], args = m[5];
    const int id = std::stoi(m[3]);
    // Only what the tests read is kept.
    if (interface != "xdg_surface" && interface != "xdg_toplevel" && interface != "wl_surface" &&
        interface != "wl_output" && interface != "xdg_wm_base" &&
        interface != "zxdg_output_manager_v1" && interface != "zxdg_output_v1")
        return;
    lines_.push_back(line);
    auto numbers = [&] {
        std::vector<int> n;
        static const std::regex number{R"((-?\d+))"};
        // "new id xdg_surface@7" and "wl_output@12" count as their ids.
        for (auto it = std::sregex_iterator(args.begin(), args.end(), number);
             it != std::sregex_iterator(); ++it)
            n.push_back(std::stoi((*it)[1]));
        return n;
    };
    if (interface == "xdg_wm_base" && name == "get_xdg_surface") {
        const auto n = numbers(); // xdg_surface id, wl_surface id
        if (n.size() >= 2) xdgSurfaceOf_[n[0]] = n[1];
    } else if (interface == "xdg_surface" && name == "get_toplevel") {
        const auto n = numbers();
        if (n.empty()) return;
        toplevels_.emplace_back();
        const std::size_t index = toplevels_.size() - 1;
        liveToplevels_[n[0]] = index;
        liveXdgSurfaces_[id] = index;
        surfaceToplevel_[xdgSurfaceOf_[id]] = index;
    } else if (interface == "xdg_toplevel") {
        Toplevel* t = toplevel(id);
        if (!t) return;
        if (name == "set_app_id") {
            const auto q = args.find('"');
            t->appId = args.substr(q + 1, args.rfind('"') - q - 1);
        } else if (name == "configure") {
            const auto n = numbers();
            if (n.size() >= 2) pendingConfigure_[id] = {n[0], n[1]};
        } else if (name == "destroy") {
            t->destroyed = true;
            liveToplevels_.erase(id);
        } else if (name.rfind("set_", 0) == 0 || name.rfind("unset_", 0) == 0) {
            if (name != "set_title" && name != "set_parent" && name != "set_min_size" &&
                name != "set_max_size")
                t->requests.push_back(name);
        }
    } else if (interface == "xdg_surface" && name == "configure") {
        // The end of a configure sequence: the toplevel's size comes before it.
        const auto it = liveXdgSurfaces_.find(id);
        const auto n = numbers();
        if (it == liveXdgSurfaces_.end() || n.empty()) return;
        for (const auto& [toplevelId, index] : liveToplevels_)
            if (index == it->second) {
                toplevels_[index].configures.push_back(
                    {pendingConfigure_[toplevelId], static_cast<unsigned>(n[0])});
                pendingConfigure_.erase(toplevelId);
            }
    } else if (interface == "xdg_surface" && name == "ack_configure") {
        const auto n = numbers();
        if (!n.empty()) acked_[xdgSurfaceOf_[id]] = static_cast<unsigned>(n[0]);
    } else if (interface == "xdg_surface" && name == "set_window_geometry") {
        const auto n = numbers();
        if (n.size() >= 4) pendingGeometry_[xdgSurfaceOf_[id]] = {n[2], n[3]};
    } else if (interface == "xdg_surface" && name == "destroy") {
        liveXdgSurfaces_.erase(id);
    } else if (interface == "wl_surface") {
        const auto it = surfaceToplevel_.find(id);
        if (name == "destroy") {
            if (it != surfaceToplevel_.end()) surfaceToplevel_.erase(it);
            pendingGeometry_.erase(id);
            return;
        }
        if (it == surfaceToplevel_.end()) return;
        Toplevel& t = toplevels_[it->second];
        if (name == "commit") {
            if (const auto g = pendingGeometry_.find(id); g != pendingGeometry_.end()) {
                if (t.committed.empty() || !(t.committed.back() == g->second))
                    t.committed.push_back(g->second);
                pendingGeometry_.erase(g);
            }
            if (const auto a = acked_.find(id); a != acked_.end()) {
                t.answered = a->second;
                acked_.erase(a);
            }
        } else if (name == "enter" || name == "leave") {
            const auto n = numbers();
            if (n.empty()) return;
            std::erase(t.outputs, n[0]);
            if (name == "enter") t.outputs.push_back(n[0]);
        }
    } else if (interface == "wl_output" && name == "mode") {
        const auto n = numbers(); // flags, width, height, refresh
        if (n.size() >= 3 && (n[0] & 1)) outputs_[id] = {n[1], n[2]};
    } else if (interface == "wl_output" && name == "scale") {
        const auto n = numbers();
        if (!n.empty() && n[0] > 0) outputScales_[id] = n[0];
    } else if (interface == "zxdg_output_manager_v1" && name == "get_xdg_output") {
        // The interface's own name has a digit.
        static const std::regex ids{R"(zxdg_output_v1@(\d+), wl_output@(\d+))"};
        if (std::smatch i; std::regex_search(args, i, ids))
            xdgOutputOf_[std::stoi(i[1])] = std::stoi(i[2]);
    } else if (interface == "zxdg_output_v1" && name == "logical_size") {
        const auto n = numbers();
        if (const auto o = xdgOutputOf_.find(id); o != xdgOutputOf_.end() && n.size() >= 2)
            logicalSizes_[o->second] = {n[0], n[1]};
    }
}

std::map<int, OutputSize> ProtocolDump::outputSizes() const {
    std::map<int, OutputSize> out;
    for (const auto& [id, mode] : outputs_) {
        const auto s = outputScales_.find(id);
        const int scale = s == outputScales_.end() ? 1 : s->second;
        // mutter's physical layout gives the mode as the logical size, whatever the scale.
        const auto l = logicalSizes_.find(id);
        if (l != logicalSizes_.end() &&
            !(scale > 1 && l->second.width == mode.width && l->second.height == mode.height))
            out[id] = l->second;
        else
            out[id] = {mode.width / scale, mode.height / scale};
    }
    return out;
}
