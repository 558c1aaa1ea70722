// The preparation's output held against a recording of it: the configuration document, the atlas
// documents and the atlases' pixels of the converter's fixture module and of one shipped layout.
// Work on the speed of the preparation must leave all of them as they were.
//
// To record anew (only when the output is meant to change), run this test with
// QUINTAVO_RECORD_PREPARED=1: it writes the recording into tests/fixtures/prepared/.

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/ContentNeeds.hpp"
#include "content/ModulePreparation.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterGlobal.hpp"
#include "platform/art/ArtContainer.hpp"
#include "platform/art/ArtDocument.hpp"
#include "platform/art/ArtFonts.hpp"
#include "platform/image/PngCodec.hpp"
#include "platform/runtime/ZeroDelayQueue.hpp"

namespace quintavo::content {
namespace {

namespace fs = std::filesystem;

// Numbers in the documents may move this much (bounds are measured in floating point).
constexpr double NUMBER_TOLERANCE = 0.01;
// A colour channel of a stored pixel may move this much (antialiasing of a moved edge).
constexpr int CHANNEL_TOLERANCE = 8;

const fs::path RECORDING = fs::path(QUINTAVO_TEST_FIXTURES) / "prepared";

bool recording() {
    const char* flag = std::getenv("QUINTAVO_RECORD_PREPARED");
    return flag != nullptr && std::string(flag) == "1";
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Each `shrink` x `shrink` block of pixels becomes one pixel of their mean channels, so that a
// large atlas is kept small in the recording. The colours are taken premultiplied by their alpha
// (the block as it shows over black): the straight colour of a nearly clear pixel is not seen and
// jumps at the smallest change of its alpha.
platform::Bitmap shrunk(const platform::Bitmap& bitmap, int shrink) {
    const int width = (bitmap.width() + shrink - 1) / shrink, height = (bitmap.height() + shrink - 1) / shrink;
    platform::Bitmap out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sums[4] = {0, 0, 0, 0}, count = 0;
            for (int sy = y * shrink; sy < std::min(bitmap.height(), (y + 1) * shrink); ++sy) {
                for (int sx = x * shrink; sx < std::min(bitmap.width(), (x + 1) * shrink); ++sx) {
                    const uint8_t* pixel = bitmap.data() + sy * bitmap.pitch() + sx * 4;
                    for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
                    sums[3] += pixel[3] * 255;
                    ++count;
                }
            }
            uint8_t* pixel = out.data() + y * out.pitch() + x * 4;
            for (int channel = 0; channel < 4; ++channel) {
                pixel[channel] = static_cast<uint8_t>((sums[channel] + count * 127) / (count * 255));
            }
        }
    }
    return out;
}

bool asNumber(const char* text, double& value) {
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() && !view.empty();
}

// The first difference between two elements and their subtrees: names, attributes (numbers
// within the tolerance), texts and children in order; empty when they agree.
std::string differenceOf(const pugi::xml_node& expected, const pugi::xml_node& actual, const std::string& path) {
    const std::string here = path + "/" + expected.name();
    if (std::string_view(expected.name()) != actual.name()) return here + ": element " + actual.name();
    if (std::string_view(expected.value()) != actual.value()) return here + ": text " + actual.value();
    std::vector<pugi::xml_attribute> expectedAttributes(expected.attributes_begin(), expected.attributes_end());
    std::vector<pugi::xml_attribute> actualAttributes(actual.attributes_begin(), actual.attributes_end());
    if (expectedAttributes.size() != actualAttributes.size()) return here + ": another number of attributes";
    for (size_t i = 0; i < expectedAttributes.size(); ++i) {
        const pugi::xml_attribute& e = expectedAttributes[i];
        const pugi::xml_attribute& a = actualAttributes[i];
        if (std::string_view(e.name()) != a.name()) return here + ": attribute " + a.name() + " for " + e.name();
        double left = 0, right = 0;
        const bool numbers = asNumber(e.value(), left) && asNumber(a.value(), right);
        if (numbers ? std::abs(left - right) > NUMBER_TOLERANCE : std::string_view(e.value()) != a.value()) {
            return here + "@" + e.name() + ": " + a.value() + " for " + e.value();
        }
    }
    pugi::xml_node e = expected.first_child(), a = actual.first_child();
    for (; e && a; e = e.next_sibling(), a = a.next_sibling()) {
        const std::string difference = differenceOf(e, a, here);
        if (!difference.empty()) return difference;
    }
    if (e || a) return here + ": another number of children";
    return {};
}

::testing::AssertionResult sameDocument(const std::string& expectedText, const std::string& actualText) {
    pugi::xml_document expected, actual;
    if (!expected.load_string(expectedText.c_str())) return ::testing::AssertionFailure() << "no recorded document";
    if (!actual.load_string(actualText.c_str())) return ::testing::AssertionFailure() << "unreadable document";
    const std::string difference = differenceOf(expected.document_element(), actual.document_element(), "");
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference;
}

::testing::AssertionResult samePixels(const platform::Bitmap& expected, const platform::Bitmap& actual) {
    if (expected.width() != actual.width() || expected.height() != actual.height()) {
        return ::testing::AssertionFailure() << actual.width() << " x " << actual.height() << " for "
                                             << expected.width() << " x " << expected.height();
    }
    int worst = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int difference = std::abs(expected.data()[y * expected.pitch() + x * 4 + channel] -
                                                actual.data()[y * actual.pitch() + x * 4 + channel]);
                if (difference > worst) {
                    worst = difference;
                    worstX = x;
                    worstY = y;
                }
            }
        }
    }
    if (worst <= CHANNEL_TOLERANCE) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "a channel differs by " << worst << " at " << worstX << ", " << worstY;
}

