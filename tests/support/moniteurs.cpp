#include "tests/support/moniteurs.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// What xrandr prints for those arguments, empty when it did not run.
std::string xrandrSays(const char* arguments) {
    const std::string command = std::string("xrandr ") + arguments;
    FILE* q = ::popen(command.c_str(), "r");
    if (!q) return {};
    std::string out;
    char line[512];
    while (std::fgets(line, sizeof line, q))
        out += line;
    ::pclose(q);
    return out;
}

std::string modeName(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

// The lines of xrandr's output.
std::vector<std::string> lines(const std::string& said) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < said.size();) {
        const std::size_t end = said.find('\n', at);
        out.push_back(said.substr(at, end == std::string::npos ? end : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

// The first word of a line, after the marks xrandr puts before it: "   1366x768  60.00*" for a
// mode, " 1: +*A 1920/508x1080/286+0+0  screen" for a monitor.
std::string nameOn(const std::string& line) {
    std::size_t first = line.find(": ");
    first = line.find_first_not_of(" +*", first == std::string::npos ? 0 : first + 2);
    if (first == std::string::npos) return {};
    return line.substr(first, line.find(' ', first) - first);
}

bool listed(const std::string& said, const std::string& name) {
    for (const auto& line : lines(said))
        if (nameOn(line) == name) return true;
    return false;
}

} // namespace

std::string randrOutput(std::string& why) {
    for (const auto& line : lines(xrandrSays("-q")))
        if (line.find(" connected") != std::string::npos) return line.substr(0, line.find(' '));
    why = "xrandr -q names no connected output (is x11-xserver-utils installed?)";
    return {};
}

bool addMode(const std::string& output, int width, int height) {
    const std::string name = modeName(width, height);
    if (listed(xrandrSays("-q"), name)) return true;
    // Timings of no matter on Xvfb, which shows none: blanking of a usual size, 60 Hz.
    const int hTotal = width + 160, vTotal = height + 30;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.2f", hTotal * vTotal * 60 / 1e6);
    const std::vector<std::string> line = {name,
                                           clock,
                                           std::to_string(width),
                                           std::to_string(width + 48),
                                           std::to_string(width + 112),
                                           std::to_string(hTotal),
                                           std::to_string(height),
                                           std::to_string(height + 3),
                                           std::to_string(height + 8),
                                           std::to_string(vTotal)};
    std::vector<const char*> argv = {"xrandr", "--newmode"};
    for (const auto& word : line)
        argv.push_back(word.c_str());
    return runTool(argv) && runTool({"xrandr", "--addmode", output.c_str(), name.c_str()});
}

bool switchMode(const std::string& output, int width, int height) {
    const std::string name = modeName(width, height);
    return runTool({"xrandr", "--output", output.c_str(), "--mode", name.c_str()});
}

bool deleteMonitor(const std::string& name) {
    if (name.empty() || !listed(xrandrSays("--listmonitors"), name)) return true;
    return runTool({"xrandr", "--delmonitor", name.c_str()});
}

bool setMonitor(const std::string& name, const Rect& r, const std::string& output, bool primary) {
    // The X server refuses a monitor whose name is taken: the old one goes first. A name that
    // starts with * asks for the primary monitor.
    if (!deleteMonitor(name)) return false;
    // Millimetres at 96 dots an inch.
    auto mm = [](int px) { return std::to_string(px * 254 / 960); };
    const std::string geometry = std::to_string(r.width) + "/" + mm(r.width) + "x" +
                                 std::to_string(r.height) + "/" + mm(r.height) + "+" +
                                 std::to_string(r.x) + "+" + std::to_string(r.y);
    const std::string named = (primary ? "*" : "") + name;
    return runTool({"xrandr", "--setmonitor", named.c_str(), geometry.c_str(),
                    output.empty() ? "none" : output.c_str()});
}
