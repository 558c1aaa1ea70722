/*
 * Keeps one program-wide table from category name to bit; names must be added before Get can turn
 * them into a mask, and destroy starts the numbering again from 1.
 */
#include "game/menus/view/types/level1/physics/CollisionCategories.hpp"

#include <stdexcept>

#include "errors/KelvornError.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo {

CollisionCategories::CollisionCategories() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

void CollisionCategories::destroy() {
    _bits.clear();
    _all = 0;
}

void CollisionCategories::Add(const std::string& categoryName) {
    if (_bits.size() >= MAX_CATEGORIES) throw std::length_error("You can only have 15 categories.");
    if (_bits.contains(categoryName)) return;
    // The count so far picks the bit: with two names stored, the third gets 1 << 2 = 4. Names are
    // never removed singly, so no bit repeats.
    const uint32_t bit = 1u << _bits.size();
    _bits.emplace(categoryName, bit);
    _all |= bit;
}

uint32_t CollisionCategories::Get(std::initializer_list<std::string> categoryNames) {
    uint32_t bits = 0;
    for (const auto& name : categoryNames) {
        const auto found = _bits.find(name);
        if (found == _bits.end()) {
            platform::Trace::write("Warning: " + name + " category does not exist.");
            continue;
        }
        bits |= found->second;
    }
    return bits;
}

}  // namespace quintavo
