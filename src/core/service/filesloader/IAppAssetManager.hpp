#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/importer/ITextureHolder.hpp"

namespace pugi {
class xml_document;
}

namespace quintavo {

namespace platform {
class IAudioSound;
class TextureAtlas;
}  // namespace platform

// What one loaded module holds: its textures (loose images and the regions of every atlas, found by
// their own names), its atlases, sounds and XML documents by id.
class IAppAssetManager : public ITextureHolder {
public:
    // The atlas built from the atlas description and the image loaded under that name, or null.
    virtual std::shared_ptr<platform::TextureAtlas> getTextureAtlas(const std::string& name) const = 0;
    virtual std::shared_ptr<platform::IAudioSound> getSound(const std::string& name) const = 0;
    // Appends to `into` the ids of the loaded sounds that begin with the prefix, in name order.
    virtual void getSoundNames(const std::string& prefix, std::vector<std::string>& into) const = 0;
    // The same ids in a new list.
    std::vector<std::string> getSoundNames(const std::string& prefix = "") const {
        std::vector<std::string> names;
        getSoundNames(prefix, names);
        return names;
    }
    virtual std::shared_ptr<const pugi::xml_document> getXml(const std::string& name) const = 0;
};

}  // namespace quintavo
