// Times a screen change as a pupil sees it: from a key sent to the X server (XTEST) to the
// new screen on the display, read back from the root window, where a compositor's output is.
// Also the small jobs of bench/screen_changes.py around it: who owns a selection, waiting for a
// still display, typing keys and saving the display.
//
//   key_to_pixels owner SELECTION          prints the owner's id; fails when none
//   key_to_pixels settle [QUIET_MS] [LIMIT_MS] [changed]
//   key_to_pixels keys KEY...              a key is a character or space, Return, Escape, ...
//   key_to_pixels change KEY [EVERY_MS] [QUIET_MS] [LIMIT_MS]
//   key_to_pixels grab FILE.ppm
//
// The display is sampled on 48 rows spread over its height, every other pixel, at each poll;
// with KEY_TO_PIXELS_FILM=DIR, `change` saves each state the samples went through there.
// `change` prints when the first sampled pixels changed and when the display came to its final
// state (at least 99.5 % of the samples as at the end, and stayed so), in ms from the key, and
// the largest share of the samples that showed neither screen in between.
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/uio.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::uint32_t>;

constexpr int kRows = 48;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Display {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;

    bool open() {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            std::fprintf(stderr, "no X server at $DISPLAY\n");
            return false;
        }
        screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        return true;
    }
    ~Display() {
        if (c) xcb_disconnect(c);
    }

    xcb_atom_t atom(const char* name) {
        auto* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    }

    // The sampled rows, asked together: one round trip a poll.
    Samples sample() {
        const int w = screen->width_in_pixels, h = screen->height_in_pixels;
        std::vector<xcb_get_image_cookie_t> cookies;
        for (int i = 0; i < kRows; ++i)
            cookies.push_back(xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0,
                                            static_cast<int16_t>((2 * i + 1) * h / (2 * kRows)),
                                            static_cast<uint16_t>(w), 1, ~0u));
        const auto perRow = static_cast<std::size_t>((w + 1) / 2);
        Samples out;
        out.reserve(kRows * perRow);
        for (auto cookie : cookies) {
            xcb_get_image_reply_t* r = xcb_get_image_reply(c, cookie, nullptr);
            if (!r) {
                out.insert(out.end(), perRow, 0);
                continue;
            }
            const auto* px = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(r));
            const int n = xcb_get_image_data_length(r) / 4;
            for (int x = 0; x < n; x += 2)
                out.push_back(px[x] & 0xFFFFFF);
            std::free(r);
        }
        return out;
    }

    // A key by its keysym, through XTEST's FakeInput, which no header here declares.
    bool fake(std::uint8_t type, xcb_keycode_t code) {
        static xcb_extension_t xtest = {"XTEST", 0};
        if (!xcb_get_extension_data(c, &xtest)->present) {
            std::fprintf(stderr, "the X server has no XTEST\n");
            return false;
        }
        struct {
            std::uint8_t major, minor;
            std::uint16_t length;
            std::uint8_t type, detail;
            std::uint8_t pad0[2];
            std::uint32_t time, root;
            std::uint8_t pad1[8];
            std::int16_t rootX, rootY;
            std::uint8_t pad2[7];
            std::uint8_t device;
        } request{};
        static_assert(sizeof request == 36);
        request.type = type;
        request.detail = code;
        request.root = screen->root;
        iovec parts[4];
        parts[2] = {&request, sizeof request};
        parts[3] = {nullptr, 0};
        xcb_protocol_request_t how = {2, &xtest, 2 /* FakeInput */, 1};
        xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &how);
        return true;
    }

    xcb_keycode_t keycode(std::uint32_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(c);
        const int first = setup->min_keycode, count = setup->max_keycode - first + 1;
        auto* r = xcb_get_keyboard_mapping_reply(
            c, xcb_get_keyboard_mapping(c, static_cast<xcb_keycode_t>(first), count), nullptr);
        if (!r) return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        xcb_keycode_t code = 0;
        for (int k = 0; k < count && !code; ++k)
            if (syms[k * r->keysyms_per_keycode] == keysym)
                code = static_cast<xcb_keycode_t>(first + k);
        std::free(r);
        return code;
    }

    bool key(const std::string& name) {
        static const std::map<std::string, std::uint32_t> named = {
            {"space", 0x20},       {"Return", 0xff0d}, {"Escape", 0xff1b},
            {"BackSpace", 0xff08}, {"Right", 0xff53},  {"Tab", 0xff09},
        };
        std::uint32_t sym = 0;
        if (const auto it = named.find(name); it != named.end())
            sym = it->second;
        else if (name.size() == 1)
            sym = static_cast<unsigned char>(name[0]);
        const xcb_keycode_t code = sym ? keycode(sym) : 0;
        if (!code) {
            std::fprintf(stderr, "no key %s on the keyboard\n", name.c_str());
            return false;
        }
        if (!fake(XCB_KEY_PRESS, code) || !fake(XCB_KEY_RELEASE, code)) return false;
        xcb_flush(c);
        return true;
    }
};

