#include "tools/monkey.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "drawing/random.h"
#include "tools/player.h"
#include "tools/watchdog.h"

namespace {

// What a dying process says: a crash or an endless event leaves no room for shrinking,
// but the monkey draws the same first k events for any count, so "monkey k" replays it.
struct Watch {
    std::string program;
    std::uint64_t seed = 0;
    const std::vector<std::string>* lines = nullptr;
    std::atomic<double> startedAt{-1};
};
Watch watch;

void sayLastWords(const char* what) {
    const auto* lines = watch.lines;
    if (!lines) return;
    const size_t n = lines->size();
    std::string s = std::string("\nrandom play: ") + what + " during event " + std::to_string(n) +
                    " of " + watch.program + " with --seed " + std::to_string(watch.seed) +
                    "\nreplay: echo 'monkey " + std::to_string(n) + "' | play " + watch.program +
                    " --seed " + std::to_string(watch.seed) + "\nlast events:\n";
    for (size_t i = n > 30 ? n - 30 : 0; i < n; ++i)
        s += "  " + (*lines)[i] + "\n";
    Watchdog::say(s);
}

// The watch of one run; the lines it names live no longer than the run.
Watchdog watchRun(const std::string& program, std::uint64_t seed, double eventSeconds) {
    watch.program = program;
    watch.seed = seed;
    watch.lines = nullptr;
    return Watchdog(sayLastWords, watch.startedAt, 3 * eventSeconds);
}

// Printed texts are recorded until painted over or printed again alike. Random play finds
// a few dozen on most screens and up to 116 on the fullest; records that pile up at every
// key pass 300 within a long run.
constexpr std::size_t kMaxTextRuns = 300;

std::string invariantFault(Player& p) {
    App& app = p.app();
    if (app.ended()) return {};
    Form* f = app.active();
    if (!f) return "invariant: no active screen";
    const auto loaded = app.loaded();
    if (!f->isLoaded() || std::find(loaded.begin(), loaded.end(), f) == loaded.end())
        return "invariant: the active screen " + toUtf8(f->name()) + " is not loaded";
    for (const Form* g : loaded)
        if (const auto n = g->textRuns().size(); n > kMaxTextRuns)
            return "invariant: " + toUtf8(g->name()) + " holds " + std::to_string(n) +
                   " printed texts, more than " + std::to_string(kMaxTextRuns);
    // The rules of the program and of the active screen, which they state themselves.
    if (const auto faults = app.fautes(); !faults.empty()) return "invariant: " + faults.front();
    return {};
}

// After the close box of the screen in front: the program runs on, with the screen its
// record names in front, or has ended where the record says so.
std::string closeFault(Player& p, const std::string& closed) {
    const auto rule = p.closes.find(closed);
    if (rule == p.closes.end()) return {};
    const std::string what = "close box: " + closed + ": ";
    const bool ends = rule->second == kCloseEnds;
    if (p.app().ended()) return ends ? std::string() : what + "the program ended";
    const Form* f = p.app().active();
    const std::string front = f ? toUtf8(f->name()) : std::string("no screen");
    if (ends) return what + front + " in front, the program not ended";
    if (front != rule->second) return what + front + " in front, not " + rule->second;
    return {};
}

// One event with its checks: the program is restarted first when it has ended.
std::string step(Player& p, const std::string& line, double eventSeconds) {
    const double t0 = Watchdog::now();
    watch.startedAt = t0;
    if (p.app().ended()) p.restart();
    const Form* front = p.app().active();
    const bool closesFront = front && line == "close " + toUtf8(front->name());
    std::string error;
    bool ok = false;
    try {
        ok = p.run(line, error);
    } catch (const std::exception& e) {
        watch.startedAt = -1;
        return std::string("exception: ") + e.what();
    } catch (...) {
        watch.startedAt = -1;
        return "exception: not a std::exception";
    }
    const double took = Watchdog::now() - t0;
    watch.startedAt = -1;
    if (!ok) return "rejected line: " + error;
    if (took > eventSeconds)
        return "slow: one event took " + std::to_string(took) + " s, more than " +
               std::to_string(eventSeconds) + " s";
    if (closesFront)
        if (auto fault = closeFault(p, line.substr(6)); !fault.empty()) return fault;
    return invariantFault(p);
}

// The kind of a fault, to keep shrinking on the same one: its text up to a second colon.
std::string kindOf(const std::string& fault) {
    const auto first = fault.find(':');
    return fault.substr(0, first == std::string::npos ? first : fault.find(':', first + 1));
}

std::string formatNumber(double x) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    return buf;
}

class Monkey {
  public:
    explicit Monkey(std::uint64_t seed) : r_(seed ^ 0x6D6F6E6B6579ULL) {}

