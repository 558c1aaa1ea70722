#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interfaces/IDestroyable.hpp"
#include "platform/art/ArtContainer.hpp"

namespace quintavo {

// Turns the module containers of the art movie into the generated files of this device.
class IRasterizer : public IDestroyable {
  public:
    using Containers = std::vector<std::shared_ptr<platform::ArtContainer>>;

    // list: one container per module (an entry may be null: that module's symbol could not be
    // made); names: the module ids in the same order. Returns at once; the run goes on in
    // zero-delay steps and ends with bus events.
    virtual void rasterize(Containers list, std::vector<std::string> names, double scaleX, double scaleY,
                           int maxTextureSize) = 0;
};

}  // namespace quintavo
