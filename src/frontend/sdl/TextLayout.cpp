// Greedy word wrapping of coloured label text.
#include "frontend/sdl/TextLayout.h"

#include <algorithm>

#include "platform/Widgets.h"

namespace pelumo {

namespace {

// A word with its following spaces, or a line break.
struct Token {
    std::string text;
    // Index of the source span, by which FinishLine decides which neighbours join into one run.
    size_t span = 0;
    bool lineBreak = false;
};

// Cuts each span on its own, so a token never mixes colours. "Draw two" followed by a line break
// gives "Draw ", "two" and a break token with empty text.
std::vector<Token> Tokenize(const std::vector<LabelSpan>& spans) {
    std::vector<Token> tokens;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& text = spans[s].text;
        std::string word;
        for (size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c == '\n') {
                if (!word.empty())
                    tokens.push_back({word, s, false});
                tokens.push_back({"", s, true});
                word.clear();
                continue;
            }
            // Dropping carriage returns makes a "\r\n" pair count as one line break.
            if (c == '\r')
                continue;
            word += c;
            // Only the last of several spaces ends the word, so the whole gap stays with the word
            // before it.
            bool endOfWord = c == ' ' && (i + 1 >= text.size() || text[i + 1] != ' ');
            if (!endOfWord)
                continue;
            // Spaces after a colour change belong to the word before them: a space has no
            // colour, and a line must not start with one.
            bool onlySpaces = word.find_first_not_of(' ') == std::string::npos;
            // At the start of the text or after a line break there is no word to join, so the
            // spaces become a token of their own and indent the line.
            if (onlySpaces && !tokens.empty() && !tokens.back().lineBreak)
                tokens.back().text += word;
            else
                tokens.push_back({word, s, false});
            word.clear();
        }
        if (!word.empty())
            tokens.push_back({word, s, false});
    }
    return tokens;
}

std::string TrimRight(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Joins neighbouring tokens of one colour into runs and measures the line.
TextLine FinishLine(const std::vector<Token>& tokens, const MeasureText& measure) {
    TextLine line;
    for (const Token& t : tokens) {
        if (!line.runs.empty() && line.runs.back().span == t.span)
            line.runs.back().text += t.text;
        else
            line.runs.push_back({t.text, t.span, 0});
    }
    // Each run starts where the full widths of the earlier ones end, their trailing spaces
    // included; only the last run is trimmed for the line's width. If "Draw " measures 50 and
    // "two" 30, the runs start at 0 and 50 and the line is 80 wide.
    int x = 0;
    for (size_t i = 0; i < line.runs.size(); ++i) {
        TextRun& run = line.runs[i];
        run.x = x;
        if (i + 1 == line.runs.size()) {
            line.width = x + measure(TrimRight(run.text));
        } else {
            x += measure(run.text);
        }
    }
    return line;
}

// Returns the places in `text` where its letters begin, and its end.
std::vector<size_t> LetterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

// Cuts a line to `boxWidth` and ends it with an ellipsis: the last run keeps as many whole
// letters as fit beside it (found by halving, as the run may hold a name of any length), or, when
// none does, the run goes and the one before it is cut.
void CutToWidth(TextLine& line, int boxWidth, const MeasureText& measure) {
    static const std::string kEllipsis = "\u2026";
    while (!line.runs.empty()) {
        TextRun& last = line.runs.back();
        const std::vector<size_t> starts = LetterStarts(last.text);
        auto widthWith = [&](size_t letters) {
            return last.x + measure(TrimRight(last.text.substr(0, starts[letters])) + kEllipsis);
        };
        size_t low = 0, high = starts.size() - 1;
        while (low < high) {
            const size_t middle = (low + high + 1) / 2;
            if (widthWith(middle) <= boxWidth)
                low = middle;
            else
                high = middle - 1;
        }
        if (low == 0 && line.runs.size() > 1) {
            line.runs.pop_back();
            continue;
        }
        last.text = TrimRight(last.text.substr(0, starts[low])) + kEllipsis;
        line.width = last.x + measure(last.text);
        return;
    }
}

}  // namespace

std::vector<TextLine> LayOutText(const std::vector<LabelSpan>& spans, int maxWidth,
                                 const MeasureText& measure) {
    std::vector<TextLine> lines;
    std::vector<Token> current;
    // The line so far, measured whole: letters kern across the words' joins.
    std::string currentText;
    for (const Token& token : Tokenize(spans)) {
        // The line is finished even when it holds no tokens, so two breaks in a row leave an empty
        // line between them.
        if (token.lineBreak) {
            lines.push_back(FinishLine(current, measure));
            current.clear();
            currentText.clear();
            continue;
        }
        // A word is tried without its trailing spaces, which may hang past the edge. At 10 pixels
        // a character and a limit of 100, "Take " and "three " share a line, as "Take three" is
        // exactly 100. The check for an empty line lets an overlong word stand alone without an
        // empty line before it.
        if (maxWidth > 0 && !current.empty() &&
            measure(currentText + TrimRight(token.text)) > maxWidth) {
            lines.push_back(FinishLine(current, measure));
            current.clear();
            currentText.clear();
        }
        current.push_back(token);
        currentText += token.text;
    }
    // Text ending in a break gets no extra line after it, while empty input still yields one empty
    // line, so callers always receive at least one.
    if (!current.empty() || lines.empty())
        lines.push_back(FinishLine(current, measure));
    return lines;
}

FittedText FitText(const std::vector<LabelSpan>& spans, int boxWidth, int boxHeight, int pixels,
                   int minPixels, const MeasureAt& measure) {
    minPixels = std::max(1, std::min(minPixels, pixels));
    FittedText fitted;
    for (int size = pixels;;) {
        fitted.pixels = size;
        fitted.lines = LayOutText(
            spans, boxWidth, [&](const std::string& text) { return measure(text, size).first; });
        fitted.lineHeight = measure("", size).second;
        fitted.width = 0;
        for (const TextLine& line : fitted.lines)
            fitted.width = std::max(fitted.width, line.width);
        int height = fitted.lineHeight * static_cast<int>(fitted.lines.size());
        fitted.fits =
            (boxWidth <= 0 || fitted.width <= boxWidth) && (boxHeight <= 0 || height <= boxHeight);
        if (!fitted.fits && size <= minPixels && boxWidth > 0) {
            // Never wider than its box: a very long word would run across what stands beside it.
            fitted.width = 0;
            for (TextLine& line : fitted.lines) {
                if (line.width > boxWidth) {
                    CutToWidth(line, boxWidth,
                               [&](const std::string& text) { return measure(text, size).first; });
                    fitted.cut = true;
                }
                fitted.width = std::max(fitted.width, line.width);
            }
        }
        if (fitted.fits || size <= minPixels)
            return fitted;
        // Steps of about a twentieth, at least a pixel.
        size = std::max(minPixels, size - std::max(1, size / 20));
    }
}

}  // namespace pelumo
