// The asset list with its sound settings: the rows the loader and the version check read, and the
// soundTransforms a sound manager is made with.
#include <pugixml.hpp>

#include "FuzzSupport.hpp"
#include "core/service/filessaver/StoredAssetList.hpp"
#include "platform/files/PathRules.hpp"
#include "sound/manager/lite/SoundManagerLite.hpp"

using namespace quintavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    pugi::xml_document list;
    if (!list.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8)) return 0;
    const pugi::xml_node root = list.document_element();
    for (const pugi::xml_node module : root.children(StoredAssetList::MODULE)) {
        for (const pugi::xml_node asset : module.children(StoredAssetList::ASSET)) {
            const std::string path = asset.attribute("path").value();
            (void)platform::PathRules::isRelativePathInside(path);
            (void)platform::PathRules::isPlainFileName(path);
            (void)platform::PathRules::printable(path);
            (void)StoredAssetList::recordedSize(asset);
            (void)StoredAssetList::recordsContent(asset, "content");
        }
    }
    for (const pugi::xml_node transforms : root.children("soundTransforms")) {
        SoundManagerLite sounds(1, transforms);
        sounds.destroy();
    }
    return 0;
}
