// A line-calculation program driven through the player, with readers of what its active
// screen shows.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "framework/variables.h"
#include "tools/player.h"

inline QString q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class LignesFixture : public ::testing::Test {
  protected:
    explicit LignesFixture(std::string program) : program_(std::move(program)) { restart(3); }
    void restart(std::uint64_t seed) { p = std::make_unique<Player>(makeProgram(program_), seed); }
    virtual LineVariables& v() = 0;

    void answer(const Text& line) { p->script("type " + toUtf8(line) + "\nkey Enter"); }
    void answer(long long value) { answer(fromUtf8(std::to_string(value))); }

    QString screen() { return p->dump()["screen"].toString(); }
    std::set<QString> loaded() {
        std::set<QString> s;
        for (const auto& f : p->dump()["loaded"].toArray())
            s.insert(f.toString());
        return s;
    }
    QJsonObject control(const char* name) {
        for (const auto& c : p->dump()["controls"].toArray())
            if (c.toObject()["name"].toString() == q(name)) return c.toObject();
        ADD_FAILURE() << "no control " << name << " on " << screen().toStdString();
        return {};
    }
    bool visible(const char* name) { return control(name)["visible"].toBool(); }
    QString titre() { return control("titre")["text"].toString(); }
    bool shows(const char* text) {
        for (const auto& r : p->dump()["texts"].toArray())
            if (r.toObject()["text"].toString() == q(text)) return true;
        return false;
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

    std::unique_ptr<Player> p;

  private:
    std::string program_;
};
