/*
 * Finds display objects by walking a dotted path down the tree, one lookup per name, and maps the
 * pointer into an object's coordinates. No state is kept between calls.
 */
#include "game/menus/view/types/level1/cannon/DisplayPath.hpp"

#include "errors/KelvornError.hpp"
#include "loggers/LoggerFactory.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace quintavo {

DisplayPath::DisplayPath() { throw KelvornError(KelvornError::DONT_INSTANCIATE); }

std::shared_ptr<platform::DisplayObject> DisplayPath::getChildByName(const platform::DisplayObjectContainer& container,
                                                                     const std::string& path) {
    // A plain name skips the walk, so a miss here returns null without a log line.
    if (path.find('.') == std::string::npos) return container.getChildByName(path);
    const platform::DisplayObjectContainer* current = &container;
    std::shared_ptr<platform::DisplayObject> found;
    size_t start = 0;
    while (current != nullptr) {
        const size_t end = path.find('.', start);
        // On the last name end is npos, and substr cuts the huge length down to what is left.
        found = current->getChildByName(std::string_view(path).substr(start, end - start));
        if (end == std::string::npos) return found;
        start = end + 1;
        // The cast gives null for a missing object and for one that holds no children, which ends
        // the loop.
        current = dynamic_cast<const platform::DisplayObjectContainer*>(found.get());
    }
    LoggerFactory::getLogger("Helpers")->error("getChildByName(name = '" + path + "' not found!!!");
    return nullptr;
}

platform::Point DisplayPath::getInternalMousePositionIn(platform::DisplayObject& object) {
    const platform::Stage* stage = object.stage();
    return object.globalToLocal(stage != nullptr ? stage->pointerPosition() : platform::Point{});
}

}  // namespace quintavo
