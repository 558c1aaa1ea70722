#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quintavo {

// Hashes event type strings so that a table keyed by std::string can be searched with a
// std::string_view or a literal without building a string.
struct EventTypeHash {
    using is_transparent = void;
    size_t operator()(std::string_view type) const noexcept { return std::hash<std::string_view>{}(type); }
};

// A table keyed by event type string.
template <class Value>
using EventTypeMap = std::unordered_map<std::string, Value, EventTypeHash, std::equal_to<>>;

}  // namespace quintavo
