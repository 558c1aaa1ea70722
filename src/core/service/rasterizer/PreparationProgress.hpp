#pragma once

#include <string>

namespace quintavo {

class IAppEventDispatcher;

// What the art preparation shows on the loading screen, posted on the bus.
class PreparationProgress final {
  public:
    PreparationProgress();  // refuses: static functions only

    // Shown when the preparation gives up; the app cannot go on to the menus.
    static constexpr const char* PREPARATION_FAILED = "The marbles could not be prepared";

    static void showMessage(IAppEventDispatcher& bus, const std::string& message);
    // In percent; 0 shows no percentage.
    static void showPercentage(IAppEventDispatcher& bus, double percentage);
    // PREPARATION_FAILED without a percentage, so no stale figure suggests progress.
    static void showFailure(IAppEventDispatcher& bus);
};

}  // namespace quintavo
