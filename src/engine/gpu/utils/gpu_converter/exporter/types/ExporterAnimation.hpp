#pragma once

#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/exporter/ExporterBase.hpp"

namespace quintavo {

// A frame clip whose exported children change place, scale, rotation, alpha or visibility from
// frame to frame: the children are exported once, and every frame keeps a record of each tracked
// child present and exported there.
class ExporterAnimation final : public ExporterBase {
public:
    // One tracked child in one frame, as the art gives it (rotation in degrees, art units).
    struct ChildData {
        std::string name;  // its export name
        double x = 0;
        double y = 0;
        double scaleX = 1;
        double scaleY = 1;
        double rotation = 0;
        double alpha = 1;
        bool visible = true;
    };
    struct AnimFrameVO {
        std::vector<ChildData> children;
    };

    explicit ExporterAnimation(int frameRate);

    int frameRate() const { return _frameRate; }
    const std::vector<AnimFrameVO>& frames() const { return _frames; }

protected:
    void exportSpecific(platform::ArtNode& node, double scaleX, double scaleY) override;
    void createSpecificPropsOnXml(ConfigChildVO& record, double scaleX, double scaleY) override;

private:
    int _frameRate;
    std::vector<AnimFrameVO> _frames;
};

}  // namespace quintavo
