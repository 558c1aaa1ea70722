/*
 * Hands out log line records and takes them back, last in, first out.
 */
#include "engine/cpu/console/LineVO.hpp"

namespace quintavo {

std::unique_ptr<LineVO> LineVO::fromPool(const std::string& text, uint32_t textColor) {
    std::unique_ptr<LineVO> line;
    if (_pool.empty()) {
        line = std::make_unique<LineVO>();
    } else {
        line = std::move(_pool.back());
        _pool.pop_back();
    }
    // Both fields are overwritten, so nothing of the earlier line remains.
    line->text = text;
    line->textColor = textColor;
    return line;
}

void LineVO::toPool(std::unique_ptr<LineVO> line) {
    if (line) _pool.push_back(std::move(line));
}

}  // namespace quintavo
