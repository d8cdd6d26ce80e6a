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

} // namespace
