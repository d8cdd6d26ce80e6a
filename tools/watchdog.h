// A process that crashes or hangs in the middle of an event tells what it was doing: the
// user's last words go to stderr, then a crash goes on as before and a hang ends with code 3.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
  public:
    // Says what happened: "the process died" or "an event never returned", from a crash
    // hook or from the watchdog's thread.
    using LastWords = void (*)(const char* what);

    // Watches `startedAt` (a now() time while an event runs, negative between events) and
    // stops the process once an event has run for `limit` seconds. One at a time.
    Watchdog(LastWords lastWords, const std::atomic<double>& startedAt, double limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    static double now();                   // seconds of a steady clock
    static void say(const std::string& s); // to stderr, without allocating
    static void onDeath();                 // the crash hooks' entry

  private:
    std::mutex m_;
    std::condition_variable cv_;
    bool stop_ = false;
    std::thread thread_;
};
