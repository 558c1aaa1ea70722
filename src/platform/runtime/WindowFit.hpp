#pragma once

namespace quintavo::platform {

// The window size: the wanted size, shrunk to fit the available area with its aspect kept.
class WindowFit final {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    WindowFit() = delete;
    // An available area without a size (unknown display) leaves the wanted size.
    static Size fit(Size wanted, Size available);
};

}  // namespace quintavo::platform
