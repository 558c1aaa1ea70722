#pragma once

#include <nlohmann/json.hpp>

namespace quintavo {

// A plain key-to-value object form of an object's state.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual nlohmann::json serialize() const = 0;
    virtual void unserialize(const nlohmann::json& value) = 0;
};

}  // namespace quintavo
