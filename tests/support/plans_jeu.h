// The random-play list the build makes from the programs' records: one line per program,
// its seeds, then ":" and the screens its runs must all show.
#pragma once

#include <cstdint>
#include <fstream>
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
