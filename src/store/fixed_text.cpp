#include "store/fixed_text.h"

namespace tallowby {

// On the composer's path for every line and heading, so kept to two plain scans.
std::string trimSpaces(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ') ++first;
    while (last != first && last[-1] == ' ') --last;
    return std::string(first, last);
}

}  // namespace tallowby
