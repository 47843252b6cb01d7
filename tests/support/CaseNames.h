// Names for the cases of parameterised suites, made from what each case is about, so that test
// lists read well, stay the same from build to build and can be picked with `ctest -R`.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace pelumo::test {

// Returns a text as part of a test name: letters and digits stay, a minus before a digit reads
// "minus", a point between digits "p", and every other run of characters is one underscore.
inline std::string NamePart(std::string_view text) {
    std::string name;
    auto digitAt = [&](size_t i) {
        return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            name += static_cast<char>(c);
        } else if (c == '-' && digitAt(i + 1)) {
            name += "minus";
        } else if (c == '.' && i > 0 && digitAt(i - 1) && digitAt(i + 1)) {
            name += 'p';
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "none" : name;
}

// Joins the parts' texts (anything that streams: texts, numbers, flags as 0 or 1) into one test
// name, an underscore between them.
template <class... Parts>
std::string CaseName(const Parts&... parts) {
    std::string name;
    auto add = [&name](const auto& part) {
        std::ostringstream text;
        text << part;
        if (!name.empty())
            name += '_';
        name += NamePart(text.str());
    };
    (add(parts), ...);
    return name;
}

// Returns the texts of a list joined by underscores, as one part of a test name.
template <class List>
std::string Joined(const List& list) {
    std::string joined;
    for (const auto& item : list) {
        std::ostringstream text;
        text << item;
        joined += (joined.empty() ? "" : "_") + text.str();
    }
    return joined;
}

// Names each case of a suite by its `name` member.
struct NamedCase {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

// Names each case of a suite of plain values (numbers, texts) by its value.
struct ValueName {
    template <class Value>
    std::string operator()(const testing::TestParamInfo<Value>& info) const {
        return CaseName(info.param);
    }
};

}  // namespace pelumo::test
