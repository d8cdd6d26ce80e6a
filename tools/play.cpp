// play PROGRAM [--seed N] < script: runs a program headless from a script.
// Exit status: 0 done, 1 random play found a fault, 2 a bad command line or script line.
#include <QApplication>
#include <charconv>
#include <iostream>

#include "tools/player.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::cerr << "usage: play PROGRAM [--seed N] < script\n";
        return 2;
    }
    std::string name = argv[1];
    std::uint64_t seed = 1;
    bool seeded = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seed" && seeded) {
            std::cerr << "play: --seed given twice\n";
            return 2;
        }
        if (a == "--seed" && i + 1 < argc) {
            seeded = true;
            const std::string s = argv[++i];
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed);
            if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
                std::cerr << "play: bad seed " << shownText(s) << ": a whole number from 0 to "
                          << UINT64_MAX << "\n";
                return 2;
            }
        } else {
            std::cerr << "play: unknown argument " << shownText(a) << "\n";
            return 2;
        }
    }
    int qargc = 1;
    QApplication qapp(qargc, argv);
    if (!makeProgram(name)) {
        std::cerr << "play: unknown program " << shownText(name) << "\n";
        return 2;
    }
    Player player(name, seed);
    auto flush = [&] {
        std::cout << player.output << std::flush;
        std::cerr << player.notices << std::flush;
        player.output.clear();
        player.notices.clear();
    };
    long long number = 0;
    for (std::string line; !player.app().ended() && std::getline(std::cin, line);) {
        ++number;
        std::string err;
        if (!player.run(line, err)) {
            flush();
            // The message names what was wrong; the line itself is cut, it may be huge.
            std::cerr << "play: line " << number << ": " << shownText(line) << "\n  " << err
                      << "\n";
            return player.faultFound ? 1 : 2;
        }
        flush();
    }
    if (player.app().ended()) {
        std::cout << "{\"ended\":true}\n";
        // Lines after the end reach no program: say so rather than drop them unseen.
        long long after = 0, first = 0;
        for (std::string line; std::getline(std::cin, line);) {
            ++number;
            const auto start = line.find_first_not_of(" \t\r");
            if (start == std::string::npos || line[start] == '#') continue;
            if (after++ == 0) first = number;
        }
        if (after > 0)
            std::cerr << "play: the program ended before line " << first << "; " << after
                      << " line(s) after it were not run\n";
    }
    return 0;
}
