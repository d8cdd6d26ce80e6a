// Drives a program headless from script lines and dumps its state: the player tool and the
// screen tests use it alike.
#pragma once

#include <QJsonObject>
#include <memory>
#include <string>

#include "drawing/app.h"

class Player {
  public:
    // A QApplication must exist. The clock is a fake one; seed feeds the random source.
    Player(std::unique_ptr<Program> program, std::uint64_t seed);
    ~Player();

    // Carries out one script line. Returns false with `error` set when it cannot.
    bool run(const std::string& line, std::string& error);
    // Runs several lines; throws std::runtime_error on the first that fails.
    void script(const std::string& lines);

    QJsonObject dump() const;
    bool png(const QString& file) const;

    App& app() { return *app_; }
    Program& program() { return *program_; }
    FakeClock& clock() { return *clock_; }
    // Output of dump lines.
    std::string output;

  private:
    std::unique_ptr<Program> program_;
    FakeClock* clock_;
    std::unique_ptr<App> app_;
};

// The programs the player knows, by their lower-case name.
std::unique_ptr<Program> makeProgram(const std::string& name);
