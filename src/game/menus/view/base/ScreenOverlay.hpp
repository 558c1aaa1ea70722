#pragma once

#include <cstdint>
#include <memory>

namespace quintavo {

namespace platform {
class DisplayObjectContainer;
class Quad;
}  // namespace platform

// The grey, screen-sized quad that the screens shown over another one (about, exit window) put
// under all their children; their animations fade it by its name.
class ScreenOverlay final {
public:
    static constexpr const char* NAME = "overlay";
    static constexpr uint32_t COLOR = 0x666666;

    ScreenOverlay() = delete;

    static std::shared_ptr<platform::Quad> addUnder(platform::DisplayObjectContainer& screen);
};

}  // namespace quintavo
