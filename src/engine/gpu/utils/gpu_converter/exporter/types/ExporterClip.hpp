#pragma once

#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"

namespace quintavo {

// A frame clip of several frames: one snapshot per frame, each shown in the union box of all
// frames so that every frame stays at the same place; named path + the frame's index from 0
// with at least three digits.
class ExporterClip final : public ExporterBase {
public:
    explicit ExporterClip(int frameRate);

    int frameRate() const { return _frameRate; }

protected:
    void exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) override;
    void createSpecificPropsOnXml(ConfigChildVO& record, double scaleX, double scaleY) override;

private:
    int _frameRate;
};

}  // namespace quintavo