    std::string next(Player& p) {
        if (!pending_.empty()) {
            std::string s = pending_.front();
            pending_.pop_front();
            return s;
        }
        Form* f = p.app().active();
        std::vector<const Control*> shown, buttons;
        if (f)
            for (const auto& c : f->controls())
                if (c->kind() != ControlKind::Timer && c->visible && c->enabled) {
                    shown.push_back(c.get());
                    if (c->kind() == ControlKind::Button) buttons.push_back(c.get());
                }
        // Now and then, most often on coming to a screen, a run of right answers long enough
        // to finish a level: the go-on key after each, a button of a menu chosen at random,
        // half the other events random ones.
        const std::string screen = f ? toUtf8(f->name()) : std::string();
        const bool arrived = screen != lastScreen_;
        lastScreen_ = screen;
        if (sage_ > 0) {
            --sage_;
            if (f)
                if (auto lines = f->lignesReponseJuste(); !lines.empty()) return play(lines);
            if (r_.next() < 0.5)
                return buttons.empty() ? "key Right"
                                       : "click " + nameOf(*buttons[pick(buttons.size())]);
        } else if (r_.next() < (arrived ? 0.1 : 0.002)) {
            sage_ = 30 + static_cast<int>(pick(100));
        }
        const double u = r_.next();
        if (u < 0.62) return "key " + key();
        if (u < 0.65) {
            if (f)
                if (auto lines = f->lignesReponseJuste(); !lines.empty()) return play(lines);
            return "key " + key();
        }
        if (u < 0.79 && !shown.empty()) return "click " + nameOf(*shown[pick(shown.size())]);
        // Anywhere on the screen, hidden controls included: the program's hit test decides.
        if (u < 0.81 && f) {
            const double w =
                f->windowWidth > 0 ? f->windowWidth : p.app().surfaceWidthPx() / kPixelsPerPoint;
            const double h =
                f->windowHeight > 0 ? f->windowHeight : p.app().surfaceHeightPx() / kPixelsPerPoint;
            return "clickat " + formatNumber(r_.next() * w) + " " + formatNumber(r_.next() * h);
        }
        // The close box, rarely: of the screen in front two times in three, else of any
        // loaded screen.
        if (u < 0.813 && f) {
            if (r_.next() < 2.0 / 3) return "close " + screen;
            const auto loaded = p.app().loaded();
            return "close " + toUtf8(loaded[pick(loaded.size())]->name());
        }
        if (u < 0.91) {
            const double v = r_.next();
            if (v < 0.4 || !f || f->controls().empty())
                return "move " + formatNumber(r_.next() * 1100 - 40) + " " +
                       formatNumber(r_.next() * 640 - 40);
            const Control& c = *f->controls()[pick(f->controls().size())];
            return std::string(v < 0.7 ? "down " : "up ") + nameOf(c) + " " +
                   formatNumber(r_.next() * (c.width + 20) - 10) + " " +
                   formatNumber(r_.next() * (c.height + 20) - 10);
        }
        // From a hundredth of a second to a whole day, evenly over the orders of magnitude.
        return "wait " + formatNumber(std::pow(10.0, -2 + r_.next() * (2 + std::log10(86400.0))));
    }

  private:
    size_t pick(size_t n) { return std::min(n - 1, static_cast<size_t>(r_.next() * n)); }

    static std::string nameOf(const Control& c) {
        return toUtf8(c.name()) + (c.index() >= 0 ? "(" + std::to_string(c.index()) + ")" : "");
    }

    std::string key() {
        static const char* const often[] = {"0", "1", "2", "3", "4", "5", "6",         "7",
                                            "8", "9", "x", "*", "+", "-", "(",         ")",
                                            "²", "=", ",", ".", "0", "1", "Backspace", "Enter"};
        static const char* const moves[] = {"Left",  "Right", "Up",    "Down",
                                            "Space", "Tab",   "Delete"};
        static const char* const accented[] = {"é", "è", "à", "ç", "ù", "ê", "ô", "î", "É", "µ"};
        const double u = r_.next();
        if (u < 0.68) return often[pick(std::size(often))];
        if (u < 0.78) return moves[pick(std::size(moves))];
        if (u < 0.83) return std::string(1, static_cast<char>('a' + pick(26)));
        if (u < 0.87) {
            static const char* const mods[] = {"Ctrl+", "Shift+", "Keypad+"};
            const double v = r_.next();
            if (v < 0.3) return "Ctrl+Enter";
            const std::string mod = mods[pick(std::size(mods))];
            if (mod == "Keypad+" || v < 0.5) return mod + std::to_string(pick(10));
            return mod + static_cast<char>('a' + pick(26));
        }
        if (u < 0.90) return accented[pick(std::size(accented))];
        if (u < 0.98) {
            // Any printable character of the first two Unicode blocks, blank aside.
            const char32_t c = r_.next() < 0.7 ? U'!' + pick(94) : U'\u00A1' + pick(95);
            return toUtf8(Text(1, c));
        }
        return "Esc";
    }

