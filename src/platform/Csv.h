// Reads comma-separated tables as the content files write them (quoted fields may hold commas,
// quotes and line breaks).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelumo {

using CsvRow = std::vector<std::string>;

// Splits `text` into rows of fields. Returns false, with the fault in `error` and its line in
// `faultLine`, when a quoted field is not closed, text follows a closing quote, or a quote
// stands inside a field that does not begin with one; rows read before the fault stay in `rows`.
bool ParseCsv(std::string_view text, std::vector<CsvRow>& rows, std::string* error = nullptr,
              int* faultLine = nullptr);

// Reads a whole file into `text`; false when it cannot be opened.
bool ReadTextFile(const std::string& path, std::string& text);

}  // namespace pelumo
