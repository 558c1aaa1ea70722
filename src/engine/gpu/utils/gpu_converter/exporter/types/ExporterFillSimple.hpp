#pragma once

#include <vector>

#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"

namespace quintavo {

// A container of copies of one drawing: the places of all its children are kept, and only the
// topmost child stays in the art as the template that the walk exports next. The removed children
// stay removed for the rest of the run.
class ExporterFillSimple final : public ExporterBase {
public:
    ExporterFillSimple();

    const std::vector<ConfigChildVO::FillVO>& fills() const { return _fills; }

protected:
    void exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) override;
    void createSpecificPropsOnXml(ConfigChildVO& record, double scaleX, double scaleY) override;

private:
    std::vector<ConfigChildVO::FillVO> _fills;  // device pixels, display order from the bottom
};

}  // namespace quintavo
