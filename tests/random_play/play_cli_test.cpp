// The play tool as a script writer meets it: exit status and what reaches stderr.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    int status;
    std::string err;
};

Outcome play(const std::string& args, const std::string& script) {
    // ctest runs the tests of this file in parallel processes: each keeps its own files.
    const std::string dir = testing::TempDir() + "play_" + std::to_string(getpid()) + "_";
    const std::string in = dir + "in.txt", err = dir + "err.txt";
    std::ofstream(in, std::ios::binary) << script;
    const std::string cmd =
        std::string(PLAY_BINARY) + " " + args + " < " + in + " > /dev/null 2> " + err;
    const int raw = std::system(cmd.c_str());
    std::ifstream e(err, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(e)), {});
    std::remove(in.c_str());
    std::remove(err.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text};
}

TEST(PlayTool, ExitsTwoWithAShortMessageOnABadScriptOrCommandLine) {
    const struct {
        const char* args;
        std::string script;
        int status;
    } cases[] = {
        {"bostnik", "", 0},
        {"bostnik", "key Right\ndump\n", 0},
        {"bostnik --seed 12abc", "", 2},
        {"bostnik --seed -1", "", 2},
        {"bostnik --seed 99999999999999999999999", "", 2},
        {"nosuchprogram", "", 2},
        {"bostnik", "click Commande1(99999999999)\n", 2},
        {"bostnik", "wait inf\n", 2},
        {"bostnik", "png /nonexistent-directory/x.png\n", 2},
        {"bostnik", "png /dev/full\n", 2},
        {"bostnik", "type \xC0\xAF\n", 2},
        {"bostnik", "type 1\xED\xA0\x80\n", 2},
        {"bostnik", std::string("\x00\x01\xff\xfe\n", 5), 2},
        {"bostnik", "key " + std::string(10'000'000, 'z') + "\n", 2},
        {"bostnik", "type " + std::string(10'000'000, '7') + "\n", 2},
        {"bostnik", "type " + std::string(60'000, '7') + "\n", 0},
        {"bostnik", "dump now\n", 2},
        {"bostnik --seed 1 --seed 2", "", 2},
        {"bostnik", "key F1\nkey F12\nkey Home\nkey End\nkey PgUp\nkey PgDn\n", 0},
        {"bostnik", "key F13\n", 2},
        {"bostnik", "clickat 10 20\nclickat -5 1e9\n", 0},
        {"bostnik", "clickat 10\n", 2},
        {"bostnik", "clickat 10 nan\n", 2},
        {"bostnik", "clickat Commande1\n", 2},
        {"bostnik", "close lignes\n", 0},
        {"bostnik", "close\n", 2},
        {"bostnik", "close lignes2\n", 2},
        {"bostnik", "close nosuchscreen\n", 2},
    };
    for (const auto& c : cases) {
        const Outcome r = play(c.args, c.script);
        EXPECT_EQ(r.status, c.status) << c.args << " " << c.script.substr(0, 40);
        EXPECT_LT(r.err.size(), 400u) << r.err.substr(0, 400);
    }
}

TEST(PlayTool, SaysWhenLinesComeAfterTheEnd) {
    // Esc on the home screen opens the goodbye screen, whose arrow ends the program.
    const Outcome ended = play("quillot", "key Esc\nclick flèche\n# a comment\n\ndump\nkey 1\n");
    EXPECT_EQ(ended.status, 0);
    EXPECT_NE(ended.err.find("ended before line 5; 2 line(s)"), std::string::npos) << ended.err;
    const Outcome quiet = play("quillot", "key Esc\nclick flèche\n# a comment\n");
    EXPECT_EQ(quiet.err.find("ended before"), std::string::npos) << quiet.err;
}

TEST(PlayTool, ClosesTheLastScreenAndEndsTheProgram) {
    // The home closed leaves for the goodbye screen, which ends the program closed in turn.
    const Outcome r = play("bostnik", "close lignes\nclose Aurevoir\nkey 1\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("ended before line 3"), std::string::npos) << r.err;
}

TEST(PlayTool, NamesTheScreensRandomPlayVisited) {
    const Outcome r = play("bostnik", "monkey 20\n");
    EXPECT_EQ(r.status, 0);
    const auto at = r.err.find("monkey: visited ");
    ASSERT_NE(at, std::string::npos) << r.err;
    const std::string line = r.err.substr(at, r.err.find('\n', at) - at) + " ";
    EXPECT_NE(line.find(" lignes "), std::string::npos) << line; // the startup screen
}

TEST(PlayTool, SaysWhenAClickDoesNothing) {
    // The arrows of a question stay hidden until it is answered.
    const Outcome r = play("bostnik", "click Commande1\nclick arret\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("click arret: hidden, nothing happens"), std::string::npos) << r.err;
}

} // namespace
