#pragma once

#include <pugixml.hpp>

#include "interfaces/IDestroyable.hpp"
#include "platform/animation/IAdvanceable.hpp"

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
}

// Drifts the clouds of a screen's background sideways with wrap-around. The drift direction and the
// clouds' positions (by index) are shared by every mover of the run, so the clouds go on where they
// were when the player changes screen. Each injection makes a new mover.
//
//   _clouds->initialize(*background, logicChild("cloudsMover"), AppSettings::SCREEN_WIDTH);
//   _clock->add(_clouds);  // when the screen's Part says the clouds move
class ICloudsMover : public platform::IAdvanceable, public IDestroyable {
public:
    virtual void initialize(platform::DisplayObjectContainer& holder, const pugi::xml_node& cloudsMover,
                            double containerWidth) = 0;
};

}  // namespace quintavo
