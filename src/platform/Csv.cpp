// Comma-separated table reader used by the content loaders.
#include "platform/Csv.h"

#include <fstream>
#include <sstream>

namespace pelumo {

namespace {

// Says what is wrong and where, when the caller asks.
bool Fault(std::string* error, int* faultLine, const std::string& what, int line) {
    if (error)
        *error = what;
    if (faultLine)
        *faultLine = line;
    return false;
}

}  // namespace

bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string* error,
              int* faultLine) {
    rows.clear();
    CsvRow row;
    std::string field;
    bool quoted = false;
    // A field that was quoted has ended: only a comma or the end of the row may follow.
    bool closed = false;
    bool fieldStarted = false;
    int line = 1;
    int quoteLine = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                    closed = true;
                }
            } else {
                if (c == '\n')
                    ++line;
                field += c;
            }
            continue;
        }
        if (closed && c != ',' && c != '\n' && c != '\r') {
            // A stray quote opens a field that runs on to the next quote, wherever that is: the
            // line it began on is where the damage most likely is.
            return Fault(error, faultLine,
                         "text after the closing quote of the field that begins on this line (it "
                         "ends on line " +
                             std::to_string(line) + ")",
                         quoteLine);
        }
        switch (c) {
            case '"':
                if (!field.empty())
                    return Fault(error, faultLine,
                                 "a quote inside a field that does not begin with one", line);
                quoted = true;
                fieldStarted = true;
                quoteLine = line;
                break;
            case ',':
                row.push_back(std::move(field));
                field.clear();
                fieldStarted = true;
                closed = false;
                break;
            case '\r':
                break;
            case '\n':
                ++line;
                if (fieldStarted || !field.empty() || !row.empty()) {
                    row.push_back(std::move(field));
                    rows.push_back(std::move(row));
                }
                row.clear();
                field.clear();
                fieldStarted = false;
                closed = false;
                break;
            default:
                field += c;
                fieldStarted = true;
        }
    }
    if (quoted)
        return Fault(error, faultLine, "an unclosed quoted field begins on this line", quoteLine);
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
