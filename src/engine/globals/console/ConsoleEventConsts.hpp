#pragma once

namespace quintavo {

// The event ids that the developer console hands its owner's callback.
class ConsoleEventConsts final {
public:
    ConsoleEventConsts();  // refuses: constants only

    static constexpr const char* SLEEP = "ConsoleEvent_Sleep";
    static constexpr const char* WAKEUP = "ConsoleEvent_Wakeup";
    static constexpr const char* DESTROY = "ConsoleEvent_Destroy";
    static constexpr const char* CONSOLE_CLOSE = "ConsoleEvent_ExitBtn_Click";
    // Sent by no part of the game.
    static constexpr const char* BINDING_CLICK = "ConsoleEvent_Binding_Click";
    // An entry of the screen list was chosen; the entry goes with it.
    static constexpr const char* COMBO_LEVEL_CLICK = "ConsoleEvent_ComboLevel_Click";
};

}  // namespace quintavo
