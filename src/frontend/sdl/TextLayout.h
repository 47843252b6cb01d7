// Lays label text out in lines: colour spans cut into words, wrapped to the label's width.
#pragma once

#include <functional>
#include <string>
#include <utility>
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

// A text laid out at the largest letter size, up to its own, that fits its box.
struct FittedText {
    std::vector<TextLine> lines;
    // The letter size chosen and the height of one line at it, in pixels.
    int pixels = 0;
    int lineHeight = 0;
    // Whether the lines fit the box; false when even the smallest size allowed overflows it.
    bool fits = true;
    // Whether a line too wide at the smallest size was cut, ending with an ellipsis, to the
    // box's width (a word wider than its box: a very long name).
    bool cut = false;
    // The widest line, in pixels.
    int width = 0;
};

// Measures a text in the label's face at letter size `pixels`: its width and the height of a
// line, in pixels.
using MeasureAt = std::function<std::pair<int, int>(const std::string& text, int pixels)>;

// Lays `spans` out wrapped to `boxWidth` at letter size `pixels` and, while the lines are wider
// than `boxWidth` or taller together than `boxHeight` (either 0: no limit), again a little
// smaller, down to `minPixels`; a line still wider than the box there is cut to it with "…".
FittedText FitText(const std::vector<LabelSpan>& spans, int boxWidth, int boxHeight, int pixels,
                   int minPixels, const MeasureAt& measure);

// Cuts `spans` into lines at line breaks and, when `maxWidth` is above 0, between words so that
// no line is wider than `maxWidth` pixels (a single long word keeps its own line).
std::vector<TextLine> LayOutText(const std::vector<LabelSpan>& spans, int maxWidth,
                                 const MeasureText& measure);

}  // namespace pelumo
