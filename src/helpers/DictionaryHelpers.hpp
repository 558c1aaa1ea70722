#pragma once

#include <concepts>
#include <cstddef>

namespace quintavo {

// Helpers over key-to-value tables (std::map, std::unordered_map and their kin). Tables own their
// keys: a table with weak keys is a table keyed by std::weak_ptr with std::owner_less, chosen by
// its owner, so there is no weak-reference switch here. Tables are typed, so every argument of
// concatAndCreate is a table.
class DictionaryHelpers final {
public:
    DictionaryHelpers();  // refuses: static functions only

    // Every entry of each table in argument order; for a key in several, the later table wins.
    template <typename Table, typename... Tables>
        requires(std::same_as<Table, Tables> && ...)
    static Table concatAndCreate(const Table& first, const Tables&... more) {
        Table result = first;
        (insertOrAssignAll(result, more), ...);
        return result;
    }

    template <typename Table>
    static void clear(Table& dict) {
        dict.clear();
    }

    template <typename Table>
    static size_t lengthOf(const Table& dict) {
        return dict.size();
    }

    template <typename Table>
    static Table clone(const Table& dict) {
        return dict;
    }

    // Maps each value to its key; of several keys with one value, the last in the table's own
    // order wins.
    template <template <typename...> class Table, typename Key, typename Value, typename... Rest>
    static Table<Value, Key> swapClone(const Table<Key, Value, Rest...>& dict) {
        Table<Value, Key> swapped;
        for (const auto& [key, value] : dict) swapped.insert_or_assign(value, key);
        return swapped;
    }

private:
    template <typename Table>
    static void insertOrAssignAll(Table& into, const Table& from) {
        for (const auto& [key, value] : from) into.insert_or_assign(key, value);
    }
};

}  // namespace quintavo
