// Keeps settings in a map in memory.
#include "platform/MemorySettings.h"

namespace pelumo {

// Keeps each value under its key as an integer or a text, and counts writes. The setters and
// Delete report to Changed, even when the value stays the same or the key was absent. Changed
// counts a write at once or marks the open group, which CommitGroup then counts as one.
bool MemorySettings::Has(const std::string& key) const {
    return values_.count(key) != 0;
}

int32_t MemorySettings::GetInt(const std::string& key, int32_t fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    const int32_t* value = std::get_if<int32_t>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string MemorySettings::GetString(const std::string& key, const std::string& fallback) const {
    auto found = values_.find(key);
    if (found == values_.end()) {
        return fallback;
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : fallback;
}

void MemorySettings::SetInt(const std::string& key, int32_t value) {
    values_[key] = value;
    Changed();
}

void MemorySettings::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Changed();
}

void MemorySettings::Delete(const std::string& key) {
    values_.erase(key);
    Changed();
}

void MemorySettings::BeginGroup() {
    ++groupDepth_;
}

void MemorySettings::CommitGroup() {
    // A commit without an open group does nothing, and an inner one only lowers the depth: from 2
    // to 1 nothing is counted yet.
    if (groupDepth_ == 0 || --groupDepth_ > 0)
        return;
    if (groupChanged_)
        ++writes_;
    groupChanged_ = false;
}

void MemorySettings::Changed() {
    if (groupDepth_ > 0)
        groupChanged_ = true;
    else
        ++writes_;
}

}  // namespace pelumo
