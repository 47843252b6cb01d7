// Every line of every shipped layout file, deleted in turn: the game either builds a scene that
// plays a whole match, or refuses the content with one message that names the file and the
// line. It never crashes and never plays on with a part missing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "platform/Csv.h"
#include "platform/Log.h"
#include "simulator/MatchRunner.h"

namespace pelumo {
namespace {

// What became of the game with one line of a layout deleted.
struct Outcome {
    enum Kind { Played, Refused, Broke } kind = Broke;
    std::string detail;
};

// Builds, starts and plays one match on `content` in a child process, so that a crash is
// reported like any other outcome.
Outcome PlayOn(const SceneContent& content, uint64_t seed) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {Outcome::Broke, "pipe failed"};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        Log::SetSink([](std::string_view, std::string_view, std::string_view) {});
        auto say = [&](const std::string& text) {
            if (write(pipeEnds[1], text.data(), text.size()) < 0)
                _exit(5);
        };
        HeadlessGame game(seed);
        std::string error;
        if (!game.Build(content, error)) {
            say(error);
            _exit(3);
        }
        game.Start();
        MatchSetup setup;
        setup.seed = seed;
        MatchSummary m = PlayMatch(game, setup);
        say(m.breach);
        _exit(m.breach.empty() && !m.rounds.empty() ? 0 : 4);
    }
    close(pipeEnds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return {Outcome::Broke, std::string("crashed: ") + strsignal(WTERMSIG(status))};
    switch (WEXITSTATUS(status)) {
        case 0:
            return {Outcome::Played, ""};
        case 3:
            return {Outcome::Refused, said};
        case 4:
            return {Outcome::Broke, "the match went wrong: " + (said.empty() ? "no round" : said)};
        default:
            return {Outcome::Broke, "exited with " + std::to_string(WEXITSTATUS(status))};
    }
}

// Tells whether a message starts with "content/scene/NAME.layout:LINE: " (or without the line),
// after the folders of the content.
bool NamesALayoutLine(const std::string& message) {
    const size_t first = message.find(' ');
    const std::string head = message.substr(0, first);
    const size_t layout = head.find(".layout:");
    if (head.find("content/scene/") == std::string::npos || layout == std::string::npos)
        return false;
    const std::string rest = head.substr(layout + 8);
    if (rest.empty())
        return first != std::string::npos;  // "file.layout: ..."
    return rest.back() == ':' && rest.size() > 1 &&
           rest.find_first_not_of("0123456789") == rest.size() - 1;
}

// One share of the lines of a layout file: every line whose index leaves `share` when divided
// by `shares`, so that the shares run side by side.
struct LineShare {
    const char* file;
    int share, shares;
};

void PrintTo(const LineShare& s, std::ostream* out) {
    *out << s.file << " share " << s.share + 1 << " of " << s.shares;
}

class LayoutLines : public ::testing::TestWithParam<LineShare> {};

TEST(LayoutLinesHarness, TheShippedContentPlaysAWholeMatch) {
    SceneContent shipped;
    std::string error;
    ASSERT_TRUE(LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, shipped, error)) << error;
    Outcome outcome = PlayOn(shipped, 1);
    EXPECT_EQ(outcome.kind, Outcome::Played) << outcome.detail;
}

TEST_P(LayoutLines, DeletingAnyLineGivesAWorkingSceneOrOneMessageNamingIt) {
    const LineShare mine = GetParam();
    SceneContent shipped;
    std::string error;
    ASSERT_TRUE(LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, shipped, error)) << error;
    size_t index = 0;
    while (index < shipped.layouts.size() &&
           shipped.layouts[index].path.find(mine.file) == std::string::npos)
        ++index;
    ASSERT_LT(index, shipped.layouts.size());
    const std::string path = shipped.layouts[index].path;
    std::string text;
    ASSERT_TRUE(ReadTextFile(path, text));

    std::vector<std::string> lines;
    for (size_t from = 0; from <= text.size();) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    for (size_t k = static_cast<size_t>(mine.share); k < lines.size();
         k += static_cast<size_t>(mine.shares)) {
        const std::string& line = lines[k];
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::string damaged;
        for (size_t j = 0; j < lines.size(); ++j) {
            if (j != k)
                damaged += lines[j] + "\n";
        }
        SCOPED_TRACE(path + " without line " + std::to_string(k + 1) + ": " + line);
        SceneContent content = shipped;
        Outcome outcome;
        if (!ParseLayout(damaged, path, content.layouts[index].roots, error)) {
            outcome = {Outcome::Refused, error};
        } else {
            outcome = PlayOn(content, k + 1);
        }
        if (outcome.kind == Outcome::Refused) {
            // The line that is gone cannot be named: the message names the line that looks
            // for what was on it, or the line where it is missing; a part that the game needs
            // somewhere in a file (its controller, its camera) has only the file to name.
            EXPECT_TRUE(NamesALayoutLine(outcome.detail))
                << "the refusal names no line of a layout: " << outcome.detail;
        } else if (outcome.kind == Outcome::Broke) {
            ADD_FAILURE() << outcome.detail;
        }
    }
}

std::vector<LineShare> Shares() {
    std::vector<LineShare> shares;
    for (auto [file, count] : {std::pair{"table.layout", 3}, std::pair{"interface.layout", 12}}) {
        for (int k = 0; k < count; ++k)
            shares.push_back({file, k, count});
    }
    return shares;
}

INSTANTIATE_TEST_SUITE_P(ShippedLayouts, LayoutLines, ::testing::ValuesIn(Shares()),
                         [](const ::testing::TestParamInfo<LineShare>& c) {
                             std::string file = c.param.file;
                             return file.substr(0, file.find('.')) + "_" +
                                    std::to_string(c.param.share + 1) + "_of_" +
                                    std::to_string(c.param.shares);
                         });

}  // namespace
}  // namespace pelumo
