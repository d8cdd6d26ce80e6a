#include <QJsonArray>
#include <gtest/gtest.h>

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
    Player p(makeProgram("bostnik"), 1);
    for (const char* line : {"click nothing", "frobnicate", "key NotAKey", "wait -1", "move 1"}) {
        std::string err;
        EXPECT_FALSE(p.run(line, err)) << line;
        EXPECT_FALSE(err.empty()) << line;
    }
    std::string err;
    EXPECT_TRUE(p.run("  # a comment", err));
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
