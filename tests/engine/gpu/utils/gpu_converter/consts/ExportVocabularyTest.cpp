/*
 * Pins the type words that exported nodes may carry and what the converter concludes from them:
 * which words are known, and which types may hold further exported nodes. It also checks that the
 * converter's static classes cannot be constructed. The tests share no state and need no export
 * run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/AtlasDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/AtlasDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentFields.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentReader.hpp"
#include "engine/gpu/utils/gpu_converter/ConfigDocumentWriter.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterText.hpp"
#include "engine/gpu/utils/gpu_converter/ConverterXml.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ConverterFileNames.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportInfos.hpp"
#include "engine/gpu/utils/gpu_converter/consts/ExportTypes.hpp"
#include "engine/gpu/utils/gpu_converter/consts/TextureNames.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterFactory.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/ExporterHelpers.hpp"
#include "engine/gpu/utils/gpu_converter/exporter/InstanceNameRule.hpp"
#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "engine/gpu/utils/gpu_converter/importer/ImporterFactory.hpp"
#include "errors/KelvornError.hpp"
#include "support/RefusedConstruction.hpp"

namespace quintavo {
namespace {

// Only the classes listed here are checked, so a new static class has to be added to the list to
// be covered.
TEST(ExportVocabulary, ConstantHoldersAndStaticClassesRefuseConstruction) {
    test::expectConstructionRefused<ExportInfos, ExportTypes, InstanceNameRule, TextureNames, ConverterFileNames,
                                    ConverterText, ConverterXml, ConfigDocumentFields, ConfigDocumentWriter,
                                    ConfigDocumentReader, AtlasDocumentWriter, AtlasDocumentReader, ExporterHelpers,
                                    ExporterFactory, ImporterFactory, DocumentTextures>();
}

TEST(ExportVocabulary, TheSixTypeWordsInOrderAreExactAndCaseSensitive) {
    EXPECT_EQ(std::vector<std::string>(ExportTypes::KNOWN_TYPES.begin(), ExportTypes::KNOWN_TYPES.end()),
              (std::vector<std::string>{"image", "clip", "textfield", "animation", "fillsimple", "complex"}));
    for (const char* word : ExportTypes::KNOWN_TYPES) EXPECT_TRUE(ExportTypes::isKnown(word)) << word;
    // Near misses must fail: other letter case, a trailing blank, the empty string. "fill" is the
    // start of "fillsimple", so a prefix match would wrongly accept it.
    for (const char* word : {"Image", "CLIP", "sprite", "", "image ", "crop", "fill"}) {
        EXPECT_FALSE(ExportTypes::isKnown(word)) << "'" << word << "'";
    }
}

TEST(ExportVocabulary, OnlyContainersHoldExportedNodes) {
    for (const char* word : {"animation", "fillsimple", "complex"}) {
        EXPECT_TRUE(ExportTypes::mayHoldExportedNodes(word)) << word;
    }
    // "sprite" is no known type; asking about it gives false rather than an error.
    for (const char* word : {"image", "clip", "textfield", "sprite"}) {
        EXPECT_FALSE(ExportTypes::mayHoldExportedNodes(word)) << word;
    }
}

}  // namespace
}  // namespace quintavo
