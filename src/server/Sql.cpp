// Reading the columns of a result row.
#include "server/Sql.h"

#include <charconv>

namespace pelumo::server {

// Turns result columns, which arrive as text, into numbers or strings; a column past the row's end
// throws SqlError, and IntAt builds on MaybeIntAt by refusing nulls as well.
std::optional<int64_t> MaybeIntAt(const SqlRow& row, size_t column) {
    if (column >= row.size())
        throw SqlError("a result has no column " + std::to_string(column));
    if (!row[column])
        return std::nullopt;
    const std::string& text = *row[column];
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12" passes, while "12a", an empty text and a number beyond
    // 64 bits throw.
    if (error != std::errc() || end != text.data() + text.size())
        throw SqlError("a result's column " + std::to_string(column) + " holds no number");
    return value;
}

int64_t IntAt(const SqlRow& row, size_t column) {
    std::optional<int64_t> value = MaybeIntAt(row, column);
    if (!value)
        throw SqlError("a result's column " + std::to_string(column) + " is null");
    return *value;
}

std::string TextAt(const SqlRow& row, size_t column) {
    if (column >= row.size())
        throw SqlError("a result has no column " + std::to_string(column));
    // A null and an empty text look the same to the caller here.
    return row[column].value_or("");
}

}  // namespace pelumo::server
