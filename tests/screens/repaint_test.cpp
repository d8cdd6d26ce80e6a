// The real window on the offscreen platform: a handler that changes one property of a control
// gets its screen's part of the window painted once the event ends, and nothing else.
#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "drawing/app.h"
#include "drawing/window.h"

namespace {

class Ecran : public Form {
  public:
    Ecran(App& app, Text name)
        : Form(app, name), label(add<Label>(U"label")), bouton(add<Button>(U"bouton")),
          autre(add<Button>(U"autre")), image(add<Image>(U"image")),
          boite(add<PictureBox>(U"boite")), coche(add<CheckBox>(U"coche")),
          forme(add<Shape>(U"forme")), trait(add<LineControl>(U"trait")) {
        caption = name;
        for (Control* c : std::initializer_list<Control*>{&label, &bouton, &autre, &image, &boite,
                                                          &coche, &forme})
            c->setTwips(240, 240, 1200, 480);
    }
    Label& label;
    Button& bouton;
    Button& autre;
    Image& image;
    PictureBox& boite;
    CheckBox& coche;
    Shape& forme;
    LineControl& trait;
};

class PaintCounter : public QObject {
  public:
    int paints = 0;
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// The program's window, when it shows the screen.
ProgramWindow* windowOf(const Form& f) {
    ProgramWindow* w = f.app().window();
    if (!w || !w->isVisible()) return nullptr;
    const auto& shown = w->screens();
    return std::find(shown.begin(), shown.end(), &f) != shown.end() ? w : nullptr;
}

struct Cas {
    const char* property;
    std::function<void(Ecran&)> change;
    bool paints;
};

TEST(Repaint, AHandlerChangingOnePropertyPaintsItsScreenOnly) {
    const Cas cas[] = {
        {"nothing", [](Ecran&) {}, false},
        {"same value", [](Ecran& e) { e.bouton.enabled = true; }, false},
        {"enabled", [](Ecran& e) { e.bouton.enabled = false; }, true},
        {"visible", [](Ecran& e) { e.label.visible = false; }, true},
        {"setVisible", [](Ecran& e) { e.label.setVisible(false); }, true},
        {"label caption", [](Ecran& e) { e.label.setCaption(U"Bravo"); }, true},
        {"button caption", [](Ecran& e) { e.bouton.caption = U"OK"; }, true},
        {"checked", [](Ecran& e) { e.coche.checked = true; }, true},
        {"left", [](Ecran& e) { e.image.left = 100; }, true},
        {"move", [](Ecran& e) { e.image.move(100, 50); }, true},
        {"width", [](Ecran& e) { e.boite.width = 200; }, true},
        {"twips", [](Ecran& e) { e.forme.setTwips(0, 0, 600, 600); }, true},
        {"focus", [](Ecran& e) { e.autre.setFocus(); }, true},
        {"picture", [](Ecran& e) { e.image.picture = kFleche; }, true},
        {"fore colour",
         [](Ecran& e) {
             e.label.foreColor = Rgb{255, 0, 0};
         },
         true},
        {"back colour",
         [](Ecran& e) {
             e.boite.backColor = Rgb{0, 0, 255};
         },
         true},
        {"fill colour",
         [](Ecran& e) {
             e.forme.fillColor = Rgb{0, 255, 0};
         },
         true},
        {"font",
         [](Ecran& e) {
             e.label.font = {U"Arial", 24, true, false, false};
         },
         true},
        {"tool tip", [](Ecran& e) { e.bouton.toolTip = U"Aide"; }, true},
        {"line end", [](Ecran& e) { e.trait.x2 = 300; }, true},
        {"print", [](Ecran& e) { e.print(U"12"); }, true},
    };
    for (const Cas& c : cas) {
        App app(std::make_unique<FakeClock>(), 1, false);
        app.registerScreen(U"B", [](App& a) { return std::make_unique<Ecran>(a, U"B"); });
        // A windowed A leaves B shown under it: a full-screen A would hide it.
        app.registerScreen(U"A", [](App& a) {
            auto e = std::make_unique<Ecran>(a, U"A");
            e->style = WindowStyle::ToolWindow;
            e->windowWidth = 300;
            e->windowHeight = 200;
            return e;
        });
        app.dispatch([&] {
            app.show(U"B");
            app.show(U"A");
        });
        auto& a = *app.find<Ecran>(U"A");
        auto& b = *app.find<Ecran>(U"B");
        settle();
        ProgramWindow* w = windowOf(a);
        ASSERT_TRUE(w && windowOf(b) == w) << c.property;
        PaintCounter p;
        w->installEventFilter(&p);

        app.dispatch([&] { c.change(a); });
        settle();
        EXPECT_EQ(p.paints > 0, c.paints) << c.property;
        EXPECT_LE(p.paints, 1) << c.property;
        EXPECT_TRUE(p.painted.isEmpty() ||
                    QRegion(w->placeOf(a).toAlignedRect()).contains(p.painted.boundingRect()))
            << c.property << ": B's part painted too";
    }
}

TEST(Repaint, AWaitPaintsWhatChangedBeforeItAtItsFirstPollAndOnlyOnce) {
    App app(std::make_unique<FakeClock>(), 1, false);
    app.registerScreen(U"A", [](App& a) { return std::make_unique<Ecran>(a, U"A"); });
    app.dispatch([&] { app.show(U"A"); });
    auto& a = *app.find<Ecran>(U"A");
    settle();
    PaintCounter p;
    windowOf(a)->installEventFilter(&p);
    auto& clock = static_cast<FakeClock&>(app.clock());
    int paintsAtPoll = -1;
    clock.onIdle = [&] {
        if (paintsAtPoll >= 0) return;
        settle();
        paintsAtPoll = p.paints;
    };
    app.dispatch([&] {
        a.label.setCaption(U"Attends");
        app.wait(0.5);
    });
    EXPECT_EQ(paintsAtPoll, 1);
    settle();
    EXPECT_EQ(p.paints, 1);
}

} // namespace

// The one window shows the screens from the topmost full-screen one up; a screen uncovered is
// shown again.
TEST(Repaint, TheWindowShowsTheScreensFromTheTopmostFullScreenOneUp) {
    struct Step {
        const char* what;
        std::function<void(App&)> act;
        const char* visible; // captions of the screens shown
    };
    const Step steps[] = {
        {"home", [](App& a) { a.show(U"A"); }, "A"},
        {"full screen over it", [](App& a) { a.show(U"B"); }, "B"},
        {"windowed on top", [](App& a) { a.show(U"W"); }, "BW"},
        {"covering one unloaded", [](App& a) { a.unload(U"B"); }, "AW"},
        {"home brought back to the front", [](App& a) { a.show(U"A"); }, "A"},
        {"front one unloaded", [](App& a) { a.unload(U"A"); }, "W"},
    };
    App app(std::make_unique<FakeClock>(), 1, false);
    for (const char* n : {"A", "B"})
        app.registerScreen(fromUtf8(n),
                           [n](App& a) { return std::make_unique<Ecran>(a, fromUtf8(n)); });
    app.registerScreen(U"W", [](App& a) {
        auto e = std::make_unique<Ecran>(a, U"W");
        e->style = WindowStyle::ToolWindow;
        e->windowWidth = 300;
        e->windowHeight = 200;
        return e;
    });
    QWidget* first = nullptr;
    for (const Step& s : steps) {
        app.dispatch([&] { s.act(app); });
        settle();
        std::string visible;
        for (const char* n : {"A", "B", "W"})
            if (Form* f = app.find(fromUtf8(n)); f && windowOf(*f)) visible += n;
        EXPECT_EQ(visible, s.visible) << s.what;
        if (!first) first = app.window();
        EXPECT_EQ(app.window(), first) << s.what << ": the window was made again";
    }
}
