/*
 * Shared helpers for the art tests: they locate fixture files, hand out fresh symbols of one
 * cached document, look up children by type, and catch warnings. The lookups report a failure
 * without stopping the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtBitmap.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtWarnings.hpp"
#include "support/OutputFolder.hpp"

namespace quintavo::platform::test {

inline std::string fixturePath(const std::string& name) { return std::string(QUINTAVO_TEST_FIXTURES) + "/art/" + name; }

// The shared drawing of the tests, read once.
inline const ArtDocument& moduleDocument() {
    // Loaded at the first call and kept until the program ends, so the returned reference stays
    // valid across tests.
    static const std::shared_ptr<ArtDocument> document = ArtDocument::loadFile(fixturePath("module.svg"));
    return *document;
}

inline std::shared_ptr<ArtContainer> symbol(const std::string& name) {
    // An unknown name and a symbol that is not a container both end as null here, so callers check
    // the result before using it.
    auto node = std::dynamic_pointer_cast<ArtContainer>(moduleDocument().createSymbol(name));
    if (!node) ADD_FAILURE() << "no container symbol " << name;
    return node;
}

template <typename T = ArtNode>
std::shared_ptr<T> child(const std::shared_ptr<ArtContainer>& container, const std::string& name) {
    auto node = std::dynamic_pointer_cast<T>(container->getChildByName(name));
    if (!node) ADD_FAILURE() << "no child " << name;
    return node;
}

// Keeps a picture under the build folder so that a person can look at it.
inline void keepPicture(const ArtBitmap& bitmap, const std::string& name) {
    const std::filesystem::path folder = quintavo::test::outputFolder("art-pictures");
    // Needed first, as writePng fails when the folder does not exist.
    std::filesystem::create_directories(folder);
    bitmap.writePng((folder / (name + ".png")).string());
}

// Collects the runtime's warnings for the lifetime of the object.
class WarningCapture {
public:
    WarningCapture() {
        // The sink captures this, which is why copying is deleted. Nested captures must end in
        // reverse order, or an outdated sink is put back.
        _previous = ArtWarnings::redirect([this](const std::string& line) { lines.push_back(line); });
    }
    ~WarningCapture() { ArtWarnings::redirect(std::move(_previous)); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    std::vector<std::string> lines;

private:
    ArtWarnings::Sink _previous;
};

inline uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

}  // namespace quintavo::platform::test
