// The small text readers the whole game shares: splitting a text at a separator (and joining
// pieces again), trimming it, counting its letters, and strict whole and decimal numbers that
// refuse a text instead of reading half of it.
#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace pelumo {

// Returns the pieces of `text` between the separators, empty ones included: "a,,b" gives "a",
// "" and "b"; an empty text gives one empty piece. The pieces point into `text`.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// Returns the pieces with the separator between each two: the text that SplitAt takes apart.
std::string JoinWith(const std::vector<std::string>& pieces, char separator);

// Returns `text` without the spaces, tabs and line ends at its two ends.
std::string_view Trim(std::string_view text);

// Returns the number of letters of a UTF-8 text ("PÉLU" has four): the bytes that begin one.
size_t LetterCount(std::string_view text);
// Returns the first `letters` letters of a UTF-8 text (all of it when it has fewer).
std::string_view FirstLetters(std::string_view text, size_t letters);

// Returns the whole number that `text` is, in plain decimal with nothing before or after it
// (no sign on unsigned types, no "+", no spaces, no exponent), when it lies within [min, max].
template <class T>
std::optional<T> ReadWholeNumber(std::string_view text, T min = std::numeric_limits<T>::min(),
                                 T max = std::numeric_limits<T>::max()) {
    static_assert(std::is_integral_v<T>);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

// Returns the finite decimal number that `text` is (digits with an optional point and exponent;
// no "inf", no "nan", no sign but a leading "-"), when it lies within [min, max].
template <class T = double>
std::optional<T> ReadDecimalNumber(std::string_view text,
                                   std::type_identity_t<T> min = std::numeric_limits<T>::lowest(),
                                   std::type_identity_t<T> max = std::numeric_limits<T>::max()) {
    static_assert(std::is_floating_point_v<T>);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    T value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < min || value > max)
        return std::nullopt;
    return value;
}

}  // namespace pelumo
