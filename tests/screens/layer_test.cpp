// Semantics of the platform layer: screen life, deferred unload, key routing, waits, timers,
// random reseeding and the end of the program, on stand-in screens.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawing/app.h"
#include "drawing/run.h"

namespace {

using Log = std::vector<std::string>;

class Stub;
using Hook = std::function<void(Stub&)>;

// What the stand-in screens record, and what the tests make them do.
struct World {
    Log log;
    Log destroyed; // "name:written" when a screen object is destroyed
    std::map<std::string, Hook> onCreate, onLoad, onActivate, onTick, onCloseBox;
    std::map<std::string, std::function<void(Stub&, int)>> onKeyDown;
};

class Stub : public Form {
  public:
    Stub(App& app, const std::string& name, World& w)
        : Form(app, fromUtf8(name)), tick1(add<Timer>(U"tick1")), tick2(add<Timer>(U"tick2")),
          name_(name), w_(w) {
        tick1.onTimer = [this] { ticked("tick1"); };
        tick2.onTimer = [this] { ticked("tick2"); };
        run(w_.onCreate);
    }
    ~Stub() override { w_.destroyed.push_back(name_ + ":" + std::to_string(written)); }

    void Form_Load() override {
        w_.log.push_back(name_ + ".Load");
        run(w_.onLoad);
    }
    void Form_Activate() override {
        w_.log.push_back(name_ + ".Activate");
        run(w_.onActivate);
    }
    void Form_KeyDown(int code) override {
        w_.log.push_back(name_ + ".KeyDown " + std::to_string(code));
        if (auto it = w_.onKeyDown.find(name_); it != w_.onKeyDown.end()) it->second(*this, code);
    }
    void Form_KeyPress(char32_t c) override {
        w_.log.push_back(name_ + ".KeyPress " + toUtf8(Text(1, c)));
    }
    void closeBox() override {
        w_.log.push_back(name_ + ".closeBox");
        run(w_.onCloseBox);
    }

    Timer& tick1;
    Timer& tick2;
    int written = 0;

  private:
    void run(const std::map<std::string, Hook>& hooks) {
        if (auto it = hooks.find(name_); it != hooks.end()) it->second(*this);
    }
    void ticked(const char* timer) {
        const double ms = app().clock().monotonic() * 1000;
        w_.log.push_back(name_ + "." + timer + " @" + std::to_string(std::lround(ms)));
        run(w_.onTick);
    }

    std::string name_;
    World& w_;
};

// An app on the fake clock with the stand-in screens a, b and c.
struct Rig {
    World w;
    App app{std::make_unique<FakeClock>(), 7, true};

    Rig() { registerAll(app); }
    void registerAll(App& a) {
        for (std::string n : {"a", "b", "c"})
            a.registerScreen(fromUtf8(n),
                             [this, n](App& x) { return std::make_unique<Stub>(x, n, w); });
    }
    FakeClock& clock() { return static_cast<FakeClock&>(app.clock()); }
    Stub* screen(const char* n) { return app.find<Stub>(fromUtf8(n)); }
    void show(const char* n) {
        app.dispatch([&] { app.show(fromUtf8(n)); });
    }
    void press(int code, char32_t c) { app.keyDown(code, c); }
    Log take() { return std::exchange(w.log, {}); }
    Log loaded() const {
        Log out;
        for (Form* f : app.loaded())
            out.push_back(toUtf8(f->name()));
        return out;
    }
    std::string active() const { return app.active() ? toUtf8(app.active()->name()) : "-"; }
};

class StubProgram : public Program {
  public:
    explicit StubProgram(Rig& r) : r_(r) {}
    Text startup() const override { return U"a"; }
    void registerScreens(App& app) override { r_.registerAll(app); }
    void visitVariables(const VarVisitor&) override {}

