// A program driven through the player on its line screens: the right answers of the question
// shown, a level played up to a score, and a point praised.
#pragma once

#include <QJsonObject>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "tools/player.h"

namespace parcours {

inline bool bravoAffiche(const Form& f) {
    const auto& runs = f.textRuns();
    return std::any_of(runs.begin(), runs.end(),
                       [](const TextRun& r) { return r.text == U"Bravo" || r.text == U" Bravo"; });
}

inline bool flechesVisibles(const Form& f) {
    const Control* arret = f.control(U"arret");
    return arret && arret->visible;
}

inline int score(const Player& p) {
    return p.dump()["vars"].toObject()["nbReussites"].toInt(-1);
}

// The right answer of the question shown, line after line, until the arrows show; whether
// they did.
inline bool termineQuestion(Player& p) {
    for (int lignes = 0; lignes < 20 && !p.app().ended(); ++lignes) {
        const Form& f = *p.app().active();
        if (flechesVisibles(f)) return true;
        const auto reponse = f.lignesReponseJuste();
        if (reponse.empty()) {
            ADD_FAILURE() << toUtf8(f.name()) << " waits for no answer";
            return false;
        }
        for (const auto& ligne : reponse)
            p.script(ligne);
    }
    if (!p.app().ended() && flechesVisibles(*p.app().active())) return true;
    ADD_FAILURE() << "the question never ends";
    return false;
}

// A script whose line "juste" types the right answer of the question shown, and whose line
// "points N" answers questions right until the score is N.
inline void joue(Player& p, const std::string& script) {
    std::istringstream lignes(script);
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (ligne.rfind("points ", 0) == 0) {
            const int but = std::stoi(ligne.substr(7));
            for (int questions = 0; questions < 30 && score(p) < but; ++questions) {
                if (!termineQuestion(p)) return;
                if (score(p) < but) p.script("key Right");
            }
            ASSERT_EQ(score(p), but) << ligne;
            continue;
        }
        if (ligne != "juste") {
            p.script(ligne);
            continue;
        }
        for (const auto& l : p.app().active()->lignesReponseJuste())
            p.script(l);
    }
}

// Answers questions right until one earns a point (one left over from before may earn
// nothing): it is praised and scored.
inline void gagneUnPoint(Player& p) {
    const int avant = score(p);
    for (int questions = 0; questions < 3; ++questions) {
        ASSERT_TRUE(termineQuestion(p));
        if (score(p) > avant) break;
        p.script("key Right");
    }
    EXPECT_EQ(score(p), avant + 1);
    EXPECT_TRUE(bravoAffiche(*p.app().active()));
}

} // namespace parcours
