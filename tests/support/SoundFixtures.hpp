#pragma once

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string>

#include "loggers/LoggerFactory.hpp"
#include "support/RecordingLogTarget.hpp"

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

// Logging with every level on and one recording target, for the life of the object.
class RecordedLogging {
public:
    RecordedLogging() : target(std::make_shared<RecordingLogTarget>()) {
        LoggerFactory::initialize(LoggerLevels::ALL);
        LoggerFactory::addTarget(target);
    }
    ~RecordedLogging() { LoggerFactory::destroy(); }
    RecordedLogging(const RecordedLogging&) = delete;
    RecordedLogging& operator=(const RecordedLogging&) = delete;

    bool has(const std::string& line) const {
        return std::find(target->lines.begin(), target->lines.end(), line) != target->lines.end();
    }

    std::shared_ptr<RecordingLogTarget> target;
};

}  // namespace quintavo::test
