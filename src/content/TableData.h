// A comma-separated content table with a header row, read with line-accurate error messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

// One content table: the header, the data rows and the file they came from.
class TableData {
  public:
    // Parses `text` as the contents of `fileName`; false with "file:line: problem" in `error`.
    bool Parse(std::string_view text, const std::string& fileName, std::string& error);
    // Finds the column headed `name`; false with an error naming the file when it is missing.
    bool Column(const std::string& name, std::size_t& index, std::string& error) const;
    // Gives the number of data rows (the header not counted).
    std::size_t RowCount() const { return rows_.size(); }
    // Gives the text of one field of a data row.
    const std::string& Field(std::size_t row, std::size_t column) const;
    // Reads a field as a finite decimal number; false with an error naming file and line.
    bool Number(std::size_t row, std::size_t column, float& value, std::string& error) const;
    // Reads a field as a whole number; false with an error naming file and line.
    bool Integer(std::size_t row, std::size_t column, int& value, std::string& error) const;
    // Gives "file:line" for a data row, the prefix of every message about that row.
    std::string Where(std::size_t row) const;
    // Gives the header names in file order.
    const std::vector<std::string>& Header() const { return header_; }
    // Gives the name of the file the table was read from.
    const std::string& FileName() const { return fileName_; }

  private:
    std::string fileName_;
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<int> lines_;
};

// Reads `path` and parses it into `table`; false with an error naming the file on a fault.
bool LoadTableData(const std::string& path, TableData& table, std::string& error);

}  // namespace pelumo
