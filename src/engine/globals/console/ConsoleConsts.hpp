#pragma once

#include "platform/native/controls/TextFormat.hpp"

namespace quintavo {

// The developer console's font, text formats and sizes in pixels. The font is the fixed-pitch
// DejaVu Sans Mono that the game's platform ships with.
class ConsoleConsts final {
public:
    ConsoleConsts();  // refuses: constants only

    static constexpr const char* FONT_NAME = "DejaVu Sans Mono";
    static inline const platform::TextFormat TF_ALL_SMALL{FONT_NAME, 12, 0x000000};
    static inline const platform::TextFormat TF_ALL{FONT_NAME, 12, 0x000000};
    static inline const platform::TextFormat TF_DEBUG{FONT_NAME, 12, 0x0000FF};
    static inline const platform::TextFormat TF_ERROR{FONT_NAME, 12, 0xFF0000};

    static constexpr int BUTTON_TYPE_NORMAL = 0;
    static constexpr int BUTTON_TYPE_CLOSE = 1;
    static constexpr int BUTTON_TYPE_MINIMIZE = 2;
    static constexpr int BUTTON_TYPE_MAXIMIZE = 3;

    static constexpr double TOPBAR_HEIGHT = 30;
    static constexpr double OUTPUT_HEIGHT = 195;
    static constexpr double SCROLLBAR_WIDTH = 20;
    // The layout makes the close button MIN_MAX_BTN_WIDTH wide; this one is not used.
    static constexpr double CLOSE_BTN_WIDTH = 35;
    static constexpr double MIN_MAX_BTN_WIDTH = 30;
    static constexpr double BUTTONS_OFFSET = 10;
    static constexpr double WIDTH_COMBO_LVL_LIST = 95;
    static constexpr double WIDTH_BUTTON_BINDING = 50;
    static constexpr double MIN_WIDTH = 605;
    static constexpr double BUTTONS_SPACING = 3;
    static constexpr double BIND_BTN_WIDTH = 65;
    static constexpr double BTN_HEIGHT = 26;
    static constexpr double SPACE_CLOSE_MINMAX = 2;
};

}  // namespace quintavo
