// The standard drawings of the exercise screens: the line print and its spacing, the score
// box, the bubble, the praise, the hint box and the erasing of bands, as text runs and pixels.
#include <QColor>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/app.h"
#include "drawing/qt_internal.h"
#include "framework/ecran_standard.h"

namespace {

constexpr double kPx = 4.0 / 3.0; // pixels to the point

using Texts = std::vector<std::string>;

std::string lower(const Text& t) {
    std::string s = toUtf8(t);
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The drawings alone: no question and no exit.
class Ecran : public EcranStandard {
  public:
    using EcranStandard::EcranStandard;
    void nouvelleQuestion() override {}

  protected:
    const SortiesEcran& sorties() const override { return sorties_; }
    SortiesEcran sorties_;
};

class Drawings : public ::testing::Test {
  protected:
    App app{std::make_unique<FakeClock>(), 1, true};
    LineVariables v;
    Ecran ecran{app, U"ecran", v};

    Texts texts() const {
        Texts out;
        for (const TextRun& r : ecran.textRuns())
            out.push_back(toUtf8(r.text));
        return out;
    }
    const TextRun& run(const char* text) const {
        for (const TextRun& r : ecran.textRuns())
            if (toUtf8(r.text) == text) return r;
        ADD_FAILURE() << "no run " << text;
        static TextRun none{};
        return none;
    }
    const QImage& image() const { return ecran.surface().image; }
    bool white(int x, int y) const { return image().pixelColor(x, y) == QColor(Qt::white); }
    // First and last pixels that are not white on a row or a column of the surface.
    std::pair<int, int> extentOnRow(double yPt) const {
        const int y = static_cast<int>(std::lround(yPt * kPx));
        int first = -1, last = -1;
        for (int x = 0; x < image().width(); ++x)
            if (!white(x, y)) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    // Pixels that are not white inside a box given in points.
    int marks(double left, double top, double right, double bottom) const {
        int n = 0;
        for (int y = static_cast<int>(std::ceil(top * kPx)); y < bottom * kPx; ++y)
            for (int x = static_cast<int>(std::ceil(left * kPx)); x < right * kPx; ++x)
                n += !white(x, y);
        return n;
    }
    std::pair<int, int> extentOnColumn(double xPt) const {
        const int x = static_cast<int>(std::lround(xPt * kPx));
        int first = -1, last = -1;
        for (int y = 0; y < image().height(); ++y)
            if (!white(x, y)) {
                if (first < 0) first = y;
                last = y;
            }
        return {first, last};
    }
};

// Edges drawn with a line width of 3 pixels lie within 2 pixels of their place.
void expectEdges(std::pair<int, int> got, double firstPt, double lastPt, const char* what) {
    EXPECT_NEAR(got.first, firstPt * kPx, 2.0) << what;
    EXPECT_NEAR(got.second, lastPt * kPx, 2.0) << what;
}

TEST_F(Drawings, LinePrintSpacesEverythingButDigitsOfOneNumberAndSquares) {
    const struct {
        const char* line;
        Texts runs;
    } cases[] = {
        {"-3x(2+5)",
         {"A = -", " ", "3", " ", "x", " ", "(", " ", "2", " ", "+", " ", "5", " ", ")"}},
        {"12²", {"A = 1", "2", "²"}},
        {"", {"A = "}},
        {"-5", {"A = -", " ", "5"}},
        {"5²x(1)x10",
         {"A = 5", "²", " ", "x", " ", "(", " ", "1", " ", ")", " ", "x", " ", "1", "0"}},
        {"x²-x", {"A = x", "²", " ", "-", " ", "x"}},
    };
    v.lettre = U"A";
    v.posX = 140;
    v.posY = 90;
    v.couleur = 12;
    for (const auto& c : cases) {
        ecran.cls();
        ecran.setFont(U"Arial", 16);
        ecran.afficheLigne(fromUtf8(c.line));
        EXPECT_EQ(texts(), c.runs) << c.line;

        // Side by side from posX; the small "x" (not the first character) in Arial 10, 6
        // points lower; everything else in Times New Roman 18 on posY; all in couleur.
        double x = 140;
        for (const TextRun& r : ecran.textRuns()) {
            const bool small = r.text == U"x";
            EXPECT_DOUBLE_EQ(r.x, x) << c.line << " " << toUtf8(r.text);
            EXPECT_EQ(r.y, small ? 96 : 90) << c.line;
            EXPECT_EQ(lower(r.font), small ? "arial" : "times new roman") << c.line;
            EXPECT_EQ(r.size, small ? 10 : 18) << c.line;
            EXPECT_EQ(r.color, paletteColor(12)) << c.line;
            x += r.width;
        }
        EXPECT_EQ(lower(ecran.font().name), "times new roman") << c.line;
        EXPECT_EQ(ecran.font().size, 18) << c.line;
    }
}

TEST_F(Drawings, ScoreBoxSpansTheTextPlusTwentyPointsOnEachSide) {
    for (int score : {0, 7, 123}) {
        ecran.cls();
        v.nbReussites = score;
        v.etapeCourante = 4;
        ecran.afficheScore();
        const Text expected = U" Score = " + fromUtf8(std::to_string(score));
        EXPECT_EQ(v.texteMessage, expected);
        ASSERT_EQ(texts(), Texts{toUtf8(expected)});
        const TextRun& r = ecran.textRuns()[0];
        const double w = std::nearbyint(r.width / 2); // whole points, halves to even
        EXPECT_DOUBLE_EQ(r.x, 240 - w) << score;
        EXPECT_EQ(r.y, 326);
        EXPECT_EQ(r.color, paletteColor(15));
        EXPECT_EQ(lower(r.font), "arial");
        EXPECT_EQ(r.size, 16);
        EXPECT_EQ(v.etapeCourante.value(), 1);
        EXPECT_TRUE(ecran.fleche.visible && ecran.arret.visible);

        expectEdges(extentOnRow(335), 240 - w - 20, 240 + w + 20, "score box, across");
        expectEdges(extentOnColumn(240 - w - 10), 320, 350, "score box, down");
        // Grey border, red inside.
        const int y = static_cast<int>(std::lround(335 * kPx));
        const int left = extentOnRow(335).first;
        EXPECT_EQ(image().pixelColor(left + 1, y), QColor(128, 128, 128));
        EXPECT_EQ(image().pixelColor(left + 6, y), QColor(128, 0, 0));
    }
}

TEST_F(Drawings, MessageBubbleIsFortyPointsWiderThanItsTextOnEachSide) {
    const Text longMessage = U"Il manque une parenthèse fermante";
    ecran.afficheMessage(longMessage);
    EXPECT_EQ(v.messageAffiche.value(), 1);
    const TextRun first = ecran.textRuns().at(0);
    const double w = std::nearbyint(first.width / 2);
    EXPECT_EQ(first.text, longMessage);
    EXPECT_DOUBLE_EQ(first.x, 240 - w);
    EXPECT_EQ(first.y, 290);
    EXPECT_EQ(first.color, paletteColor(15));
    expectEdges(extentOnRow(300), 200 - w, 280 + w, "bubble, across");
    const double halfHeight = (40 + w) * 0.15;
    expectEdges(extentOnColumn(240), 300 - halfHeight, 300 + halfHeight, "bubble, down");

    // A second, shorter message draws over the first without erasing the rest of it.
    ecran.afficheMessage(U"Non");
    expectEdges(extentOnRow(300), 200 - w, 280 + w, "two bubbles");
    EXPECT_EQ(texts().back(), "Non");
}

TEST_F(Drawings, PraiseCentresBravoInItsEllipseAndShowsTheScore) {
    v.nbReussites = 2;
    ecran.felicite();
    EXPECT_EQ(v.nbReussites.value(), 3);
    EXPECT_EQ(ecran.titre.caption(), U"  Félicitations  ");
    EXPECT_EQ(texts(), (Texts{"Bravo", " Score = 3"}));
    const TextRun& bravo = run("Bravo");
    EXPECT_EQ(bravo.x, std::nearbyint(240 - bravo.width / 2));
    EXPECT_EQ(bravo.y, 280);
    EXPECT_EQ(bravo.size, 20);
    EXPECT_EQ(bravo.color, paletteColor(15));
    EXPECT_EQ(v.posX.value(), bravo.x);
    EXPECT_EQ(v.posY.value(), 280);
    expectEdges(extentOnRow(292), 200, 280, "ellipse, across");
    EXPECT_NEAR(extentOnColumn(240).first, (292 - 28) * kPx, 2.0) << "ellipse, top";
}

TEST_F(Drawings, HintBoxCentresTheHintUnderItsFirstLine) {
    v.texteMessage = U"calcule d'abord ce qui est entre parenthèses";
    ecran.afficheAide();
    EXPECT_EQ(texts(), (Texts{"Tu te trompes, ", toUtf8(v.texteMessage)}));
    EXPECT_EQ(run("Tu te trompes, ").x, 180);
    EXPECT_EQ(run("Tu te trompes, ").y, 260);
    const TextRun& hint = ecran.textRuns()[1];
    EXPECT_EQ(hint.x, 240 - std::nearbyint(hint.width / 2));
    EXPECT_EQ(hint.y, 290);
    EXPECT_EQ(hint.color, paletteColor(0));
    expectEdges(extentOnRow(300), 40, 440, "hint box");
    EXPECT_EQ(image().pixelColor(static_cast<int>(50 * kPx), static_cast<int>(300 * kPx)),
              QColor(0, 255, 255));
}

TEST_F(Drawings, ErasingABandRemovesWhatLiesInItAndKeepsTheRest) {
    const struct {
        const char* what;
        void (EcranStandard::*erase)();
        double top, bottom, left; // the band painted white, in points
        Texts kept;
    } cases[] = {
        {"message band",
         &EcranStandard::effaceBandeMessage,
         240,
         350,
         0,
         {"A = 2", " ", "+", " ", "3", "bas", "A = 5"}},
        {"current answer line",
         &EcranStandard::effaceReponse,
         90,
         130,
         138,
         {"A = 2", " ", "+", " ", "3", "Tu te trompes, ", "indice", " Score = 0", "bas"}},
    };
    for (const auto& c : cases) {
        ecran.cls();
        v.lettre = U"A";
        v.couleur = 1;
        v.posX = 140;
        v.posY = 60;
        ecran.afficheLigne(U"2+3");
        v.texteMessage = U"indice";
        ecran.afficheAide();
        v.nbReussites = 0;
        ecran.afficheScore();
        ecran.currentX = 140;
        ecran.currentY = 400;
        ecran.setForeColorIndex(0);
        ecran.print(U"bas");
        v.posY = 90;
        ecran.afficheLigne(U"5");

        (ecran.*c.erase)();
        EXPECT_EQ(texts(), c.kept) << c.what;
        EXPECT_EQ(marks(c.left, c.top, ecran.scaleWidth(), c.bottom), 0) << c.what;
        // What lies outside the band is still drawn: the line at y 60 and the text at y 400.
        EXPECT_GT(marks(140, 60, 240, 90), 0) << c.what;
        EXPECT_GT(marks(140, 400, 200, 430), 0) << c.what;
    }
}

// A run printed again just as it stands replaces its record, which goes on top of those
// printed since; a run that differs in text, place, font, size, width or colour keeps both,
// as both may show.
TEST_F(Drawings, PrintingARunAgainReplacesItsRecord) {
    struct Print {
        const char* text;
        double x, y;
        const char* font;
        double size;
        bool bold;
        int colour;
    };
    const Print first{"12", 100, 50, "Arial", 16, false, 1};
    const struct {
        const char* what;
        Print again;
        Texts runs;
    } cases[] = {
        {"the same", first, {"ab", "12"}},
        {"another text", {"13", 100, 50, "Arial", 16, false, 1}, {"12", "ab", "13"}},
        {"another x", {"12", 101, 50, "Arial", 16, false, 1}, {"12", "ab", "12"}},
        {"another y", {"12", 100, 51, "Arial", 16, false, 1}, {"12", "ab", "12"}},
        {"another font", {"12", 100, 50, "Verdana", 16, false, 1}, {"12", "ab", "12"}},
        {"another size", {"12", 100, 50, "Arial", 18, false, 1}, {"12", "ab", "12"}},
        {"bold and wider", {"ab", 100, 80, "Arial", 16, true, 1}, {"12", "ab", "ab"}},
        {"another colour", {"12", 100, 50, "Arial", 16, false, 4}, {"12", "ab", "12"}},
    };
    auto print = [&](const Print& p) {
        ecran.setFont(fromUtf8(p.font), p.size);
        ecran.setFontBold(p.bold);
        ecran.setForeColorIndex(p.colour);
        ecran.currentX = p.x;
        ecran.currentY = p.y;
        ecran.print(fromUtf8(p.text));
    };
    for (const auto& c : cases) {
        ecran.cls();
        print(first);
        print({"ab", 100, 80, "Arial", 16, false, 1});
        for (int i = 0; i < 3; ++i)
            print(c.again);
        EXPECT_EQ(texts(), c.runs) << c.what;
        EXPECT_EQ(ecran.textRuns().back().color, paletteColor(c.again.colour)) << c.what;
    }
}

} // namespace
