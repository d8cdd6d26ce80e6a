// Single-precision numbers as the screens print them, and the player's dump of variables:
// fractions kept, two-dimensional arrays row by row, a screen's own variables.
#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "framework/visite_variables.h"
#include "tools/player.h"

namespace {

TEST(Single, ShortestTextThatReadsBackToTheSameFloat) {
    struct Cas {
        float x;
        const char* signedText;
        const char* printed;
    };
    const Cas cas[] = {
        {12.3f, " 12.3", " 12,3 "},
        {-0.5f, "-.5", "-,5 "},
        {0.1f, " .1", " ,1 "},
        {5.0f, " 5", " 5 "},
        {1.0f / 3, " .33333334", " ,33333334 "},
        {-2.75f, "-2.75", "-2,75 "},
        {16777216.0f, " 16777216", " 16777216 "},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(toUtf8(num::signedText(c.x)), c.signedText) << c.signedText;
        EXPECT_EQ(toUtf8(num::printedNumber(c.x)), c.printed) << c.signedText;
    }
    // Doubles and whole numbers keep their own text.
    EXPECT_EQ(toUtf8(num::signedText(12.3)), " 12.3");
    EXPECT_EQ(toUtf8(num::signedText(static_cast<double>(12.3f))), " 12.3000001907349");
    EXPECT_EQ(toUtf8(num::signedText(7)), " 7");
}

struct Vars {
    Int16 n = 3;
    float f = 12.3f;
    double d = -0.25;
    Text t = U"x²";
    std::array<float, 2> fs{1.5f, 0.1f};
    std::array<Int32, 2> is{-4, 70000};
    std::array<std::array<Int16, 3>, 2> grille{{{1, 2, 3}, {4, 5, 6}}};
    std::array<Text, 2> ts{U"a", U"b"};
    template <class V> void visit(V& v) {
        v("n", n);
        v("f", f);
        v("d", d);
        v("t", t);
        v("fs", fs);
        v("is", is);
        v("grille", grille);
        v("ts", ts);
    }
};

TEST(Dump, VariablesKeepTheirFractionsAndArraysGoRowByRow) {
    Vars vars;
    std::map<std::string, VarValue> got;
    visiteVariables(vars, [&](const char* name, VarValue v) { got[name] = std::move(v); });
    const std::map<std::string, VarValue> expected = {
        {"n", 3LL},
        {"f", 12.3},
        {"d", -0.25},
        {"t", Text(U"x²")},
        {"fs", std::vector<double>{1.5, 0.1}},
        {"is", std::vector<long long>{-4, 70000}},
        {"grille(0)", std::vector<long long>{1, 2, 3}},
        {"grille(1)", std::vector<long long>{4, 5, 6}},
        {"ts", std::vector<Text>{U"a", U"b"}},
    };
    EXPECT_EQ(got, expected);
}

class Ecran : public Form {
  public:
    explicit Ecran(App& app) : Form(app, U"ecran") {}
    float vitesse = 2.5f;
    void visitVariables(const VarVisitor& visit) override {
        visiteVariable(visit, "vitesse", vitesse);
    }
};

class Programme : public Program {
  public:
    Text startup() const override { return U"ecran"; }
    void registerScreens(App& app) override {
        app.registerScreen(U"ecran", [](App& a) { return std::make_unique<Ecran>(a); });
    }
    void visitVariables(const VarVisitor& visit) override { visiteVariables(vars, visit); }
    Vars vars;
};

TEST(Dump, AScreensOwnVariablesComeUnderItsName) {
    Player p(std::make_unique<Programme>(), 1);
    const QJsonObject vars = p.dump()["vars"].toObject();
    EXPECT_EQ(vars["ecran.vitesse"].toDouble(), 2.5);
    EXPECT_EQ(vars["f"].toDouble(), 12.3);
    EXPECT_EQ(vars["grille(1)"].toArray(), (QJsonArray{4, 5, 6}));
}

} // namespace