    // The first line now, the others next.
    std::string play(const std::vector<std::string>& lines) {
        pending_.insert(pending_.end(), lines.begin() + 1, lines.end());
        return lines.front();
    }

    Random r_;
    std::deque<std::string> pending_;
    int sage_ = 0; // events left in a run of right answers
    std::string lastScreen_;
};

// A fresh start of the program of `like`, with its first seed.
std::string replayFrom(const Player& like, const std::vector<std::string>& prefix,
                       const std::vector<std::string>& events, double eventSeconds) {
    Player p(like.programName(), like.maker(), like.seed());
    p.closes = like.closes;
    std::vector<std::string> done;
    watch.lines = &done;
    for (const auto* list : {&prefix, &events})
        for (const auto& line : *list) {
            done.push_back(line);
            if (auto fault = step(p, line, eventSeconds); !fault.empty()) return fault;
        }
    return {};
}

// Drops runs of events, longest first, while the same kind of fault still shows.
std::vector<std::string> shrink(const Player& like, const std::vector<std::string>& prefix,
                                std::vector<std::string> events, const std::string& fault,
                                const RandomPlayOptions& options) {
    const double deadline = Watchdog::now() + options.shrinkSeconds;
    const std::string kind = kindOf(fault);
    auto fails = [&](const std::vector<std::string>& candidate) {
        return kindOf(replayFrom(like, prefix, candidate, options.eventSeconds)) == kind;
    };
    for (size_t chunk = std::max<size_t>(1, events.size() / 2); Watchdog::now() < deadline;
         chunk /= 2) {
        for (size_t i = 0; i < events.size() && Watchdog::now() < deadline;) {
            std::vector<std::string> candidate(events.begin(), events.begin() + i);
            candidate.insert(candidate.end(), events.begin() + std::min(events.size(), i + chunk),
                             events.end());
            if (fails(candidate))
                events = std::move(candidate);
            else
                i += chunk;
        }
        if (chunk == 1) break;
    }
    return events;
}

} // namespace

RandomPlayOptions RandomPlayOptions::fromEnvironment(long long events) {
    RandomPlayOptions o;
    o.events = events;
    auto read = [](const char* name, double& out) {
        if (const char* v = std::getenv(name)) {
            char* end = nullptr;
            const double x = std::strtod(v, &end);
            if (end != v && *end == 0 && std::isfinite(x) && x > 0) out = x;
        }
    };
    read("RANDOM_PLAY_EVENT_SECONDS", o.eventSeconds);
    read("RANDOM_PLAY_SHRINK_SECONDS", o.shrinkSeconds);
    return o;
}

RandomPlayReport randomPlay(Player& player, const RandomPlayOptions& options) {
    RandomPlayReport report;
    report.prefix = player.history();
    const std::uint64_t seed = player.seed();
    const std::string program = player.programName();
    const Watchdog dog = watchRun(program, seed, options.eventSeconds);
    std::vector<std::string> events;
    watch.lines = &events;
    Monkey monkey(seed);
    for (long long i = 0; i < options.events; ++i) {
        if (player.app().ended()) player.restart(); // before the draw, which reads the screen
        if (Form* f = player.app().active()) report.screens.insert(toUtf8(f->name()));
        events.push_back(monkey.next(player));
        std::string fault = step(player, events.back(), options.eventSeconds);
        if (Form* f = player.app().ended() ? nullptr : player.app().active())
            report.screens.insert(toUtf8(f->name()));
        if (!fault.empty()) {
            report.sent = i + 1;
            report.fault = fault;
            report.events = shrink(player, report.prefix, std::move(events), fault, options);
            return report;
        }
    }
    report.sent = options.events;
    report.events = std::move(events);
    return report;
}

std::string replayEvents(const std::string& program, std::uint64_t seed,
                         const std::vector<std::string>& lines, double eventSeconds) {
    return replayEvents(Player(program, seed), lines, eventSeconds);
}

std::string replayEvents(const Player& like, const std::vector<std::string>& lines,
                         double eventSeconds) {
    const Watchdog dog = watchRun(like.programName(), like.seed(), eventSeconds);
    return replayFrom(like, {}, lines, eventSeconds);
}

std::string describeFailure(const Player& player, const RandomPlayReport& report) {
    std::string s = "random play of " + player.programName() + " with --seed " +
                    std::to_string(player.seed()) + " failed at event " +
                    std::to_string(report.sent) + ": " + report.fault + "\n";
    if (!report.prefix.empty())
        s += "after the " + std::to_string(report.prefix.size()) + " lines before monkey, ";
    s += "the shortest list found (" + std::to_string(report.events.size()) +
         " events; the program restarts whenever it ends):\n";
    for (const auto& line : report.events)
        s += "  " + line + "\n";
    return s;
}
