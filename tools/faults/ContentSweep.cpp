// Edits every line of every shipped content file in turn, one edit at a time, and plays a whole
// match on each edited copy with the saved state checked at every white turn: the game must
// either refuse the content with one message naming a file and its line, or play the match and
// save and load it without a difference. An edit that starts and then breaks a save or the match,
// or that crashes, is a fault.
//
//   pelumo-content-sweep CONTENT-DIR [--file RELATIVE-PATH]... [--share K/N]
//
// The edits: the line deleted, doubled, cut in half; its first number made 1e999 or nan; a
// character that saved games keep for themselves (; | : $ %) put into its first name. With
// --file only the files named are edited; with --share K/N only every N-th edit, from the K-th
// (counted from 0), is tried, so that N processes share the edits of the largest file too.
// Prints one line per fault ("FAULT file:line edit: what happened") and then a table of outcomes
// per file; exits with 1 when there was a fault.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "platform/Csv.h"
#include "platform/Log.h"
#include "simulator/MatchRunner.h"

namespace {

namespace fs = std::filesystem;
using namespace pelumo;

// What became of the game on one edited copy.
enum class Outcome { Refused, RefusedFileOnly, Played, Unnamed, Broke };

struct Result {
    Outcome outcome = Outcome::Broke;
    std::string detail;
};

// The edits tried on a line; an edit that does not apply to the line gives no text.
struct Edit {
    const char* name;
    bool (*apply)(const std::string& line, std::string& edited);
};

bool IsComment(const std::string& line) {
    const size_t first = line.find_first_not_of(' ');
    return first == std::string::npos || line[first] == '#';
}

// Where the first number of the line stands, and how long it is.
bool FirstNumber(const std::string& line, size_t& at, size_t& length) {
    for (size_t i = 0; i < line.size(); ++i) {
        const bool digit = line[i] >= '0' && line[i] <= '9';
        const bool starts = i == 0 || line[i - 1] == ',' || line[i - 1] == '=' ||
                            line[i - 1] == ' ' || line[i - 1] == '"' || line[i - 1] == '-';
        if (!digit || !starts)
            continue;
        at = i > 0 && line[i - 1] == '-' ? i - 1 : i;
        size_t end = i;
        while (end < line.size() &&
               (std::isdigit(static_cast<unsigned char>(line[end])) || line[end] == '.'))
            ++end;
        length = end - at;
        return true;
    }
    return false;
}

bool ReplaceNumber(const std::string& line, std::string& edited, const char* with) {
    size_t at = 0, length = 0;
    if (IsComment(line) || !FirstNumber(line, at, length))
        return false;
    edited = line.substr(0, at) + with + line.substr(at + length);
    return true;
}

// The first name of the line: a table's first field, a layout object's name.
bool PutIntoName(const std::string& line, std::string& edited, char separator) {
    if (IsComment(line))
        return false;
    const size_t first = line.find_first_not_of(' ');
    if (line[first] == '+' || line[first] == '"')
        return false;
    const size_t end = line.find_first_of(", ", first);
    const size_t nameEnd = end == std::string::npos ? line.size() : end;
    if (nameEnd - first < 2)
        return false;
    const size_t middle = first + (nameEnd - first) / 2;
    edited = line.substr(0, middle) + separator + line.substr(middle);
    return true;
}

const std::vector<Edit>& Edits() {
    static const std::vector<Edit> kEdits = {
        {"deleted", [](const std::string&, std::string& e) { return e.clear(), true; }},
        {"doubled",
         [](const std::string& l, std::string& e) { return e = l + "\n" + l, !IsComment(l); }},
        {"cut",
         [](const std::string& l, std::string& e) {
             return e = l.substr(0, l.size() / 2), !IsComment(l) && l.size() > 1;
         }},
        {"1e999",
         [](const std::string& l, std::string& e) { return ReplaceNumber(l, e, "1e999"); }},
        {"nan", [](const std::string& l, std::string& e) { return ReplaceNumber(l, e, "nan"); }},
        {"semicolon", [](const std::string& l, std::string& e) { return PutIntoName(l, e, ';'); }},
        {"bar", [](const std::string& l, std::string& e) { return PutIntoName(l, e, '|'); }},
        {"colon", [](const std::string& l, std::string& e) { return PutIntoName(l, e, ':'); }},
        {"dollar", [](const std::string& l, std::string& e) { return PutIntoName(l, e, '$'); }},
        {"percent", [](const std::string& l, std::string& e) { return PutIntoName(l, e, '%'); }},
    };
    return kEdits;
}

// Tells whether a message names a content file ("NAME.csv: ..." or "NAME.layout: ...").
bool NamesAFile(const std::string& message) {
    return message.find(".csv:") != std::string::npos ||
           message.find(".layout:") != std::string::npos;
}

// Tells whether a message names a content file and a line ("NAME.csv:12: ...").
bool NamesAFileAndLine(const std::string& message) {
    for (const char* ending : {".csv:", ".layout:"}) {
        for (size_t at = message.find(ending); at != std::string::npos;
             at = message.find(ending, at + 1)) {
            size_t digits = at + std::strlen(ending);
            size_t end = digits;
            while (end < message.size() && std::isdigit(static_cast<unsigned char>(message[end])))
                ++end;
            if (end > digits && end < message.size() && message[end] == ':')
                return true;
        }
    }
    return false;
}

// Builds the game on the content of `dir` and plays one match on it, saved, loaded and compared
// at every white turn, in a child process so that a crash is an outcome like any other.
Result PlayOn(const std::string& dir, uint64_t seed) {
    int ends[2];
    if (pipe(ends) != 0)
        return {Outcome::Broke, "pipe failed"};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Log::SetSink([](std::string_view, std::string_view, std::string_view) {});
        alarm(60);
        auto say = [&](const std::string& text) {
            if (write(ends[1], text.data(), text.size()) < 0)
                _exit(5);
        };
        SceneContent content;
        ScenePlan plan;
        std::string error;
        if (!LoadSceneContent(dir, content, error) || !PlanScene(content, plan, error)) {
            say(error);
            _exit(3);
        }
        HeadlessGame game(seed);
        if (!game.Build(plan, error)) {
            say(error);
            _exit(3);
        }
        game.Start();
        MatchSetup setup;
        setup.seed = seed;
        setup.blackComputer = static_cast<int>(seed % 12);
        setup.checkSaveLoad = true;
        setup.plan = &plan;
        const MatchSummary m = PlayMatch(game, setup);
        say(m.breach);
        _exit(m.breach.empty() && !m.rounds.empty() ? 0 : 4);
    }
    close(ends[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return {Outcome::Broke, std::string("crashed: ") + strsignal(WTERMSIG(status))};
    switch (WEXITSTATUS(status)) {
        case 0:
            return {Outcome::Played, ""};
        case 3:
            // Something missing altogether (a row deleted) leaves no line to name: the file is
            // named then.
            if (NamesAFileAndLine(said))
                return {Outcome::Refused, said};
            return {NamesAFile(said) ? Outcome::RefusedFileOnly : Outcome::Unnamed, said};
        case 4:
            return {Outcome::Broke, "the match or its saves went wrong: " +
                                        (said.empty() ? std::string("no round") : said)};
        default:
            return {Outcome::Broke, "exited with " + std::to_string(WEXITSTATUS(status))};
    }
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (from < text.size()) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The counts of one file's table row.
struct Tally {
    int lines = 0, edits = 0, refused = 0, fileOnly = 0, played = 0, unnamed = 0, broke = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pelumo-content-sweep CONTENT-DIR [--file PATH]...\n");
        return 2;
    }
    const fs::path source = argv[1];
    std::vector<std::string> only;
    int share = 0, shares = 1;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--file" && i + 1 < argc) {
            only.emplace_back(argv[++i]);
        } else if (std::string(argv[i]) == "--share" && i + 1 < argc &&
                   std::sscanf(argv[++i], "%d/%d", &share, &shares) == 2 && shares > 0 &&
                   share >= 0 && share < shares) {
            continue;
        } else {
            std::fprintf(stderr, "pelumo-content-sweep: '%s' is not understood\n", argv[i]);
            return 2;
        }
    }
    // A copy of the text files of the content (the pictures are the window's alone).
    const fs::path copy = fs::temp_directory_path() / ("pelumo-sweep-" + std::to_string(getpid()));
    fs::remove_all(copy);
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".csv" && ext != ".layout"))
            continue;
        const fs::path relative = fs::relative(entry.path(), source);
        fs::create_directories((copy / relative).parent_path());
        fs::copy_file(entry.path(), copy / relative);
        files.push_back(relative.string());
    }
    std::sort(files.begin(), files.end());
    const Result whole = PlayOn(copy.string(), 1);
    if (whole.outcome != Outcome::Played) {
        std::printf("FAULT the shipped content itself: %s\n", whole.detail.c_str());
        fs::remove_all(copy);
        return 1;
    }
    std::map<std::string, Tally> table;
    int faults = 0;
    // Every edit that applies is counted, whether this share tries it or not, so that the shares
    // together try each once, with the same seed as a single process would.
    long counted = 0;
    for (const std::string& file : files) {
        if (!only.empty() && std::find(only.begin(), only.end(), file) == only.end())
            continue;
        std::string text;
        ReadTextFile((source / file).string(), text);
        const std::vector<std::string> lines = LinesOf(text);
        Tally& tally = table[file];
        tally.lines = static_cast<int>(lines.size());
        for (size_t k = 0; k < lines.size(); ++k) {
            for (const Edit& edit : Edits()) {
                std::string edited;
                if (!edit.apply(lines[k], edited) || counted++ % shares != share)
                    continue;
                std::vector<std::string> changed = lines;
                changed[k] = edited;
                std::string out = Joined(changed);
                // Deleting a line removes it, line break and all.
                if (edited.empty() && std::string(edit.name) == "deleted") {
                    changed.erase(changed.begin() + static_cast<long>(k));
                    out = Joined(changed);
                }
                Write(copy / file, out);
                const Result result = PlayOn(copy.string(), static_cast<uint64_t>(counted) + 1);
                ++tally.edits;
                switch (result.outcome) {
                    case Outcome::Refused:
                        ++tally.refused;
                        break;
                    case Outcome::RefusedFileOnly:
                        ++tally.fileOnly;
                        break;
                    case Outcome::Played:
                        ++tally.played;
                        break;
                    case Outcome::Unnamed:
                        ++tally.unnamed;
                        break;
                    case Outcome::Broke:
                        ++tally.broke;
                        break;
                }
                if (result.outcome == Outcome::Broke || result.outcome == Outcome::Unnamed) {
                    ++faults;
                    std::printf(
                        "FAULT %s:%zu %s: %s%s\n", file.c_str(), k + 1, edit.name,
                        result.outcome == Outcome::Unnamed ? "refused without a line: " : "",
                        result.detail.substr(0, 300).c_str());
                    std::fflush(stdout);
                }
            }
        }
        Write(copy / file, text);
    }
    fs::remove_all(copy);
    // refused: file and line named; file only: the file named, where what is missing has no
    // line; played: a whole match, saved and loaded at every white turn without a difference.
    std::printf("%-26s %6s %6s %8s %9s %7s %8s %6s\n", "file", "lines", "edits", "refused",
                "file only", "played", "unnamed", "broke");
    Tally all;
    for (const auto& [file, t] : table) {
        std::printf("%-26s %6d %6d %8d %9d %7d %8d %6d\n", file.c_str(), t.lines, t.edits,
                    t.refused, t.fileOnly, t.played, t.unnamed, t.broke);
        all.lines += t.lines, all.edits += t.edits, all.refused += t.refused;
        all.fileOnly += t.fileOnly, all.played += t.played, all.unnamed += t.unnamed;
        all.broke += t.broke;
    }
    std::printf("%-26s %6d %6d %8d %9d %7d %8d %6d\n", "all", all.lines, all.edits, all.refused,
                all.fileOnly, all.played, all.unnamed, all.broke);
    return faults == 0 ? 0 : 1;
}