  private:
    Rig& r_;
};

TEST(Layer, ShowLoadsOnceAndActivatesEveryTimeBeforeReturning) {
    Rig r;
    r.app.dispatch([&] {
        r.app.show(U"a");
        EXPECT_EQ(r.take(), (Log{"a.Load", "a.Activate"}));
        EXPECT_EQ(r.active(), "a");
        r.app.show(U"b");
        r.app.show(U"a"); // still loaded: Activate only
        EXPECT_EQ(r.take(), (Log{"b.Load", "b.Activate", "a.Activate"}));
        r.app.show(U"a"); // already active: nothing runs
        EXPECT_EQ(r.take(), Log{});
    });
    EXPECT_EQ(r.loaded(), (Log{"b", "a"}));
    EXPECT_EQ(r.take(), Log{}); // the end of the event activates nothing more

    // Unloaded, then shown again in the same event: a new screen, loaded anew; b is not
    // activated in between.
    r.app.dispatch([&] {
        r.app.unload(U"a");
        r.app.unload(U"a"); // not loaded: nothing
        r.app.unload(U"c");
        r.app.show(U"a");
    });
    EXPECT_EQ(r.take(), (Log{"a.Load", "a.Activate"}));
    EXPECT_EQ(r.w.destroyed, Log{"a:0"});
    EXPECT_EQ(r.loaded(), (Log{"b", "a"}));
}

TEST(Layer, UnloadInsideAHandlerWaitsForTheEndOfTheEvent) {
    Rig r;
    // The home screen's keyboard cycle: a's key shows b, whose Load unloads a; a's handler
    // then goes on and writes its state.
    r.w.onKeyDown["a"] = [&](Stub& a, int) {
        r.app.show(U"b");
        EXPECT_FALSE(a.isLoaded());
        EXPECT_EQ(r.w.destroyed, Log{});
        a.written = 2;
        r.w.log.push_back("a.after show");
    };
    r.w.onLoad["b"] = [&](Stub&) { r.app.unload(U"a"); };
    // A screen that unloads itself and goes on.
    r.w.onKeyDown["b"] = [&](Stub& b, int) {
        r.app.unload(b);
        r.app.unload(b);
        EXPECT_EQ(r.w.destroyed, Log{"a:2"});
        b.written = 3;
    };
    r.show("a");
    r.take();
    r.press(key::Right, 0);
    EXPECT_EQ(r.take(), (Log{"a.KeyDown 39", "b.Load", "b.Activate", "a.after show"}));
    EXPECT_EQ(r.w.destroyed, Log{"a:2"});
    EXPECT_EQ(r.loaded(), Log{"b"});
    EXPECT_EQ(r.active(), "b");

    r.press(key::Right, 0);
    EXPECT_EQ(r.w.destroyed, (Log{"a:2", "b:3"}));
    EXPECT_EQ(r.loaded(), Log{});
    EXPECT_EQ(r.active(), "-");
}

TEST(Layer, UnloadingTheActiveScreenActivatesTheTopmostAtTheEndOfTheEvent) {
    Rig r;
    for (const char* n : {"a", "b", "a", "c"})
        r.show(n); // stacking b, a, c
    r.take();
    r.w.onKeyDown["c"] = [&](Stub& c, int) {
        r.app.unload(c);
        EXPECT_EQ(r.active(), "-");
        r.w.log.push_back("c.after unload");
    };
    r.press(key::Esc, 27);
    EXPECT_EQ(r.take(), (Log{"c.KeyDown 27", "c.after unload", "a.Activate"}));
    EXPECT_EQ(r.active(), "a");

    // Unloading a covered screen leaves the active one alone.
    r.app.dispatch([&] { r.app.unload(U"b"); });
    EXPECT_EQ(r.take(), Log{});
    EXPECT_EQ(r.active(), "a");
    EXPECT_EQ(r.loaded(), Log{"a"});
}

TEST(Layer, TheCloseBoxRunsTheScreensHandlerThenUnloadsIt) {
    Rig r;
    for (const char* n : {"a", "b"})
        r.show(n);
    r.take();
    // The handler still sees its screen loaded and active; the screen below comes back after.
    r.w.onCloseBox["b"] = [&](Stub& b) {
        EXPECT_TRUE(b.isLoaded());
        EXPECT_EQ(r.active(), "b");
        b.written = 5;
    };
    r.app.closeByBox(*r.screen("b"));
    EXPECT_EQ(r.take(), (Log{"b.closeBox", "a.Activate"}));
    EXPECT_EQ(r.w.destroyed, Log{"b:5"});
    EXPECT_EQ(r.loaded(), Log{"a"});

    // A screen closed behind the one in front is unloaded without it: it was left already.
    r.show("c");
    r.take();
    r.app.closeByBox(*r.screen("a"));
    EXPECT_EQ(r.take(), Log{});
    EXPECT_EQ(r.loaded(), Log{"c"});

    // Only a close box runs it: a screen unloading itself does not.
    r.app.dispatch([&] { r.app.unload(U"c"); });
    EXPECT_EQ(r.take(), Log{});
}

TEST(Layer, ACloseBoxDuringAHandlerWaitsForItsEnd) {
    Rig r;
    for (const char* n : {"a", "b"})
        r.show(n);
    r.take();
    // The desktop delivers the close box while b's key handler waits; b goes on undisturbed.
    r.w.onKeyDown["b"] = [&](Stub& b, int) {
        r.app.closeByBox(b);
        r.app.wait(1);
        EXPECT_TRUE(b.isLoaded());
        r.w.log.push_back("b.after wait");
    };
    r.press(key::Right, 0);
    EXPECT_EQ(r.take(), (Log{"b.KeyDown 39", "b.after wait", "b.closeBox", "a.Activate"}));
    EXPECT_EQ(r.loaded(), Log{"a"});

    // A close box for a screen that its handler unloaded meanwhile does nothing.
    r.w.onKeyDown["a"] = [&](Stub& a, int) {
        r.app.closeByBox(a);
        r.app.unload(a);
    };
    r.press(key::Right, 0);
    EXPECT_EQ(r.take(), Log{"a.KeyDown 39"});
}

TEST(Layer, KeyPressGoesToTheScreenOfItsKeyDownWhileItIsLoaded) {
    struct Case {
        const char* what;
        std::function<void(Rig&, Stub&)> onKeyDownOfA;
        bool loadOfBUnloadsA;
        Log expected;
    } cases[] = {
        {"shows b",
         [](Rig& r, Stub&) { r.app.show(U"b"); },
         false,
         {"a.KeyDown 55", "b.Load", "b.Activate", "a.KeyPress 7"}},
        {"shows b whose Load unloads a",
         [](Rig& r, Stub&) { r.app.show(U"b"); },
         true,
         {"a.KeyDown 55", "b.Load", "b.Activate"}},
        {"unloads itself and shows b",
         [](Rig& r, Stub& a) {
             r.app.unload(a);
             r.app.show(U"b");
         },
         false,
         {"a.KeyDown 55", "b.Load", "b.Activate"}},
        {"shows nothing", [](Rig&, Stub&) {}, false, {"a.KeyDown 55", "a.KeyPress 7"}},
    };
    for (const Case& c : cases) {
        Rig r;
        r.w.onKeyDown["a"] = [&](Stub& a, int) { c.onKeyDownOfA(r, a); };
        if (c.loadOfBUnloadsA) r.w.onLoad["b"] = [&](Stub&) { r.app.unload(U"a"); };
        r.show("a");
        r.take();
        r.press('7', U'7');
        EXPECT_EQ(r.take(), c.expected) << c.what;
        // The next key goes to the screen now active.
        r.press('8', U'8');
        const std::string now = r.active();
        EXPECT_EQ(r.take(), (Log{now + ".KeyDown 56", now + ".KeyPress 8"})) << c.what;
    }
}

TEST(Layer, KeysWithoutCharacterGiveNoKeyPress) {
    Rig r;
    r.show("a");
    r.take();
    r.press(key::Right, 0);
    r.press(key::Backspace, 8);
    EXPECT_EQ(r.take(), (Log{"a.KeyDown 39", "a.KeyDown 8", "a.KeyPress \b"}));
}

TEST(Layer, AWaitHandlesNoInputAndNoTimerAndQueuesTheKeys) {
    Rig r;
    r.w.onLoad["a"] = [](Stub& a) {
        a.tick1.setInterval(500);
        a.tick1.setEnabled(true);
    };
    r.w.onKeyDown["a"] = [&](Stub&, int code) {
        if (code != '1') return;
        r.clock().onIdle = [&] {
            r.clock().onIdle = nullptr;
            r.press('2', U'2');
            r.press('3', U'3');
            r.w.log.push_back("pressed");
        };
        r.app.wait(2.0);
        r.w.log.push_back("a.waited");
    };
    r.show("a");
    r.take();
    r.press('1', U'1');
    EXPECT_DOUBLE_EQ(r.clock().monotonic(), 2.0);
    EXPECT_EQ(r.take(), (Log{"a.KeyDown 49", "pressed", "a.waited", "a.KeyPress 1", "a.KeyDown 50",
                             "a.KeyPress 2", "a.KeyDown 51", "a.KeyPress 3"}));

    // The four intervals that passed during the wait give one tick, now.
    r.app.runTimers();
    EXPECT_EQ(r.take(), Log{"a.tick1 @2000"});
}

// Short waits in a row leave remainders below the clock's precision: each still ends.
TEST(Layer, ShortWaitsInARowEachEnd) {
    Rig r;
    r.clock().advance(5.3);
    for (int i = 0; i < 2000; ++i)
        r.app.wait(0.01);
    EXPECT_NEAR(r.clock().monotonic(), 25.3, 1e-6);
}

TEST(Layer, TimersTickInOrderAtTheirDueTimes) {
    Rig r;
    r.w.onLoad["a"] = [](Stub& a) {
        a.tick1.setInterval(300);
        a.tick2.setInterval(500);
        a.tick1.setEnabled(true);
        a.tick2.setEnabled(true);
    };
    r.show("a");
    r.take();
    r.app.advance(1.0);
    EXPECT_EQ(r.take(), (Log{"a.tick1 @300", "a.tick2 @500", "a.tick1 @600", "a.tick1 @900",
                             "a.tick2 @1000"}));
}

TEST(Layer, EnablingATimerStartsAFullInterval) {
    Rig r;
    r.w.onLoad["a"] = [](Stub& a) {
        a.tick1.setInterval(1000);
        a.tick1.setEnabled(true);
    };
    r.show("a");
    r.take();
    r.app.advance(0.5);
    r.app.dispatch([&] {
        r.screen("a")->tick1.setEnabled(false);
        r.screen("a")->tick1.setEnabled(true);
    });
    r.app.advance(0.75);
    EXPECT_EQ(r.take(), Log{});
    r.app.advance(0.25);
    EXPECT_EQ(r.take(), Log{"a.tick1 @1500"});
}

TEST(Layer, ATimerHasOneSwitch) {
    struct Cas {
        const char* how;
        std::function<void(Timer&, bool)> set;
    };
    const Cas cas[] = {
        {"setEnabled", [](Timer& t, bool on) { t.setEnabled(on); }},
        {"enabled", [](Timer& t, bool on) { t.enabled = on; }},
    };
    for (const Cas& c : cas) {
        Rig r;
        r.w.onLoad["a"] = [&](Stub& a) {
            a.tick1.interval = 200;
            c.set(a.tick1, true);
        };
        r.show("a");
        r.take();
        r.app.advance(0.5);
        EXPECT_EQ(r.take(), (Log{"a.tick1 @200", "a.tick1 @400"})) << c.how;
        EXPECT_TRUE(r.screen("a")->tick1.isEnabled()) << c.how;
        r.app.dispatch([&] { c.set(r.screen("a")->tick1, false); });
        r.app.advance(1.0);
        EXPECT_EQ(r.take(), Log{}) << c.how;
        EXPECT_FALSE(r.screen("a")->tick1.enabled) << c.how;
    }
}

TEST(Layer, TheEventLoopIsToldTheEarliestDueTickAfterEachEvent) {
    Rig r;
    std::vector<double> told;
    r.app.onNextTick = [&](double s) { told.push_back(std::round(s * 1000)); };
    r.w.onLoad["a"] = [](Stub& a) {
        a.tick1.setInterval(300);
        a.tick2.setInterval(500);
        a.tick1.setEnabled(true);
        a.tick2.setEnabled(true);
    };
    r.show("a");
    EXPECT_EQ(told, std::vector<double>{300});
    r.clock().advance(0.3);
    r.app.runTimers(); // tick1 due again at 600, tick2 at 500
    EXPECT_EQ(told.back(), 200);
    r.clock().advance(0.25);
    r.app.runTimers(); // tick2 due again at 1000
    EXPECT_EQ(told.back(), 50);
    r.app.dispatch([&] { r.screen("a")->tick1.enabled = false; });
    EXPECT_EQ(told.back(), 450);
    r.app.dispatch([&] { r.screen("a")->tick2.enabled = false; });
    EXPECT_TRUE(std::isinf(told.back()));
}

TEST(Layer, LateTicksMergeIntoOne) {
    Rig r;
    r.w.onLoad["a"] = [](Stub& a) {
        a.tick1.setInterval(100);
        a.tick1.setEnabled(true);
    };
    r.show("a");
    r.take();
    r.clock().advance(5.0);
    r.app.runTimers();
    r.app.runTimers();
    EXPECT_EQ(r.take(), Log{"a.tick1 @5000"});
    r.app.advance(0.1);
    EXPECT_EQ(r.take(), Log{"a.tick1 @5100"});
}

TEST(Layer, TimersGoOnWhileCoveredAndStopWhenUnloaded) {
    Rig r;
    r.w.onLoad["a"] = [](Stub& a) {
        a.tick1.setInterval(1000);
        a.tick1.setEnabled(true);
    };
    r.show("a");
    r.show("b");
    r.take();
    r.app.advance(2.0);
    EXPECT_EQ(r.take(), (Log{"a.tick1 @1000", "a.tick1 @2000"}));
    r.app.dispatch([&] { r.app.unload(U"a"); });
    r.app.advance(3.0);
    r.app.runTimers();
    EXPECT_EQ(r.take(), Log{});
}

TEST(Layer, ATickThatUnloadsItsScreenStopsItsOtherTimers) {
    Rig r;
    r.w.onLoad["a"] = [](Stub& a) {
        a.tick1.setInterval(1000);
        a.tick2.setInterval(1500);
        a.tick1.setEnabled(true);
        a.tick2.setEnabled(true);
    };
    r.w.onTick["a"] = [&](Stub& a) { r.app.unload(a); };
    r.show("a");
    r.take();
    r.app.advance(5.0);
    EXPECT_EQ(r.take(), Log{"a.tick1 @1000"});
    EXPECT_EQ(r.w.destroyed, Log{"a:0"});
}

TEST(Layer, ATimerRunningFromItsCreationTicksOnceTheScreenIsShown) {
    Rig r;
    r.w.onCreate["a"] = [](Stub& a) {
        a.tick1.setInterval(1000);
        a.tick1.setEnabled(true);
    };
    r.show("a");
    r.take();
    r.app.advance(2.5);
    EXPECT_EQ(r.take(), (Log{"a.tick1 @1000", "a.tick1 @2000"}));
}

TEST(Layer, ReseedingWithinOneClockTickGivesNewNumbers) {
    Rig r;
    Random& random = r.app.random();
    std::set<double> seen;
    for (int pass = 0; pass < 20; ++pass) {
        random.randomize(); // the fake clock does not move
        seen.insert(random.next());
    }
    EXPECT_EQ(seen.size(), 20u);

    // Same seed, same clock, same calls: the same numbers.
    Random x(42, [] { return 100.5; }), y(42, [] { return 100.5; });
    for (int i = 0; i < 5; ++i) {
        x.randomize();
        y.randomize();
        const double v = x.next();
        EXPECT_EQ(v, y.next());
        EXPECT_GE(v, 0.0);
        EXPECT_LT(v, 1.0);
    }
}

TEST(Layer, EndStopsTheCallerAndClosesEveryScreen) {
    struct Case {
        const char* what;
        bool fromLoadOfB; // a's key shows b, whose Load ends the program
    } cases[] = {{"from a key handler", false}, {"from the Load of a screen shown", true}};
    for (const Case& c : cases) {
        Rig r;
        int endedCalls = 0;
        r.app.onEnded = [&] { ++endedCalls; };
        r.w.onKeyDown["a"] = [&](Stub&, int) {
            if (c.fromLoadOfB)
                r.app.show(U"b");
            else
                r.app.end();
            r.w.log.push_back("a.after");
        };
        r.w.onLoad["b"] = [&](Stub&) {
            r.app.end();
            r.w.log.push_back("b.after");
        };
        r.show("c");
        r.show("a");
        r.take();
        r.press('5', U'5');
        EXPECT_TRUE(r.app.ended()) << c.what;
        EXPECT_EQ(endedCalls, 1) << c.what;
        const Log expected = c.fromLoadOfB ? Log{"a.KeyDown 53", "b.Load"} : Log{"a.KeyDown 53"};
        EXPECT_EQ(r.take(), expected) << c.what;
        EXPECT_EQ(r.loaded(), Log{}) << c.what;
        EXPECT_EQ(r.active(), "-") << c.what;
        EXPECT_EQ(r.w.destroyed.size(), c.fromLoadOfB ? 3u : 2u) << c.what;

        // Nothing runs any more.
        r.press('6', U'6');
        r.show("a");
        r.app.advance(1.0);
        EXPECT_EQ(r.take(), Log{}) << c.what;
    }
}

TEST(Layer, AProgramStartsOnItsStartupScreenAndEndsWithItsLastScreen) {
    Rig r;
    StubProgram program(r);
    r.app.start(program);
    EXPECT_EQ(r.take(), (Log{"a.Load", "a.Activate"}));
    EXPECT_EQ(r.active(), "a");
    EXPECT_FALSE(r.app.ended());
    r.w.onKeyDown["a"] = [&](Stub& a, int) { r.app.unload(a); };
    r.press(key::Esc, 27);
    EXPECT_TRUE(r.app.ended());
}

} // namespace

