#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quintavo {

// The lists of the layout file ("names", "props"): entries split on "," and nothing else, so an
// empty entry (two commas in a row, an empty text) stays an empty entry.
class LayoutLists final {
public:
    LayoutLists() = delete;

    static std::vector<std::string> split(std::string_view text);
};

}  // namespace quintavo
