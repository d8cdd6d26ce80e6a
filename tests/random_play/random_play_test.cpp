// Random play over every program, with the seeds and screens its add_programme records.
// RANDOM_PLAY_EVENTS sets the events each program gets, shared by its seeds (the full run is
// 200000), so that a program joining the list takes nothing from the others. RANDOM_PLAY_SEEDS
// ("7 8 9") plays every program from those seeds instead.
#include <gtest/gtest.h>

#include "framework/line_editor.h"
#include "framework/programme_bloc.h"
#include "tests/support/plans_jeu.h"
#include "tools/monkey.h"
#include "tools/player.h"

namespace {

long long eventsPerRun(const Plan& plan) {
    const char* v = std::getenv("RANDOM_PLAY_EVENTS");
    const long long perProgram = v ? std::atoll(v) : 7500;
    const auto runs = static_cast<long long>(plan.seeds.size());
    return runs ? std::max(1LL, perProgram / runs) : 0;
}

class RandomPlay : public testing::TestWithParam<Plan> {};

TEST_P(RandomPlay, KeepsEveryRuleAndVisitsEveryScreen) {
    const Plan& plan = GetParam();
    ASSERT_FALSE(plan.seeds.empty());
    const long long n = eventsPerRun(plan);
    std::set<std::string> visited;
    for (std::uint64_t seed : plan.seeds) {
        Player player(plan.program, seed);
        const RandomPlayReport r = randomPlay(player, RandomPlayOptions::fromEnvironment(n));
        ASSERT_TRUE(r.fault.empty()) << describeFailure(player, r);
        EXPECT_EQ(r.sent, n);
        visited.insert(r.screens.begin(), r.screens.end());
    }
    for (const auto& screen : plan.screens)
        EXPECT_TRUE(visited.count(screen)) << plan.program << " never showed " << screen;
}

INSTANTIATE_TEST_SUITE_P(Programmes, RandomPlay,
                         testing::ValuesIn(readPlansToPlay(RANDOM_PLAY_LIST)),
                         [](const auto& info) { return info.param.program; });

// RANDOM_PLAY_SEEDS: a text that is not all seeds stops the run rather than play other seeds.
TEST(RandomPlay, ReadsTheSeedsGivenInsteadOfTheRecordedOnes) {
    using Seeds = std::vector<std::uint64_t>;
    const struct {
        const char* text;
        std::optional<Seeds> seeds;
    } cas[] = {
        {"20261216 20261217 20261218", Seeds{20261216, 20261217, 20261218}},
        {" 0\t18446744073709551615 ", Seeds{0, 18446744073709551615ULL}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1,2", std::nullopt},
        {"7 8x", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"18446744073709551616", std::nullopt},
    };
    for (const auto& k : cas)
        EXPECT_EQ(parseSeeds(k.text), k.seeds) << '"' << k.text << '"';
}

TEST(RandomPlay, DrawsTheSameEventsForTheSameSeed) {
    Player a("bostnik", 5), b("bostnik", 5), c("bostnik", 6);
    const auto ra = randomPlay(a, RandomPlayOptions::fromEnvironment(300));
    const auto rb = randomPlay(b, RandomPlayOptions::fromEnvironment(100));
    const auto rc = randomPlay(c, RandomPlayOptions::fromEnvironment(100));
    // The first k events do not depend on the count asked, so "monkey k" replays a crash.
    EXPECT_EQ(std::vector<std::string>(ra.events.begin(), ra.events.begin() + 100), rb.events);
    EXPECT_NE(rb.events, rc.events);
    EXPECT_EQ(replayEvents("bostnik", 5, ra.events), "");
}

// A faulty screen: it lets the typed line grow past the editor's limit, one "7" at a time.
class Sevens : public Form {
  public:
    Sevens(App& a, LineVariables& v) : Form(a, U"sept"), v_(v) {}
    void Form_KeyPress(char32_t c) override {
        if (c == U'7') v_.reponse += c;
    }
    void verifieInvariants(std::vector<std::string>& fautes) const override {
        if (v_.reponse.size() > static_cast<size_t>(kLongueurMaxLigne))
            fautes.push_back("reponse holds " + std::to_string(v_.reponse.size()) +
                             " characters, more than " + std::to_string(kLongueurMaxLigne));
    }

  private:
    LineVariables& v_;
};

class SevensProgram : public ProgrammeLignes {
  public:
    Text startup() const override { return U"sept"; }
    void registerScreens(App& app) override {
        app.registerScreen(U"sept", [this](App& a) { return std::make_unique<Sevens>(a, v); });
    }
};

TEST(RandomPlay, CutsAFailingRunDownToTheEventsThatMatter) {
    Player p(
        "sevens", [] { return std::make_unique<SevensProgram>(); }, 4);
    const auto r = randomPlay(p, RandomPlayOptions::fromEnvironment(100000));
    ASSERT_FALSE(r.fault.empty());
    EXPECT_LT(r.sent, 100000);
    EXPECT_EQ(r.fault, "invariant: reponse holds 39 characters, more than 38");
    // Only the 39 keys that typed a 7 are left, and they still fail from a fresh start.
    EXPECT_EQ(r.events.size(), 39u);
    for (const auto& e : r.events)
        EXPECT_NE(e.find('7'), std::string::npos) << e;
    EXPECT_EQ(replayEvents(p, r.events), r.fault);
    const std::string text = describeFailure(p, r);
    EXPECT_NE(text.find("sevens with --seed 4"), std::string::npos) << text;

    // A line the player refuses is a fault too.
    std::vector<std::string> lines = r.events;
    lines.insert(lines.begin() + 5, "click nothing");
    EXPECT_EQ(replayEvents(p, lines).rfind("rejected line: no control named nothing", 0), 0u);
}

// A faulty screen: each key prints the count of keys at one point without wiping the last.
class Compteur : public Form {
  public:
    explicit Compteur(App& a) : Form(a, U"compteur") {}
    void Form_KeyPress(char32_t) override {
        currentX = currentY = 10;
        print(fromUtf8(std::to_string(++touches_)));
    }

  private:
    int touches_ = 0;
};

class CompteurProgram : public Program {
  public:
    Text startup() const override { return U"compteur"; }
    void registerScreens(App& app) override {
        app.registerScreen(U"compteur", [](App& a) { return std::make_unique<Compteur>(a); });
    }
    void visitVariables(const VarVisitor&) override {}
};

TEST(RandomPlay, FaultsAScreenWhosePrintedTextsPileUp) {
    Player p(
        "compteur", [] { return std::make_unique<CompteurProgram>(); }, 1);
    const std::vector<std::string> keys(301, "key 1");
    EXPECT_EQ(replayEvents(p, {keys.begin(), keys.end() - 1}), "");
    EXPECT_EQ(replayEvents(p, keys), "invariant: compteur holds 301 printed texts, more than 300");
}

// A small program for the close-box rule: the home "bas" shows "haut" on a key and is unloaded
// by it, as some levels unload their home; "haut" shows "fin" on a key. Only a mended "fin"
// takes a way by its close box: home, or the end of the program.
enum class FermetureFin { Rien, Bas, FinProgramme };

class Etage : public Form {
  public:
    Etage(App& a, Text nom, Text suivant, bool dechargeBas, FermetureFin fermeture)
        : Form(a, std::move(nom)), suivant_(std::move(suivant)), dechargeBas_(dechargeBas),
          fermeture_(fermeture) {}
    void Form_Load() override {
        if (dechargeBas_) app().unload(U"bas");
    }
    void Form_KeyPress(char32_t) override {
        if (!suivant_.empty()) app().show(suivant_);
    }
    void closeBox() override {
        if (fermeture_ == FermetureFin::Bas) app().show(U"bas");
        if (fermeture_ == FermetureFin::FinProgramme) app().end();
    }

  private:
    Text suivant_;
    bool dechargeBas_;
    FermetureFin fermeture_;
};

class EtagesProgram : public Program {
  public:
    explicit EtagesProgram(FermetureFin fin) : fin_(fin) {}
    Text startup() const override { return U"bas"; }
    void registerScreens(App& app) override {
        app.registerScreen(U"bas", [](App& a) {
            return std::make_unique<Etage>(a, U"bas", U"haut", false, FermetureFin::Rien);
        });
        app.registerScreen(U"haut", [](App& a) {
            return std::make_unique<Etage>(a, U"haut", U"fin", true, FermetureFin::Rien);
        });
        app.registerScreen(U"fin", [this](App& a) {
            return std::make_unique<Etage>(a, U"fin", U"", false, fin_);
        });
    }
    void visitVariables(const VarVisitor&) override {}

  private:
    FermetureFin fin_;
};

TEST(RandomPlay, ChecksWhereTheCloseBoxOfTheScreenInFrontLeads) {
    using enum FermetureFin;
    const struct {
        FermetureFin fin;
        const char* regleFin; // where the record says fin's close leads
        std::vector<std::string> events;
        const char* fault;
    } cas[] = {
        {Rien, "bas", {"key 1", "close haut"}, "close box: haut: the program ended"},
        {Rien, "bas", {"key 1", "key 1", "close fin"}, "close box: fin: haut in front, not bas"},
        {Bas, "bas", {"key 1", "key 1", "close fin"}, ""},
        {FinProgramme, "bas", {"key 1", "key 1", "close fin"}, "close box: fin: the program ended"},
        // A close declared to end the program.
        {FinProgramme, kCloseEnds, {"key 1", "key 1", "close fin"}, ""},
        {Rien,
         kCloseEnds,
         {"key 1", "key 1", "close fin"},
         "close box: fin: haut in front, the program not ended"},
        {Bas,
         kCloseEnds,
         {"key 1", "key 1", "close fin"},
         "close box: fin: bas in front, the program not ended"},
        // Behind the screen in front, or not declared: not checked.
        {Rien, "bas", {"key 1", "key 1", "close haut"}, ""},
        {Rien, "bas", {"close bas"}, ""},
    };
    for (const auto& k : cas) {
        Player p(
            "etages", [f = k.fin] { return std::make_unique<EtagesProgram>(f); }, 1);
        p.closes = {{"haut", "bas"}, {"fin", k.regleFin}};
        EXPECT_EQ(replayEvents(p, k.events), k.fault) << k.events.back() << " " << k.regleFin;
    }
}

// Lists random play once cut down to a single event: on the home screen these keys opened a
// screen with no name while its cycle was being reshaped.
TEST(RandomPlay, ReplaysTheListsItOnceFound) {
    const struct {
        const char* program;
        std::uint64_t seed;
        std::vector<std::string> events;
    } found[] = {
        {"bostnik", 1, {"key ("}},
        {"bostnik", 1, {"key Ctrl+Enter"}},
    };
    for (const auto& f : found)
        EXPECT_EQ(replayEvents(f.program, f.seed, f.events), "") << f.events.front();
}

} // namespace
