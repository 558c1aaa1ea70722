#pragma once

#include <stdexcept>
#include <string>

namespace quintavo::platform {

// A failure of the art runtime: an art document that cannot be read, a picture that cannot be drawn.
class ArtError final : public std::runtime_error {
public:
    explicit ArtError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace quintavo::platform
