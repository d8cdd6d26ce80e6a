// A line-calculation program driven through the player, with readers of what its active
// screen shows.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "framework/variables.h"
#include "tests/support/lecture_ecran.h"

class LignesFixture : public ::testing::Test, protected LectureEcran {
  protected:
    explicit LignesFixture(std::string program) : program_(std::move(program)) { restart(3); }
    void restart(std::uint64_t seed) { p = std::make_unique<Player>(makeProgram(program_), seed); }
    virtual LineVariables& v() = 0;

    void answer(const Text& line) { p->script("type " + toUtf8(line) + "\nkey Enter"); }
    void answer(long long value) { answer(fromUtf8(std::to_string(value))); }

    std::set<QString> loaded() {
        std::set<QString> s;
        for (const auto& f : p->dump()["loaded"].toArray())
            s.insert(f.toString());
        return s;
    }
    // The runs of the line printed at y (the small "x" lies 6 lower) in one colour, no blanks.
    QString lineAt(double y, int colour) {
        QString s;
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            const double ry = r["y"].toDouble();
            if ((ry == y || ry == y + 6) && r["colour"].toInt(-1) == colour)
                s += r["text"].toString();
        }
        return s.remove(' ');
    }
    QString shown(const Text& line) {
        return QString::fromStdString(toUtf8(v().lettre + U"=" + line));
    }

  private:
    std::string program_;
};
