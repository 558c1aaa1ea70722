#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quintavo {

// One line of the console's log pane, its text and colour. Spare records wait in one pool shared
// by every console and are taken again before new ones are made.
class LineVO final {
public:
    std::string text;
    uint32_t textColor = 0;

    // The last spare record, or a new one, holding the text and colour.
    static std::unique_ptr<LineVO> fromPool(const std::string& text, uint32_t textColor);
    static void toPool(std::unique_ptr<LineVO> line);
    static size_t poolSize() { return _pool.size(); }

private:
    static inline std::vector<std::unique_ptr<LineVO>> _pool;
};

}  // namespace quintavo
