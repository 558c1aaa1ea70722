/*
 * Puts the default background made by Helpers into the container as a child.
 */
#include "game/menus/view/manager/MenusManagerView.hpp"

#include "game/helpers/Helpers.hpp"
#include "platform/display/Quad.hpp"

namespace quintavo {

void MenusManagerView::addBg() { addChild(Helpers::createDefaultBg()); }

}  // namespace quintavo
