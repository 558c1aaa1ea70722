#pragma once

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string>

#include "support/RecordedLogging.hpp"

namespace quintavo::test {

// The small asset list with volume settings under tests/fixtures/sound.
inline pugi::xml_document loadSoundAssetsFixture() {
    pugi::xml_document document;
    document.load_file(QUINTAVO_TEST_FIXTURES "/sound/assets.xml");
    return document;
}

inline pugi::xml_node menusSoundTransforms(const pugi::xml_document& document) {
    return document.child("assets").find_child_by_attribute("soundTransforms", "id", "menus");
}

}  // namespace quintavo::test
