// Every screen a program's screens may show (their exits, cycles, buttons and end screens) is
// registered in that program: each is shown in turn from the startup screen on.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ecrans_vises.h"
#include "tools/player.h"

namespace {

std::vector<std::string> programmes() {
    std::vector<std::string> noms;
    std::ifstream in(RANDOM_PLAY_LIST);
    for (std::string ligne; std::getline(in, ligne);) {
        std::istringstream mots(ligne);
        std::string nom;
        if (mots >> nom && nom[0] != '#') noms.push_back(nom);
    }
    return noms;
}

TEST(EcransVises, EveryScreenNamedByAScreenIsRegistered) {
    const std::vector<std::string> noms = programmes();
    ASSERT_FALSE(noms.empty());
    for (const std::string& programme : noms) {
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
