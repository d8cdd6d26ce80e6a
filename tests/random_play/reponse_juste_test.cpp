// The right answers random play types: played from a level's first question on, each is
// praised, and the level runs to its end screen without a wrong line.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/player.h"

namespace {

// "Bravo", or " Bravo" where a screen prints it with a leading blank.
bool bravoAffiche(const Form& f) {
    const auto& runs = f.textRuns();
    return std::any_of(runs.begin(), runs.end(),
                       [](const TextRun& r) { return r.text == U"Bravo" || r.text == U" Bravo"; });
}

TEST(ReponseJuste, PlaysEachLevelRightThroughToItsEnd) {
    // Quillot's first levels go on at 5 points in their second parts.
    const struct {
        const char* programme;
        const char* ouverture;           // from the startup screen to the level's first question
        const char* ecran;               // the level's screen
        const char* fin;                 // the screen the level ends on
        int points;                      // the "Bravo" it takes
        const char* suite = "key Right"; // the key that asks the next question
    } niveaux[] = {
        // clang-format off
        {"bostnik",  "click Commande3", "lignes4",   "Aurevoir", 10},
        {"dwovan",   "",                "lignes1",   "Aurevoir", 10},
        {"orlume",   "click Commande2", "formule2",  "FIN",      10},
        {"zintor",   "click Commande1", "intro",     "FIN",      10},
        {"zintor",   "click Commande2", "Pradvin",   "FIN",      10},
        {"zintor",   "click Commande3", "lignes",    "FIN",      10},
        {"quillot",  "click Commande2", "algebr11",  "FIN1",     10},
        {"quillot",  "click Commande3", "algebr21",  "FIN2",     10},
        {"quillot",  "click Commande4", "algebr31",  "FIN3",     10},
        {"tuvasil",  "click Commande2", "Tuvasil1",  "FIN",      10},
        {"tuvasil",  "click Commande3", "Tuvasil2",  "FIN",      10},
        {"tuvasil",  "click Commande4", "Tuvasil31", "FIN",      10},
        {"tuvasil",  "click Commande5", "Tuvasil4",  "FIN",      10},
        {"nelbrath", "click Commande2", "algebr31",  "FIN1",     10},
        {"nelbrath", "click Commande3", "algebre2",  "FIN2",     9},
        {"nelbrath", "click Commande4", "algebre3",  "FIN3",     9},
        {"skovane",  "click Commande1", "Addition1", "FIN",      20, "key Enter"},
        {"skovane",  "click Commande2", "Addition2", "FIN",      20, "key Enter"},
        {"skovane",  "click Commande3", "Addition3", "FIN",      20, "key Enter"},
        // clang-format on
    };
    for (const auto& n : niveaux)
        for (std::uint64_t seed : {1, 2}) {
            SCOPED_TRACE(std::string(n.programme) + " " + n.ouverture + " seed " +
                         std::to_string(seed));
            Player p(n.programme, seed);
            p.script(n.ouverture);
            ASSERT_EQ(toUtf8(p.app().active()->name()), n.ecran);
            int bravos = 0;
            // A line program may take several right lines to a question.
            for (int essais = 0; essais < 100 && !p.app().ended(); ++essais) {
                const Form& f = *p.app().active();
                if (f.name() == fromUtf8(n.fin)) break;
                const auto lignes = f.lignesReponseJuste();
                ASSERT_FALSE(lignes.empty()) << toUtf8(f.name()) << " waits for no answer";
                for (const auto& ligne : lignes)
                    p.script(ligne);
                if (bravoAffiche(*p.app().active())) {
                    ++bravos;
                    p.script(n.suite);
                }
            }
            ASSERT_FALSE(p.app().ended());
            EXPECT_EQ(toUtf8(p.app().active()->name()), n.fin);
            EXPECT_EQ(bravos, n.points);
        }
}

} // namespace
