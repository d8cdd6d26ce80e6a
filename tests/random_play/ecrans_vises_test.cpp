// Every screen a program's screens may show (their exits, cycles, buttons and end screens) is
// registered in that program: each is shown in turn from the startup screen on.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ecrans_vises.h"
#include "tests/support/plans_jeu.h"
#include "tools/player.h"

namespace {

TEST(EcransVises, EveryScreenNamedByAScreenIsRegistered) {
    const std::vector<Plan> plans = readPlans(RANDOM_PLAY_LIST);
    ASSERT_FALSE(plans.empty());
    for (const Plan& plan : plans) {
        const std::string& programme = plan.program;
        Player p(programme, 1);
        App& app = p.app();
        std::set<Text> vus{app.active()->name()};
        std::vector<Text> aVoir;
        auto releve = [&] {
            for (Form* f : app.loaded())
                if (auto* e = dynamic_cast<const EcransVises*>(f)) e->ecransVises(aVoir);
        };
        releve();
        while (!aVoir.empty() && !app.ended()) {
            const Text nom = aVoir.back();
            aVoir.pop_back();
            if (!vus.insert(nom).second) continue;
            try {
                app.dispatch([&] { app.show(nom); });
            } catch (const std::logic_error& e) {
                ADD_FAILURE() << programme << ": " << toUtf8(nom) << " is not registered";
                continue;
            }
            releve();
        }
        EXPECT_GT(vus.size(), 1u) << programme;
    }
}

// The close rules of the programs' records name registered screens on both sides (or the end
// of the program after the close): a misspelt name would leave a rule never checked.
TEST(EcransVises, EveryScreenOfTheCloseRulesIsRegistered) {
    for (const Plan& plan : readPlans(RANDOM_PLAY_LIST)) {
        auto enregistre = [&](const std::string& nom) {
            Player p(plan.program, 1);
            App& app = p.app();
            try {
                app.dispatch([&] { app.show(fromUtf8(nom)); });
            } catch (const std::logic_error&) {
                ADD_FAILURE() << plan.program << ": " << nom << " is not registered";
            }
        };
        for (const auto& [ferme, devant] : programCloses(plan.program)) {
            enregistre(ferme);
            if (devant != kCloseEnds) enregistre(devant);
        }
    }
}

} // namespace
