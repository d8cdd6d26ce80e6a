#include <QJsonArray>
#include <gtest/gtest.h>

#include "drawing/keys.h"
#include "drawing/window.h"
#include "tools/player.h"

namespace {
QJsonObject controlNamed(const QJsonObject& dump, const QString& name) {
    for (const auto& c : dump["controls"].toArray())
        if (c.toObject()["name"].toString() == name) return c.toObject();
    return {};
}
} // namespace

TEST(Player, BostnikHomeScreenAndGoodbye) {
    Player p(makeProgram("bostnik"), 1);
    QJsonObject d = p.dump();
    EXPECT_EQ(d["screen"].toString(), "lignes");
    EXPECT_EQ(controlNamed(d, "titre")["text"].toString(), "Bostnik");
    struct Expected {
        const char* name;
        const char* text;
        double left, top, width, height;
    } buttons[] = {
        {"Commande1", "niveau 1", 264, 114, 198.75, 30},
        {"Commande2", "niveau 2", 264, 174, 198.75, 30.75},
        {"Commande3", "niveau 3", 264, 234, 198.75, 30.75},
        {"Commande5", "Quitter", 312, 348, 84.75, 30.75},
    };
    for (const auto& b : buttons) {
        QJsonObject c = controlNamed(d, b.name);
        EXPECT_EQ(c["text"].toString(), QString::fromUtf8(b.text)) << b.name;
        EXPECT_DOUBLE_EQ(c["left"].toDouble(), b.left) << b.name;
        EXPECT_DOUBLE_EQ(c["top"].toDouble(), b.top) << b.name;
        EXPECT_DOUBLE_EQ(c["width"].toDouble(), b.width) << b.name;
        EXPECT_DOUBLE_EQ(c["height"].toDouble(), b.height) << b.name;
    }
    EXPECT_EQ(controlNamed(d, "Commande1")["toolTip"].toString(),
              QString::fromUtf8("Sans soustraction ou multplication de nombre négatif"));

    p.script("key Esc");
    EXPECT_EQ(p.dump()["screen"].toString(), "Aurevoir");
    p.script("key Esc");
    EXPECT_EQ(p.dump()["screen"].toString(), "Aurevoir"); // no keys on the goodbye screen
    p.script("click flèche");
    EXPECT_TRUE(p.app().ended());
}

TEST(Player, RejectsLinesItCannotCarryOut) {
    const std::string huge(10'000'000, 'z');
    const std::string lines[] = {
        "click nothing",
        "frobnicate",
        "key NotAKey",
        "key Ctrl+",
        "key Keypad+x",
        "wait -1",
        "wait nan",
        "wait inf",
        "wait 1e300",
        "move 1",
        "move inf 1",
        "move 1 nan",
        "click Commande1()",
        "click Commande1(x)",
        "click Commande1(99999999999)",
        "up titre(-) 1 1",
        "down titre 1",
        "png /nonexistent-directory/x.png",
        "type 12\t3",
        std::string("type a\x01"),
        std::string("key \x7f"),
        std::string("\x01\xff\xfe\0binary", 10),
        "monkey",
        "monkey -3",
        "monkey 12abc",
        huge,
        "key " + huge,
    };
    Player p(makeProgram("bostnik"), 1);
    for (const auto& line : lines) {
        std::string err;
        EXPECT_FALSE(p.run(line, err)) << shownText(line);
        EXPECT_FALSE(err.empty()) << shownText(line);
        EXPECT_LT(err.size(), 200u) << shownText(line); // never the whole line back
        EXPECT_EQ(p.dump()["screen"].toString(), "lignes") << shownText(line);
    }
    // A player not made by name cannot restart its program, so it plays no monkey.
    std::string err;
    EXPECT_FALSE(p.run("monkey 5", err));
    EXPECT_TRUE(p.run("  # a comment", err));
    EXPECT_TRUE(p.run("", err));
}

// A screen that records what reaches it, to check what the player sends.
struct Received {
    std::vector<std::pair<int, char32_t>> keys; // KeyDown code, or 0 and the KeyPress character
    int clicks = 0;
};

class Recorder : public Form {
  public:
    Recorder(App& a, Received& r) : Form(a, U"rec"), r_(r) {
        keysClickFocusedButton = false;
        const std::pair<const char*, int> buttons[] = {{"ok", 0}, {"cache", 1}, {"grise", 2}};
        for (const auto& [name, i] : buttons) {
            auto& b = add<Button>(fromUtf8(name));
            b.move(10, 40.0 * i + 10);
            b.width = 60;
            b.height = 30;
            b.onClick = [this] { ++r_.clicks; };
        }
        control(U"cache")->visible = false;
        control(U"grise")->enabled = false;
    }
    void Form_KeyDown(int k) override { r_.keys.push_back({k, 0}); }
    void Form_KeyPress(char32_t c) override { r_.keys.push_back({0, c}); }

