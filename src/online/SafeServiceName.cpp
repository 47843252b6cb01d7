// Names from outside, made safe to show.
#include "online/SafeServiceName.h"

namespace pelumo {

std::string SafeServiceName(std::string_view outside) {
    std::string shown;
    shown.reserve(outside.size());
    for (char c : outside) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            continue;
        if (c == '[')
            shown += "\xEF\xBC\xBB";  // the full-width "［"
        else if (c == ']')
            shown += "\xEF\xBC\xBD";  // "］"
        else if (c == '|')
            shown += "\xC2\xA6";  // the broken bar "¦"
        else
            shown += c;
    }
    bool blank = true;
    for (char c : shown)
        blank = blank && c == ' ';
    return blank ? "?" : shown;
}

}  // namespace pelumo
