/*
 * Cuts a text at each comma without trimming, so "a, b" gives "a" and " b"; there is at least one
 * entry, even for empty text.
 */
#include "game/helpers/LayoutLists.hpp"

namespace quintavo {

std::vector<std::string> LayoutLists::split(std::string_view text) {
    std::vector<std::string> parts;
    size_t begin = 0;
    while (true) {
        const size_t comma = text.find(',', begin);
        if (comma == std::string_view::npos) {
            parts.emplace_back(text.substr(begin));
            return parts;
        }
        parts.emplace_back(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
}

}  // namespace quintavo