// Clicks, tool tips and the cursor share one hit test.
TEST(Layer, TheControlUnderAPoint) {
    App app(std::make_unique<FakeClock>(), 1, true);
    Form f(app, U"f");
    auto place = [&](Control& c, double l, double t, double w, double h) {
        c.left = l;
        c.top = t;
        c.width = w;
        c.height = h;
        return &c;
    };
    place(f.add<Image>(U"image"), 50, 50, 20, 20);
    place(f.add<Shape>(U"cadre"), 0, 0, 200, 200); // declared after the image, over it
    place(f.add<Label>(U"label"), 100, 100, 50, 20);
    place(f.add<LineControl>(U"trait"), 100, 100, 50, 20);
    place(f.add<Button>(U"bouton"), 140, 100, 40, 20); // windowed: above the later label
    place(f.add<Label>(U"dessus"), 170, 100, 40, 20);
    place(f.add<Label>(U"cache"), 0, 150, 40, 20)->visible = false;
    place(f.add<Timer>(U"timer"), 0, 150, 40, 20);
    struct Cas {
        double x, y;
        const char* control; // "" : none
    };
    const Cas cas[] = {
        {55, 55, "image"},    {10, 10, ""},         {110, 110, "label"},
        {145, 110, "bouton"}, {175, 110, "bouton"}, {195, 110, "dessus"},
        {10, 160, ""},        {70, 70, ""},         {69.9, 69.9, "image"},
    };
    for (const Cas& c : cas) {
        Control* hit = f.controlAt(c.x, c.y);
        EXPECT_EQ(hit ? toUtf8(hit->name()) : "", c.control) << c.x << "," << c.y;
    }
}

