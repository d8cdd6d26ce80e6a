// Readers of what the active screen of a program driven through the player shows: shared by
// the screen tests of every program.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>

#include "tools/player.h"

inline QString q(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class LectureEcran {
  protected:
    QString screen() { return p->dump()["screen"].toString(); }
    QJsonObject control(const char* name) {
        for (const auto& c : p->dump()["controls"].toArray())
            if (c.toObject()["name"].toString() == q(name)) return c.toObject();
        ADD_FAILURE() << "no control " << name << " on " << screen().toStdString();
        return {};
    }
    bool visible(const char* name) { return control(name)["visible"].toBool(); }
    // The printed-text records the active screen holds after one run of a script of three keys
    // and after 2,000 keys of it.
    std::pair<std::size_t, std::size_t> recordsApres2000Touches(const std::string& troisTouches) {
        p->script(troisTouches);
        const std::size_t premiers = p->app().active()->textRuns().size();
        for (int touches = 3; touches < 2000; touches += 3)
            p->script(troisTouches);
        return {premiers, p->app().active()->textRuns().size()};
    }
    QString titre() { return control("titre")["text"].toString(); }
    // A text run on screen, exactly so, or at (x, y) in a colour (-1: any).
    bool shows(const QString& text, double y = -1, int colour = -1, double x = -1) {
        for (const auto& e : p->dump()["texts"].toArray()) {
            const QJsonObject r = e.toObject();
            if (r["text"].toString() == text && (y < 0 || r["y"].toDouble() == y) &&
                (colour < 0 || r["colour"].toInt() == colour) && (x < 0 || r["x"].toDouble() == x))
                return true;
        }
        return false;
    }
    bool shows(const char* text, double y = -1, int colour = -1, double x = -1) {
        return shows(q(text), y, colour, x);
    }
    bool shows(const Text& text, double y = -1, int colour = -1, double x = -1) {
        return shows(QString::fromStdString(toUtf8(text)), y, colour, x);
    }

    std::unique_ptr<Player> p;
};
