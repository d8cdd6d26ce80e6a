// The random-play list the build makes from the programs' records: one line per program,
// its seeds, then ":" and the screens its runs must all show.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct Plan {
    std::string program;
    std::vector<std::uint64_t> seeds;
    std::vector<std::string> screens;
};

inline void PrintTo(const Plan& p, std::ostream* os) {
    *os << p.program;
}

inline std::vector<Plan> readPlans(const char* path) {
    std::vector<Plan> plans;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        Plan p;
        words >> p.program;
        for (std::string w; words >> w && w != ":";)
            p.seeds.push_back(std::stoull(w));
        for (std::string w; words >> w;)
            p.screens.push_back(w);
        plans.push_back(p);
    }
    return plans;
}

// Seeds separated by spaces, each a whole number from 0 to 2^64 - 1; none for any other text.
inline std::optional<std::vector<std::uint64_t>> parseSeeds(const std::string& text) {
    std::vector<std::uint64_t> seeds;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        std::uint64_t seed = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), seed);
        if (ec != std::errc() || end != w.data() + w.size()) return std::nullopt;
        seeds.push_back(seed);
    }
    if (seeds.empty()) return std::nullopt;
    return seeds;
}

// The plans of random play: RANDOM_PLAY_SEEDS, when set, replaces the seeds of every program.
inline std::vector<Plan> readPlansToPlay(const char* path) {
    std::vector<Plan> plans = readPlans(path);
    const char* v = std::getenv("RANDOM_PLAY_SEEDS");
    if (!v) return plans;
    const auto seeds = parseSeeds(v);
    if (!seeds) {
        // Played with the recorded seeds instead, a typo would pass unseen.
        std::cerr << "RANDOM_PLAY_SEEDS=\"" << v
                  << "\": give whole numbers from 0 to 2^64 - 1 separated by spaces\n";
        std::exit(2);
    }
    for (Plan& p : plans)
        p.seeds = *seeds;
    return plans;
}