TEST(Layer, AClickOnAnImageInsideAFrameReachesTheImage) {
    Rig r;
    int clicks = 0;
    r.w.onCreate["a"] = [&](Stub& a) {
        Image& i = a.add<Image>(U"image");
        i.setTwips(1000, 1000, 400, 400);
        i.onClick = [&] { ++clicks; };
        a.add<Shape>(U"cadre").setTwips(0, 0, 4000, 4000);
    };
    r.show("a");
    r.app.mouseDown(*r.screen("a"), 60, 60);
    r.app.mouseUp(*r.screen("a"), 60, 60);
    EXPECT_EQ(clicks, 1);
}

// Buttons, check boxes and picture boxes take the moves over them, as their own windows do;
// everything else lets the screen hear them.
TEST(Layer, MouseMovesReachTheScreenOutsideTheWindowedControls) {
    class Ecran : public Form {
      public:
        using Form::Form;
        void Form_MouseMove(double x, double y) override { moves.push_back({x, y}); }
        std::vector<std::pair<double, double>> moves;
    };
    App app(std::make_unique<FakeClock>(), 1, true);
    app.registerScreen(U"e", [](App& a) {
        auto e = std::make_unique<Ecran>(a, U"e");
        e->add<Button>(U"bouton").setTwips(0, 0, 400, 400);
        e->add<CheckBox>(U"coche").setTwips(400, 0, 400, 400);
        e->add<PictureBox>(U"boite").setTwips(800, 0, 400, 400);
        e->add<Label>(U"etiquette").setTwips(1200, 0, 400, 400);
        e->add<Image>(U"image").setTwips(1600, 0, 400, 400);
        e->add<Button>(U"grise").setTwips(2000, 0, 400, 400);
        e->add<Button>(U"cache").setTwips(2400, 0, 400, 400);
        return e;
    });
    app.dispatch([&] { app.show(U"e"); });
    auto& e = *app.find<Ecran>(U"e");
    e.control(U"grise")->enabled = false;
    e.control(U"cache")->visible = false;
    const struct {
        double x;
        bool heard;
    } cas[] = {{10, false}, {30, false}, {50, false}, {70, true},
               {90, true},  {110, true}, {130, true}, {150, true}};
    for (const auto& c : cas) {
        e.moves.clear();
        app.mouseMove(e, c.x, 10);
        EXPECT_EQ(e.moves.size(), c.heard ? 1u : 0u) << c.x;
    }
    e.setScaleMode(ScaleMode::Pixels);
    e.moves.clear();
    app.mouseMove(e, 150, 15);
    ASSERT_EQ(e.moves.size(), 1u);
    EXPECT_EQ(e.moves[0], std::make_pair(200.0, 20.0)) << "in the screen's scale";
}

TEST(Layer, AControlPlacedInPixelsKeepsItsPlaceInPoints) {
    App app(std::make_unique<FakeClock>(), 1, true);
    Form f(app, U"f");
    Button& b = f.add<Button>(U"b");
    b.setPixels(944, 424, 100, 40);
    EXPECT_EQ(std::vector<double>({b.left, b.top, b.width, b.height}),
              std::vector<double>({708, 318, 75, 30}));
}

TEST(Layer, ARealRunStartsFromTheProgramsFixedSeed) {
    class Fixe : public Program {
      public:
        Text startup() const override { return U"a"; }
        void registerScreens(App&) override {}
        void visitVariables(const VarVisitor&) override {}
        std::optional<std::uint64_t> fixedSeed() const override { return 1234; }
    };
    EXPECT_EQ(startSeed(Fixe()), 1234u);
    EXPECT_EQ(startSeed(Fixe()), startSeed(Fixe()));
}
