#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

namespace quintavo {

// The registry of collision categories: up to 15 names, each with its own bit, handed out in
// registration order (1, 2, 4, ... 16384).
class CollisionCategories final {
public:
    CollisionCategories();  // refuses: static members only

    static constexpr int MAX_CATEGORIES = 15;

    // Forgets every name.
    static void destroy();
    // Registers a name under the next bit; a known name changes nothing. A 16th name throws
    // std::length_error "You can only have 15 categories.".
    static void Add(const std::string& categoryName);
    // The union of the named bits; an unknown name adds nothing and is reported on the trace.
    static uint32_t Get(std::initializer_list<std::string> categoryNames);
    template <typename... Names>
    static uint32_t Get(const Names&... names) {
        return Get({std::string(names)...});
    }
    static uint32_t GetAll() { return _all; }
    static uint32_t GetNone() { return 0; }

private:
    static inline std::map<std::string, uint32_t> _bits;
    static inline uint32_t _all = 0;
};

}  // namespace quintavo
