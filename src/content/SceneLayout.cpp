// Parser of the indented scene layout files.
#include "content/SceneLayout.h"

namespace pelumo {

namespace {
// Splits a line into words; double quotes keep spaces inside a value.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& problem) {
    // A quote flips the quoted state wherever it stands and is itself dropped, so Text="two words"
    // becomes the single word Text=two words. Only a space outside quotes ends a word.
    words.clear();
    std::string word;
    // `any` says that a word has begun even when it holds no characters yet, so "" gives an empty
    // word while a run of spaces gives none.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any)
                words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (quoted) {
        problem = "unclosed quote";
        return false;
    }
    if (any)
        words.push_back(word);
    return true;
}

bool ReadProps(const std::vector<std::string>& words, size_t first, LayoutProps& props,
               std::string& problem) {
    // The first '=' splits key from value, so a=b=c sets a to b=c. The value may be empty, the key
    // may not, and a key given twice keeps its last value.
    for (size_t i = first; i < words.size(); ++i) {
        size_t eq = words[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            problem = "expected key=value, found '" + words[i] + "'";
            return false;
        }
        props[words[i].substr(0, eq)] = words[i].substr(eq + 1);
    }
    return true;
}
}  // namespace

bool ParseLayout(std::string_view text, const std::string& fileName, std::vector<LayoutNode>& roots,
                 std::string& error) {
    roots.clear();
    // The path of open objects from the root down, with their indentation.
    std::vector<std::pair<int, LayoutNode*>> open;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        size_t indent = line.find_first_not_of(' ');
        if (indent == std::string_view::npos || line[indent] == '#') {
            if (end == text.size())
                break;
            continue;
        }
        auto fail = [&](const std::string& problem) {
            error = fileName + ":" + std::to_string(lineNumber) + ": " + problem;
            return false;
        };
        std::vector<std::string> words;
        std::string problem;
        if (!SplitWords(line.substr(indent), words, problem))
            return fail(problem);
        int depth = static_cast<int>(indent);
        while (!open.empty() && open.back().first >= depth)
            open.pop_back();
        if (words[0][0] == '+') {
            if (open.empty())
                return fail("a component needs an object above it");
            LayoutComponent component{words[0].substr(1), {}, lineNumber};
            if (!ReadProps(words, 1, component.props, problem))
                return fail(problem);
            open.back().second->components.push_back(std::move(component));
            // A component line is no parent: later lines at its depth belong to the object.
            continue;
        }
        // Object names go into saved games as they are: those of the board's holders and of
        // every saved object are its keys.
        if (const size_t bad = words[0].find_first_of(";|:$%"); bad != std::string::npos)
            return fail("object name '" + words[0] + "' holds '" + words[0][bad] +
                        "', which saved games keep for themselves");
        LayoutNode node{words[0], {}, {}, {}, lineNumber};
        if (!ReadProps(words, 1, node.props, problem))
            return fail(problem);
        std::vector<LayoutNode>& siblings = open.empty() ? roots : open.back().second->children;
        siblings.push_back(std::move(node));
        open.emplace_back(depth, &siblings.back());
        if (end == text.size())
            break;
    }
    return true;
}

}  // namespace pelumo
