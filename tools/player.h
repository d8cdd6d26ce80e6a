// Drives a program headless from script lines and dumps its state: the player tool and the
// screen tests use it alike.
#pragma once

#include <QJsonObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "drawing/app.h"

class Player {
  public:
    // A QApplication must exist. The clock is a fake one; seed feeds the random source.
    Player(std::unique_ptr<Program> program, std::uint64_t seed);
    // A program the player knows by name, or one made by `make`: such a player can restart
    // its program.
    Player(const std::string& programName, std::uint64_t seed);
    using Maker = std::function<std::unique_ptr<Program>()>;
    Player(const std::string& programName, Maker make, std::uint64_t seed);
    ~Player();

    // Carries out one script line. Returns false with `error` set when it cannot.
    bool run(const std::string& line, std::string& error);
    // Runs several lines; throws std::runtime_error on the first that fails.
    void script(const std::string& lines);

    // Starts the program again from its startup screen, with the next seed of the series
    // (seed + 1, seed + 2 ...), so that restarts replay alike.
    void restart();

    QJsonObject dump() const;
    // Writes the active screen as a PNG; on failure says why in `why` when given.
    bool png(const QString& file, std::string* why = nullptr) const;

    App& app() { return *app_; }
    Program& program() { return *program_; }
    FakeClock& clock() { return *clock_; }
    const std::string& programName() const { return programName_; }
    const Maker& maker() const { return make_; }
    std::uint64_t seed() const { return seed_; }
    int restarts() const { return restarts_; }
    // Lines carried out since the player was made, restarts included.
    const std::vector<std::string>& history() const { return history_; }
    // Output of dump lines.
    std::string output;
    // What a pupil would not notice but a script writer should (stderr of the player).
    std::string notices;
    // Set when the last failed line was random play that found a fault, not a bad line.
    bool faultFound = false;
    // The screens whose close box, when they are in front, leaves the program running with
    // the named screen in front, or ends it where the name is kCloseEnds; random play checks
    // it. A player made by name takes its program's record.
    std::map<std::string, std::string> closes;

  private:
    void start(std::unique_ptr<Program> program, std::uint64_t seed);
    bool pressKey(const std::string& name);

    std::string programName_;
    Maker make_;
    std::uint64_t seed_;
    int restarts_ = 0;
    std::unique_ptr<Program> program_;
    FakeClock* clock_ = nullptr;
    std::unique_ptr<App> app_;
    std::vector<std::string> history_;
};

// In place of a screen's name in `closes`: the close box ends the program.
inline constexpr const char* kCloseEnds = "END";

// The programs the player knows, by their lower-case name.
std::unique_ptr<Program> makeProgram(const std::string& name);
// The CLOSES of a program's record: each screen with a close box, and the screen in front
// once that box closed it in front, or kCloseEnds (empty for a program the player does not
// know).
std::map<std::string, std::string> programCloses(const std::string& name);

// A piece of a script line fit for a message: cut to `max` bytes, bytes that are not
// printable shown as \xNN.
std::string shownText(const std::string& s, std::size_t max = 60);
