// Comma-separated table reader used by the content loaders.
#include "platform/Csv.h"

#include <fstream>
#include <sstream>

namespace pelumo {

// Splits table text into rows in one pass over its characters, with one state for quoted text and
// one for the rest, and loads whole files for such use. Inside quotes, commas and line breaks are
// plain text; outside, they end a field or a row. Blank lines give no row, and rows may differ in
// length.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string* error) {
    rows.clear();
    CsvRow row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A doubled quote stands for one quote character: "a""b" reads as a"b.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        switch (c) {
            case '"':
                quoted = true;
                fieldStarted = true;
                break;
            case ',':
                row.push_back(std::move(field));
                field.clear();
                // Marks the field after the comma as present even if nothing follows, so "a,"
                // gives two fields, the second empty.
                fieldStarted = true;
                break;
            // Dropped outside quotes, so CRLF and LF files read alike.
            case '\r':
                break;
            case '\n':
                ++line;
                // A line holding only "" still counts as a row with one empty field, because the
                // quote set fieldStarted.
                if (fieldStarted || !field.empty() || !row.empty()) {
                    row.push_back(std::move(field));
                    rows.push_back(std::move(row));
                }
                row.clear();
                field.clear();
                fieldStarted = false;
                break;
            default:
                field += c;
                fieldStarted = true;
        }
    }
    if (quoted) {
        // The number is that of the line where the text ended, which can be well after the opening
        // quote.
        if (error)
            *error = "unclosed quoted field near line " + std::to_string(line);
        return false;
    }
    // Stores a last row that has no line break after it.
    if (fieldStarted || !field.empty() || !row.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return true;
}

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace pelumo
