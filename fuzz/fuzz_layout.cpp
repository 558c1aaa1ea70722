// The layout file (menusLogic.xml): the parts the play and the achievements read from it.
#include <pugixml.hpp>

#include "FuzzSupport.hpp"
#include "core/model/achievements/AchievementsData.hpp"
#include "errors/KelvornError.hpp"
#include "game/menus/view/types/level1/mistakes/MistakesManager.hpp"
#include "game/menus/view/types/level1/score/ScoreManager.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"

using namespace quintavo;

namespace {

// The first element of that name anywhere in the document, as the game finds its parts.
pugi::xml_node find(const pugi::xml_document& document, const char* name) {
    return document.find_node([name](const pugi::xml_node& node) { return std::string_view(node.name()) == name; });
}

void playMistakes(const pugi::xml_node& mistakes) {
    static const auto frames = [] {
        std::vector<std::shared_ptr<platform::Texture>> textures;
        for (int i = 0; i < 4; ++i) textures.push_back(fuzz::FuzzSupport::texture(1, 1));
        return textures;
    }();
    MistakesManager manager;
    manager.init(platform::MovieClip::create(frames, 30), mistakes);
    for (int i = 0; i < 4; ++i) {
        manager.add();
        manager.advanceTime(0.5);
    }
    manager.playResetAnim();
    manager.advanceTime(1e9);
    manager.destroy();
}

void playScore(const pugi::xml_node& score) {
    ScoreManager manager(nullptr);
    manager.init(platform::TextField::create(80, 27, "0"), score);
    for (const int32_t points : {0, 7, 2147483647, -2147483647}) {
        manager.add(points, false);
        manager.advanceTime(0.25);
    }
    manager.destroy();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzSupport::setUp();
    pugi::xml_document document;
    if (!document.load_buffer(data, size, pugi::parse_default, pugi::encoding_utf8)) return 0;
    playMistakes(find(document, "mistakes"));
    playScore(find(document, "score"));
    AchievementsData achievements(nullptr, nullptr);
    try {
        achievements.initialize(find(document, "achievements"), std::nullopt);
    } catch (const KelvornError&) {
        // An achievement of an id the game does not know is refused by design.
    }
    return 0;
}
