#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Texture.hpp"

namespace quintavo {

// Where the importers find the textures of the atlas regions named in a configuration document.
class ITextureHolder {
public:
    virtual ~ITextureHolder() = default;

    // The texture of the region of that name, or nullptr when there is none.
    virtual std::shared_ptr<platform::Texture> getTexture(const std::string& name) const = 0;

    // Appends the frames of the clip at path `prefix` to `into`: the textures named the prefix
    // followed by digits and nothing else, in the order of those numbers. Frame 1000 ("p1000")
    // thus follows frame 999, and the image "a.btnBig000" is no frame of the clip "a.btn".
    virtual void getTextures(const std::string& prefix,
                             std::vector<std::shared_ptr<platform::Texture>>& into) const = 0;

    // The same frames in a new list.
    std::vector<std::shared_ptr<platform::Texture>> getTextures(const std::string& prefix = "") const {
        std::vector<std::shared_ptr<platform::Texture>> textures;
        getTextures(prefix, textures);
        return textures;
    }
};

}  // namespace quintavo
