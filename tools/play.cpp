// play PROGRAM [--seed N] < script: runs a program headless from a script.
#include <QApplication>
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
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            try {
                seed = std::stoull(argv[++i]);
            } catch (...) {
                std::cerr << "play: bad seed\n";
                return 2;
            }
        } else {
            std::cerr << "play: unknown argument " << a << "\n";
            return 2;
        }
    }
    int qargc = 1;
    QApplication qapp(qargc, argv);
    auto program = makeProgram(name);
    if (!program) {
        std::cerr << "play: unknown program " << name << "\n";
        return 2;
    }
    Player player(std::move(program), seed);
    auto flush = [&] {
        std::cout << player.output << std::flush;
        player.output.clear();
    };
    for (std::string line; !player.app().ended() && std::getline(std::cin, line);) {
        std::string err;
        if (!player.run(line, err)) {
            flush();
            std::cerr << "play: " << line << ": " << err << "\n";
            return 2;
        }
        flush();
    }
    if (player.app().ended()) std::cout << "{\"ended\":true}\n";
    return 0;
}
