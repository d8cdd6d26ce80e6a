#include "clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

SystemClock::SystemClock() = default;

double SystemClock::secondsSinceMidnight() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    double frac = duration<double>(now.time_since_epoch()).count();
    frac -= std::floor(frac);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

double SystemClock::monotonic() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::idle(double remaining) {
    // The time spent painting counts towards the wait.
    const double start = monotonic();
    if (onIdle) onIdle();
    remaining -= monotonic() - start;
    double step = remaining < 0.005 ? remaining : 0.005;
    if (step > 0) std::this_thread::sleep_for(std::chrono::duration<double>(step));
}

double FakeClock::secondsSinceMidnight() {
    return std::fmod(start_ + now_, 86400.0);
}

void FakeClock::idle(double remaining) {
    if (onIdle) onIdle();
    // At least the next representable time: a remainder below the clock's precision would
    // leave it where it is and the wait would never end.
    if (remaining > 0) now_ = std::max(now_ + remaining, std::nextafter(now_, HUGE_VAL));
}