double differing(const Samples& a, const Samples& b) {
    if (a.size() != b.size() || a.empty()) return 1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return static_cast<double>(n) / static_cast<double>(a.size());
}

void pause(Clock::time_point& next, int everyMs) {
    next += std::chrono::milliseconds(everyMs);
    const auto now = Clock::now();
    if (next > now)
        std::this_thread::sleep_until(next);
    else
        next = now;
}

// Waits for the display to stand still for quietMs; with `changed`, still and unlike what it
// showed when "ready" was printed (a program started after it has shown its screen).
int settle(Display& d, int quietMs, int limitMs, bool changed) {
    const auto t0 = Clock::now();
    const Samples initial = d.sample();
    if (changed) {
        std::printf("ready\n");
        std::fflush(stdout);
    }
    Samples last = initial;
    auto still = Clock::now();
    auto next = Clock::now();
    bool moved = !changed;
    while (msSince(t0) < limitMs) {
        pause(next, 20);
        Samples now = d.sample();
        if (now != last) {
            moved = moved || differing(now, initial) > 0.01;
            last = std::move(now);
            still = Clock::now();
        } else if (moved && differing(last, initial) > 0.01 && msSince(still) >= quietMs) {
            std::printf("still after %.0f ms\n", msSince(t0));
            return 0;
        }
    }
    std::printf(moved ? "still changing after %d ms\n" : "unchanged after %d ms\n", limitMs);
    return 1;
}

// One state of the display: the samples, from the poll that first showed them.
struct State {
    double ms;
    Samples samples;
};

// Each state's sampled rows, each drawn 4 pixels high, as FILM/NN-MS.ppm.
void film(const char* dir, const std::vector<State>& states, int width) {
    const int perRow = (width + 1) / 2;
    for (std::size_t i = 0; i < states.size(); ++i) {
        char name[512];
        std::snprintf(name, sizeof name, "%s/%02zu-%.0fms.ppm", dir, i, states[i].ms);
        std::FILE* out = std::fopen(name, "wb");
        if (!out) return;
        std::fprintf(out, "P6\n%d %d\n255\n", perRow, kRows * 4);
        for (int r = 0; r < kRows; ++r)
            for (int copy = 0; copy < 4; ++copy)
                for (int x = 0; x < perRow; ++x) {
                    const std::uint32_t p =
                        states[i].samples[static_cast<std::size_t>(r * perRow + x)];
                    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                                  static_cast<unsigned char>(p >> 8),
                                                  static_cast<unsigned char>(p)};
                    std::fwrite(rgb, 1, 3, out);
                }
        std::fclose(out);
    }
}

