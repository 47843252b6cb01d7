// Reads content tables and turns their fields into numbers, naming the file and line of a fault.
#include "content/TableData.h"

#include <optional>

#include "platform/Csv.h"
#include "platform/Parse.h"

namespace pelumo {

namespace {

// Gives the line on which each non-empty row of `text` starts, in the order the reader keeps rows.
std::vector<int> RowStartLines(std::string_view text) {
    // Has to split rows as ParseCsv does, since Parse pairs the two results by position. The text
    // "a,b", an empty line, then "1,2" gives 1 and 3.
    std::vector<int> lines;
    bool quoted = false;
    bool rowHasContent = false;
    int line = 1;
    int rowStart = 1;
    for (char c : text) {
        // A carriage return does not begin a row, so an empty line ending in CR LF is skipped too.
        if (!rowHasContent && c != '\n' && c != '\r') {
            rowStart = line;
            rowHasContent = true;
        }
        if (c == '"') {
            // A doubled quote inside a field flips this twice and leaves the state as it was.
            quoted = !quoted;
        } else if (c == '\n') {
            // A line break inside quotes belongs to the field: the row goes on, yet the line is
            // still counted below.
            if (!quoted && rowHasContent) {
                lines.push_back(rowStart);
                rowHasContent = false;
            }
            ++line;
        }
    }
    // The last row may end without a line break.
    if (rowHasContent)
        lines.push_back(rowStart);
    return lines;
}

}  // namespace

bool TableData::Parse(std::string_view text, const std::string& fileName, std::string& error) {
    // Old contents go first, so a table can be parsed again. After a false return it may hold part
    // of the rows; use it only after true.
    fileName_ = fileName;
    header_.clear();
    rows_.clear();
    lines_.clear();
    std::vector<CsvRow> rows;
    std::string csvError;
    int faultLine = 0;
    if (!ParseCsv(text, rows, &csvError, &faultLine)) {
        error = fileName + ":" + std::to_string(faultLine) + ": " + csvError;
        return false;
    }
    if (rows.empty()) {
        error = fileName + ": the file is empty; a header row is expected";
        return false;
    }
    std::vector<int> lines = RowStartLines(text);
    // Guarantees a line entry for each row, so lines[r] below stays in range; a padded one reads
    // 0.
    lines.resize(rows.size(), 0);
    header_ = std::move(rows.front());
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Equal widths let an index from Column serve in every data row.
        if (rows[r].size() != header_.size()) {
            error = fileName + ":" + std::to_string(lines[r]) + ": " +
                    std::to_string(rows[r].size()) + " fields where the header has " +
                    std::to_string(header_.size());
            return false;
        }
        // The two vectors grow together: data row 0 is rows[1], with its line at the same index.
        rows_.push_back(std::move(rows[r]));
        lines_.push_back(lines[r]);
    }
    return true;
}

bool TableData::Column(const std::string& name, std::size_t& index, std::string& error) const {
    for (std::size_t c = 0; c < header_.size(); ++c) {
        // If a heading occurs twice, the leftmost column is taken.
        if (header_[c] == name) {
            index = c;
            return true;
        }
    }
    error = fileName_ + ":1: missing column '" + name + "'";
    return false;
}

const std::string& TableData::Field(std::size_t row, std::size_t column) const {
    // An index out of range throws std::out_of_range.
    return rows_.at(row).at(column);
}

bool TableData::Number(std::size_t row, std::size_t column, float& value,
                       std::string& error) const {
    const std::string& text = Field(row, column);
    // `value` keeps its old contents when the text cannot be read.
    const std::optional<float> read = ReadDecimalNumber<float>(text);
    if (read)
        value = *read;
    if (!read) {
        error = Where(row) + ": column '" + header_[column] + "' holds '" + text +
                "', which is not a number";
        return false;
    }
    return true;
}

bool TableData::Integer(std::size_t row, std::size_t column, int& value, std::string& error) const {
    const std::string& text = Field(row, column);
    const std::optional<int> read = ReadWholeNumber<int>(text);
    if (read)
        value = *read;
    if (!read) {
        // header_[column] is in range here, as Field has already checked the column against a row
        // of the same width.
        error = Where(row) + ": column '" + header_[column] + "' holds '" + text +
                "', which is not a whole number";
        return false;
    }
    return true;
}

std::string TableData::Where(std::size_t row) const {
    return fileName_ + ":" + std::to_string(lines_.at(row));
}

bool LoadTableData(const std::string& path, TableData& table, std::string& error) {
    std::string text;
    // If the file cannot be read, the table keeps what it held before.
    if (!ReadTextFile(path, text)) {
        error = path + ": cannot be opened";
        return false;
    }
    return table.Parse(text, path, error);
}

}  // namespace pelumo
