#include "tools/watchdog.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define WATCHDOG_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WATCHDOG_SANITIZED 1
#endif
#endif
#ifdef WATCHDOG_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

std::atomic<Watchdog::LastWords> activeLastWords{nullptr};

#ifndef WATCHDOG_SANITIZED
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

extern "C" void onCrashSignal(int sig) {
    Watchdog::onDeath();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

} // namespace

double Watchdog::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Watchdog::say(const std::string& s) {
    for (size_t done = 0; done < s.size();) {
        const ssize_t n = ::write(2, s.data() + done, s.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void Watchdog::onDeath() {
    if (const LastWords words = activeLastWords.load()) words("the process died");
}

Watchdog::Watchdog(LastWords lastWords, const std::atomic<double>& startedAt, double limit) {
    activeLastWords = lastWords;
#ifdef WATCHDOG_SANITIZED
    __sanitizer_set_death_callback(onDeath);
#else
    for (int sig : kCrashSignals)
        std::signal(sig, onCrashSignal);
#endif
    thread_ = std::thread([this, lastWords, &startedAt, limit] {
        std::unique_lock lock(m_);
        while (!stop_) {
            cv_.wait_for(lock, std::chrono::milliseconds(50));
            const double t = startedAt.load();
            if (t >= 0 && now() - t > limit) {
                lastWords("an event never returned");
                std::_Exit(3);
            }
        }
    });
}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(m_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_.join();
#ifndef WATCHDOG_SANITIZED
    for (int sig : kCrashSignals)
        std::signal(sig, SIG_DFL);
#endif
    activeLastWords = nullptr;
}
