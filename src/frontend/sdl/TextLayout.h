// Lays label text out in lines: colour spans cut into words, wrapped to the label's width.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelumo {

struct LabelSpan;

// A piece of one line in one colour.
struct TextRun {
    // The text of the piece.
    std::string text;
    // Which span of the label the piece comes from (its colour).
    size_t span = 0;
    // Where the piece starts from the line's left end, in pixels.
    int x = 0;
};

// One line of laid-out text.
struct TextLine {
    std::vector<TextRun> runs;
    // Width of the line without trailing spaces, in pixels.
    int width = 0;
};

// Measures the width in pixels of a text in the label's font.
using MeasureText = std::function<int(const std::string& text)>;

// Cuts `spans` into lines at line breaks and, when `maxWidth` is above 0, between words so that
// no line is wider than `maxWidth` pixels (a single long word keeps its own line).
std::vector<TextLine> LayOutText(const std::vector<LabelSpan>& spans, int maxWidth,
                                 const MeasureText& measure);

}  // namespace pelumo