// The fixture module of the converter's tests at the 480 x 800 screen, exported as a device does.
ExportedModule prepareFixtureModule() {
    static const int fonts = platform::ArtFonts::registerFolder(ASSETS + "/fonts");
    EXPECT_GT(fonts, 0);
    const WarningLog log;
    const auto document = platform::ArtDocument::loadFile(std::string(QUINTAVO_TEST_FIXTURES) + "/export/module.svg");
    auto container = std::dynamic_pointer_cast<platform::ArtContainer>(document->createSymbol("menus320x534"));
    platform::ZeroDelayQueue queue;
    platform::ErrorGuard guard;
    ExporterGlobal exporter(queue, "0", true);
    exporter.exportContainer(container, 480.0 / 320, 800.0 / 534, 30, [] {},
                             [](const std::string& message) { ADD_FAILURE() << message; });
    while (queue.pendingCount() > 0) queue.drain(guard);
    ExportedModule result = exporter.result();
    exporter.destroy();
    return result;
}

struct Case {
    const char* name;
    std::function<ExportedModule()> prepare;
    int shrink;  // the recording keeps the atlases shrunk by this factor
};

class PreparedOutput : public ::testing::TestWithParam<Case> {};

TEST_P(PreparedOutput, StaysAsRecorded) {
    const Case& c = GetParam();
    const ExportedModule result = c.prepare();
    ASSERT_FALSE(result.atlases.empty());
    const fs::path folder = RECORDING / c.name;
    const auto atlasFile = [&](size_t index, const char* extension) {
        return folder / ("atlas" + std::to_string(index) + extension);
    };
    const auto atlasText = [&](size_t index) {
        return AtlasDocumentWriter::toText({"atlas" + std::to_string(index) + ".png", result.atlases[index].subTextures});
    };
    if (recording()) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeText(folder / "config.xml", result.configXml);
        for (size_t index = 0; index < result.atlases.size(); ++index) {
            writeText(atlasFile(index, ".xml"), atlasText(index));
            platform::PngCodec::write(shrunk(result.atlases[index].bitmap, c.shrink), atlasFile(index, ".png").string());
        }
        GTEST_SKIP() << "recorded into " << folder;
    }

    EXPECT_TRUE(sameDocument(readText(folder / "config.xml"), result.configXml));
    size_t recordedAtlases = 0;
    while (fs::exists(atlasFile(recordedAtlases, ".xml"))) ++recordedAtlases;
    ASSERT_EQ(result.atlases.size(), recordedAtlases);
    for (size_t index = 0; index < result.atlases.size(); ++index) {
        SCOPED_TRACE("atlas " + std::to_string(index));
        EXPECT_TRUE(sameDocument(readText(atlasFile(index, ".xml")), atlasText(index)));
        EXPECT_TRUE(samePixels(platform::PngCodec::read(atlasFile(index, ".png").string()),
                               shrunk(result.atlases[index].bitmap, c.shrink)));
    }
}

INSTANTIATE_TEST_SUITE_P(Preparations, PreparedOutput,
                         ::testing::Values(Case{"fixture_module_480x800", prepareFixtureModule, 2},
                                           Case{"menus_480x800", [] { return preparedModule(534).result; }, 8}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintavo::content
