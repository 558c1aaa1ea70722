#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../ConverterLogFixture.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterFactory.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterHelpers.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"
#include "support/OutputFolder.hpp"

namespace quintavo::test {

inline std::string exportFixture(const std::string& name) {
    return std::string(QUINTAVO_TEST_FIXTURES) + "/export/" + name;
}

// The game's fonts, registered once for every test that draws text.
inline void registerGameFonts() {
    static const int registered = platform::ArtFonts::registerFolder(std::string(QUINTAVO_ASSETS_DIR) + "/fonts");
    ASSERT_GT(registered, 0);
}

inline const platform::ArtDocument& exportersDocument() {
    static const auto document = platform::ArtDocument::loadFile(exportFixture("exporters.svg"));
    return *document;
}

// A new copy of a symbol of exporters.svg.
inline std::shared_ptr<platform::ArtContainer> exportSymbol(const std::string& name,
                                                            const platform::ArtDocument& document = exportersDocument()) {
    auto node = std::dynamic_pointer_cast<platform::ArtContainer>(document.createSymbol(name));
    if (!node) ADD_FAILURE() << "no container symbol " << name;
    return node;
}

// The exporter of a marked child, made and exported the way the walk does it.
inline std::shared_ptr<ExporterBase> exportChild(const platform::ArtContainer& parent, const std::string& instanceName,
                                                 double scaleX = 1, double scaleY = 1, int frameRate = 30) {
    auto node = parent.getChildByName(instanceName);
    if (!node) {
        ADD_FAILURE() << "no child " << instanceName;
        return nullptr;
    }
    const auto props = ExporterHelpers::createExportPropsData(node.get());
    auto exporter = ExporterFactory::create(props->type, frameRate);
    exporter->exportNode(*node, props->name, props->options, scaleX, scaleY);
    return exporter;
}

// The `child` element an exporter writes, as text.
inline std::string elementText(ExporterBase& exporter, double scaleX = 1, double scaleY = 1) {
    pugi::xml_document document;
    return ConverterXml::toText(exporter.constructInXml(document, scaleX, scaleY));
}

// Runs an export to its end by turning the zero-delay queue, as the loop does.
struct ExportRun {
    platform::ZeroDelayQueue queue;
    platform::ErrorGuard guard;
    std::unique_ptr<ExporterGlobal> exporter;
    int completions = 0;
    std::optional<std::string> failure;
    int turns = 0;

    explicit ExportRun(bool sortTextures = false, int padding = 2, int maxTextureSize = 2048)
        : exporter(std::make_unique<ExporterGlobal>(queue, "0", sortTextures, true, padding, maxTextureSize)) {}

    bool start(std::shared_ptr<platform::ArtContainer> container, double scaleX = 1, double scaleY = 1) {
        return exporter->exportContainer(
            std::move(container), scaleX, scaleY, 30, [this] { ++completions; },
            [this](const std::string& message) { failure = message; });
    }
    // Turns the queue until nothing is pending; counts the turns.
    void finish() {
        while (queue.pendingCount() > 0 && turns < 10000) {
            queue.drain(guard);
            ++turns;
        }
    }
    const ExportedModule& run(std::shared_ptr<platform::ArtContainer> container, double scaleX = 1, double scaleY = 1) {
        EXPECT_TRUE(start(std::move(container), scaleX, scaleY));
        finish();
        EXPECT_EQ(completions, 1) << failure.value_or("");
        return exporter->result();
    }
};

// Keeps a picture under the build folder so that a person can look at it.
inline void keepPicture(const platform::Bitmap& bitmap, const std::string& name) {
    const std::filesystem::path folder = outputFolder("export-pictures");
    std::filesystem::create_directories(folder);
    platform::PngCodec::write(bitmap, (folder / (name + ".png")).string());
}

}  // namespace quintavo::test
