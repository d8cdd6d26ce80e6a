// Real windows on the offscreen platform: a handler that changes one property of a control
// gets its window painted once the event ends, and no other window is painted.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "drawing/app.h"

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

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

QWidget* windowOf(const Form& f) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QString::fromStdU32String(f.caption)) return w;
    return nullptr;
}

struct Cas {
    const char* property;
    std::function<void(Ecran&)> change;
    bool paints;
};

TEST(Repaint, AHandlerChangingOnePropertyPaintsItsWindowOnly) {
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
        // A windowed A leaves B's window mapped under it: a full-screen A would hide it.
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
        QWidget* wa = windowOf(a);
        QWidget* wb = windowOf(b);
        ASSERT_TRUE(wa && wb) << c.property;
        PaintCounter pa, pb;
        wa->installEventFilter(&pa);
        wb->installEventFilter(&pb);

        app.dispatch([&] { c.change(a); });
        settle();
        EXPECT_EQ(pa.paints > 0, c.paints) << c.property;
        EXPECT_LE(pa.paints, 1) << c.property;
        EXPECT_EQ(pb.paints, 0) << c.property;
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

// Only the screens from the topmost full-screen one up keep a visible window; a screen
// uncovered gets its window back.
TEST(Repaint, AWindowCoveredByAFullScreenOneIsReleasedUntilUncovered) {
    struct Step {
        const char* what;
        std::function<void(App&)> act;
        const char* visible; // captions of the visible windows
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
    for (const Step& s : steps) {
        app.dispatch([&] { s.act(app); });
        settle();
        std::string visible;
        for (const char* n : {"A", "B", "W"})
            if (Form* f = app.find(fromUtf8(n)); f && windowOf(*f)) visible += n;
        EXPECT_EQ(visible, s.visible) << s.what;
    }
}
