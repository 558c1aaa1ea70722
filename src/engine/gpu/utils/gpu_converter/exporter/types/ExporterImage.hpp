#pragma once

#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"

namespace quintavo {

// Any drawing, a one-frame clip or a container drawn as one picture: one snapshot at the device's
// scale, named path + "000".
class ExporterImage final : public ExporterBase {
public:
    ExporterImage();

protected:
    void exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) override;
    void createSpecificPropsOnXml(ConfigChildVO& record, double scaleX, double scaleY) override;
};

}  // namespace quintavo