int change(Display& d, const std::string& key, int everyMs, int quietMs, int limitMs) {
    std::vector<State> states;
    states.push_back({0, d.sample()});
    const auto t0 = Clock::now();
    if (!d.key(key)) return 2;
    auto next = t0;
    int polls = 0;
    double pollMs = 0;
    double lastChange = -1;
    bool settled = false;
    for (;;) {
        pause(next, everyMs);
        const auto p0 = Clock::now();
        Samples now = d.sample();
        pollMs += msSince(p0);
        ++polls;
        const double at = msSince(t0);
        if (now != states.back().samples) {
            states.push_back({at, std::move(now)});
            lastChange = at;
        }
        if (lastChange >= 0 && at - lastChange >= quietMs) {
            settled = true;
            break;
        }
        if (at >= limitMs) break;
    }
    if (states.size() == 1) {
        std::printf("unchanged polls=%d\n", polls);
        return 1;
    }
    const Samples& initial = states.front().samples;
    const Samples& final = states.back().samples;
    double first = -1;
    for (const State& s : states)
        if (first < 0 && differing(s.samples, initial) > 0.001) first = s.ms;
    // The first state from which on every state is the final one, within half a percent.
    std::size_t whole = states.size() - 1;
    while (whole > 0 && differing(states[whole - 1].samples, final) <= 0.005)
        --whole;
    // What showed between the two screens that was neither: the desktop, a black window, a
    // frame drawn before its content; the largest share of the samples it took.
    double between = 0;
    for (std::size_t i = 1; i + 1 < states.size(); ++i) {
        std::size_t n = 0;
        for (std::size_t k = 0; k < final.size(); ++k)
            n += states[i].samples[k] != initial[k] && states[i].samples[k] != final[k];
        between = std::max(between, static_cast<double>(n) / static_cast<double>(final.size()));
    }
    if (const char* dir = std::getenv("KEY_TO_PIXELS_FILM"))
        film(dir, states, d.screen->width_in_pixels);
    std::printf("first_ms=%.1f whole_ms=%.1f between=%.3f states=%zu polls=%d poll_ms=%.2f "
                "settled=%d\n",
                first, states[whole].ms, between, states.size(), polls, pollMs / polls, settled);
    return 0;
}

int grab(Display& d, const char* file) {
    const int w = d.screen->width_in_pixels, h = d.screen->height_in_pixels;
    std::FILE* out = std::fopen(file, "wb");
    if (!out) return 1;
    std::fprintf(out, "P6\n%d %d\n255\n", w, h);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        xcb_get_image_reply_t* r = xcb_get_image_reply(
            d.c,
            xcb_get_image(d.c, XCB_IMAGE_FORMAT_Z_PIXMAP, d.screen->root, 0,
                          static_cast<int16_t>(y), static_cast<uint16_t>(w), 1, ~0u),
            nullptr);
        if (!r) break;
        const auto* px = xcb_get_image_data(r);
        for (int x = 0; x < w; ++x) {
            row[x * 3] = px[x * 4 + 2];
            row[x * 3 + 1] = px[x * 4 + 1];
            row[x * 3 + 2] = px[x * 4];
        }
        std::free(r);
        std::fwrite(row.data(), 1, row.size(), out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}

int arg(int argc, char** argv, int i, int fallback) {
    return i < argc ? std::atoi(argv[i]) : fallback;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s owner|settle|keys|change|grab ...\n", argv[0]);
        return 2;
    }
    Display d;
    if (!d.open()) return 2;
    const std::string what = argv[1];
    if (what == "owner" && argc == 3) {
        auto* r = xcb_get_selection_owner_reply(d.c, xcb_get_selection_owner(d.c, d.atom(argv[2])),
                                                nullptr);
        const xcb_window_t owner = r ? r->owner : 0;
        std::free(r);
        std::printf("0x%x\n", owner);
        return owner ? 0 : 1;
    }
    if (what == "settle")
        return settle(d, arg(argc, argv, 2, 500), arg(argc, argv, 3, 10000),
                      argc > 4 && std::strcmp(argv[4], "changed") == 0);
    if (what == "keys") {
        for (int i = 2; i < argc; ++i) {
            if (!d.key(argv[i])) return 2;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return 0;
    }
    if (what == "change" && argc >= 3)
        return change(d, argv[2], arg(argc, argv, 3, 4), arg(argc, argv, 4, 1000),
                      arg(argc, argv, 5, 6000));
    if (what == "grab" && argc == 3) return grab(d, argv[2]);
    std::fprintf(stderr, "unknown command %s\n", what.c_str());
    return 2;
}
