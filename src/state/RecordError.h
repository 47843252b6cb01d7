// The failure of reading or writing a saved record: a missing key, a value that cannot be read,
// an object that cannot be found.
#pragma once

#include <stdexcept>
#include <string>

namespace pelumo {

// Thrown while a record or a saved-state text is read or written; its text names the fault.
class RecordError : public std::runtime_error {
  public:
    explicit RecordError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace pelumo
