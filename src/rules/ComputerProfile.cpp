// Reading a computer character's profile from the texts of the characters' table.
#include "rules/ComputerProfile.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

namespace pelumo::rules {

namespace {

std::vector<std::string_view> Pieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return pieces;
        start = comma + 1;
    }
}

// A plain decimal whole number in 32-bit range, nothing before or after it.
std::optional<int32_t> WholeNumber(std::string_view text) {
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// A weight as the characters' table may write it: spaces around it and a "+" before it allowed.
std::optional<int32_t> Weight(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return WholeNumber(text);
}

}  // namespace

bool ReadComputerActions(std::string_view actions, ComputerProfile& profile) {
    const std::vector<std::string_view> items = Pieces(actions);
    int32_t ComputerProfile::*const fields[] = {&ComputerProfile::reach, &ComputerProfile::neglect,
                                                &ComputerProfile::patience, &ComputerProfile::hand,
                                                &ComputerProfile::noise};
    if (items.size() != std::size(fields))
        return false;
    ComputerProfile read = profile;
    for (size_t k = 0; k < items.size(); ++k) {
        const std::optional<int32_t> value = WholeNumber(items[k]);
        if (!value)
            return false;
        read.*fields[k] = *value;
    }
    profile = read;
    return true;
}

bool ReadComputerRelevancies(std::string_view relevancies, ComputerProfile& profile) {
    const std::vector<std::string_view> items = Pieces(relevancies);
    bool whole = true;
    for (size_t k = 0; k < kWeightedRelevancyRules; ++k) {
        const std::optional<int32_t> value =
            k < items.size() ? Weight(items[k]) : std::optional<int32_t>();
        profile.weights[k] = value ? static_cast<float>(*value) : 0.0f;
        whole = whole && value.has_value();
    }
    // The text's twelfth number is never read: every character holds the same weight there.
    profile.weights[kWeightedRelevancyRules] = kCardsOnHandOrTableWeight;
    return whole;
}

}  // namespace pelumo::rules