  private:
    Received& r_;
};

class RecorderProgram : public Program {
  public:
    Text startup() const override { return U"rec"; }
    void registerScreens(App& app) override {
        app.registerScreen(U"rec", [this](App& a) { return std::make_unique<Recorder>(a, got); });
    }
    void visitVariables(const VarVisitor&) override {}
    Received got;
};

TEST(Player, SendsModifiersAsTheKeyboardDoes) {
    using K = std::vector<std::pair<int, char32_t>>;
    const struct {
        const char* line;
        K keys;
    } cases[] = {
        {"key Enter", {{13, 0}, {0, 13}}},
        {"key Ctrl+Enter", {{13, 0}, {0, 10}}},
        {"key Keypad+7", {{103, 0}, {0, U'7'}}},
        {"key 7", {{'7', 0}, {0, U'7'}}},
        {"key Shift+x", {{'X', 0}, {0, U'X'}}},
        {"key Ctrl+x", {{'X', 0}}}, // a control character never reaches KeyPress
        {"key Ctrl+Shift+a", {{'A', 0}}},
        {"key Right", {{39, 0}}},
        {"key é", {{222, 0}, {0, U'é'}}},
        {"type 1 x", {{'1', 0}, {0, U'1'}, {32, 0}, {0, U' '}, {'X', 0}, {0, U'x'}}},
        {"type 12\x01", {}}, // refused whole: nothing typed
    };
    for (const auto& c : cases) {
        auto program = std::make_unique<RecorderProgram>();
        Received& got = program->got;
        Player p(std::move(program), 1);
        std::string err;
        p.run(c.line, err);
        EXPECT_EQ(got.keys, c.keys) << shownText(c.line);
    }
}

TEST(Player, ClicksOnlyWhatAPupilCouldClick) {
    const struct {
        const char* control;
        int clicks;
        const char* notice;
    } cases[] = {
        {"ok", 1, ""},
        {"cache", 0, "click cache: hidden, nothing happens\n"},
        {"grise", 0, "click grise: disabled, nothing happens\n"},
    };
    for (const auto& c : cases) {
        auto program = std::make_unique<RecorderProgram>();
        Received& got = program->got;
        Player p(std::move(program), 1);
        std::string err;
        EXPECT_TRUE(p.run(std::string("click ") + c.control, err)) << err;
        EXPECT_EQ(got.clicks, c.clicks) << c.control;
        EXPECT_EQ(p.notices, c.notice);
    }
}

TEST(Keys, PunctuationNeverTakesTheCodeOfANavigationKey) {
    struct Case {
        int qtKey;
        const char* text;
        int code;
        char32_t ch;
    } cases[] = {
        {Qt::Key_Right, "", key::Right, 0},
        {Qt::Key_Return, "\r", key::Enter, 13},
        {Qt::Key_Escape, "\x1b", key::Esc, 27},
        {Qt::Key_Backspace, "\b", key::Backspace, 8},
        {Qt::Key_7, "7", '7', U'7'},
        {Qt::Key_X, "x", 'X', U'x'},
        {Qt::Key_X, "X", 'X', U'X'},
        {Qt::Key_Apostrophe, "'", 222, U'\''},
        {Qt::Key_ParenLeft, "(", 222, U'('},
        {Qt::Key_Period, ".", 190, U'.'},
        {Qt::Key_twosuperior, "²", 222, U'²'},
    };
    for (const auto& c : cases) {
        const KeyStroke s = translateKey(c.qtKey, {}, QString::fromUtf8(c.text));
        EXPECT_EQ(s.keyCode, c.code) << c.text;
        EXPECT_EQ(s.character, c.ch) << c.text;
    }
    Player p(makeProgram("bostnik"), 1);
    p.script("key '");
    EXPECT_EQ(p.dump()["screen"].toString(), "lignes2"); // one step of the cycle, not two
}

// Without its control box, a titled screen keeps its caption, and the window manager can still
// close it (Alt+F4): the screen's close leads where its record says.
TEST(Windows, ATitledToolWindowWithoutControlBoxKeepsItsCaptionAndCloses) {
    App app{std::make_unique<FakeClock>(), 1, true};
    Form f(app, U"FIN2");
    f.style = WindowStyle::ToolWindowTitled;
    f.caption = U"Fin";
    f.controlBox = false;
    ProgramWindow w(app);
    w.showScreens({&f});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fin"));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}
