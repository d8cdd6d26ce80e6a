// Clocks: seconds since midnight for the variables that store the time, a monotonic clock
// for waits and timers. Tests use the fake one and advance it themselves.
#pragma once

#include <functional>

class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since midnight, with fractions.
    virtual double secondsSinceMidnight() = 0;
    // Seconds on a clock that never goes back.
    virtual double monotonic() = 0;
    // Called by a wait that still has `remaining` seconds to go.
    virtual void idle(double remaining) = 0;
};

class SystemClock : public Clock {
  public:
    SystemClock();
    double secondsSinceMidnight() override;
    double monotonic() override;
    void idle(double remaining) override;
    // Repaints while a wait polls the clock.
    std::function<void()> onIdle;
};

class FakeClock : public Clock {
  public:
    explicit FakeClock(double startSecondsSinceMidnight = 36000.0)
        : start_(startSecondsSinceMidnight) {}
    double secondsSinceMidnight() override;
    double monotonic() override { return now_; }
    // A wait on the fake clock lets its time pass at once.
    void idle(double remaining) override;
    void advance(double seconds) { now_ += seconds; }
    // Called by idle() before time moves on; tests use it to press keys during a wait.
    std::function<void()> onIdle;

  private:
    double start_;
    double now_ = 0;
};
