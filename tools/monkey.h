// Random play: random events sent to a program, restarted whenever it ends, with the rules
// that must hold after every event checked, and a failing run cut down to a short replay.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class Player;

struct RandomPlayOptions {
    long long events = 0;
    // Real time one event may take; beyond three times as much the process is stopped.
    double eventSeconds = 5;
    // Real time spent cutting down a failing list.
    double shrinkSeconds = 60;
    // RANDOM_PLAY_EVENT_SECONDS and RANDOM_PLAY_SHRINK_SECONDS override the defaults.
    static RandomPlayOptions fromEnvironment(long long events);
};

struct RandomPlayReport {
    std::string fault;               // empty: every rule held
    std::vector<std::string> prefix; // lines run before random play began
    std::vector<std::string> events; // the shortest failing list found; all events otherwise
    long long sent = 0;              // events sent before the fault (all of them without one)
    std::set<std::string> screens;   // screens that were active before or after some event
};

// Sends options.events random events to the player's program, drawn from the player's seed.
// The first k events of a run are the same whatever the count asked.
RandomPlayReport randomPlay(Player& player, const RandomPlayOptions& options);

// Plays lines from a fresh start of the program, restarting it when it ends, with the
// checks of random play; returns the first fault, or an empty text.
std::string replayEvents(const std::string& program, std::uint64_t seed,
                         const std::vector<std::string>& lines, double eventSeconds = 5);
std::string replayEvents(const Player& like, const std::vector<std::string>& lines,
                         double eventSeconds = 5);

// The seed and the shortest list, as printed for a failure.
std::string describeFailure(const Player& player, const RandomPlayReport& report);
