/*
 * Builds the module and asset entries of the stored list as pugixml nodes and checks file contents
 * against what an entry recorded. startModule gives the node that appendAsset then fills, one
 * entry per call, with the byte count and SHA-256 of the content; recordsContent compares both
 * with the bytes it is given. No state is kept here: the entries live in the caller's document, so
 * a returned node is valid only as long as that document.
 */
#include "core/service/filessaver/StoredAssetList.hpp"

#include <glib.h>

#include <charconv>
#include <memory>

#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "errors/KelvornError.hpp"

namespace quintavo {

namespace {
constexpr const char* SIZE = "size";
constexpr const char* DIGEST = "sha256";
}  // namespace

StoredAssetList::StoredAssetList() {
    throw KelvornError(KelvornError::DONT_INSTANCIATE);
}

pugi::xml_node StoredAssetList::startModule(pugi::xml_node assets, const std::string& moduleId) {
    auto module = assets.append_child(MODULE);
    ConverterXml::setText(module, "id", moduleId);
    // Compared with the id as written, so a cleaned id still finds its earlier entry.
    const std::string id = module.attribute("id").value();
    // The fresh entry was appended last, so the walk stops at it and never removes it. The next
    // sibling is read first, because removing a node ends its links. Saving "b" into the list a,
    // b, c leaves a, c, b.
    for (auto earlier = assets.first_child(); earlier != module;) {
        const auto next = earlier.next_sibling();
        if (std::string_view(earlier.name()) == MODULE && id == earlier.attribute("id").value()) {
            assets.remove_child(earlier);
        }
        earlier = next;
    }
    return module;
}

pugi::xml_node StoredAssetList::appendAsset(pugi::xml_node module, const char* type, const std::string& id,
                                            const std::string& path, std::string_view content) {
    auto asset = module.append_child(ASSET);
    ConverterXml::setText(asset, "type", type);
    ConverterXml::setText(asset, "id", id);
    ConverterXml::setText(asset, "path", path);
    ConverterXml::setInteger(asset, SIZE, static_cast<int64_t>(content.size()));
    ConverterXml::setText(asset, DIGEST, digest(content));
    return asset;
}

std::string StoredAssetList::digest(std::string_view content) {
    std::unique_ptr<GChecksum, decltype(&g_checksum_free)> checksum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                    g_checksum_free);
    // g_checksum_update takes a signed length, so long contents go in slices.
    constexpr size_t SLICE = size_t{1} << 30;
    // Slices of 1 GiB fit the signed length even where it has 32 bits: 2.5 GiB takes three
    // updates. Empty content skips the loop and gives the digest of no bytes.
    for (size_t offset = 0; offset < content.size(); offset += SLICE) {
        const std::string_view slice = content.substr(offset, SLICE);
        g_checksum_update(checksum.get(), reinterpret_cast<const guchar*>(slice.data()),
                          static_cast<gssize>(slice.size()));
    }
    // The returned text belongs to the checksum; it is copied into the std::string before the
    // checksum is freed.
    return g_checksum_get_string(checksum.get());
}

std::optional<uint64_t> StoredAssetList::recordedSize(const pugi::xml_node& asset) {
    const std::string_view text = asset.attribute(SIZE).value();
    uint64_t size = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), size);
    // The whole text must be a number: "12kb" parses as 12 but stops at the k, and is refused. A
    // missing attribute reads as empty text, and a number too large for 64 bits sets ec.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return size;
}

bool StoredAssetList::recordsContent(const pugi::xml_node& asset, std::string_view content) {
    // The size is compared first, so the content is hashed only when the lengths agree. An entry
    // without a readable size never matches.
    return recordedSize(asset) == content.size() && digest(content) == asset.attribute(DIGEST).value();
}

}  // namespace quintavo
