#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quintavo {

// The app's key-value view of the local store; values are numbers or texts.
class ISharedData {
public:
    virtual ~ISharedData() = default;

    // Stores the value (over an existing one only when overwrite is true) and writes the store;
    // true when it was written and read back.
    virtual bool saveData(const std::string& key, const nlohmann::json& value, bool overwrite = true) = 0;
    // The stored value, or nothing.
    virtual std::optional<nlohmann::json> getData(const std::string& key) const = 0;
    // Empties the store and writes it.
    virtual bool clearData() = 0;
};

}  // namespace quintavo
