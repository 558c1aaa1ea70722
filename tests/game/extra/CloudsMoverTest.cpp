#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "game/extra/misc/clouds/CloudsMover.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "support/RecordedLogging.hpp"
#include "utils/random/RandomSource.hpp"

namespace quintavo {
namespace {

// A screen's background with clouds of the given widths at the given x, named cloud0, cloud1, ...
struct Background {
    explicit Background(const std::vector<std::pair<float, float>>& widthAndX) {
        for (size_t i = 0; i < widthAndX.size(); ++i) {
            auto cloud = platform::Quad::create(widthAndX[i].first, 10);
            cloud->setName("cloud" + std::to_string(i));
            cloud->setX(widthAndX[i].second);
            holder->addChild(cloud);
        }
    }
    float x(size_t i) const { return holder->getChildAt(i)->x(); }

    std::shared_ptr<platform::DisplayObjectContainer> holder = platform::DisplayObjectContainer::create();
};

class CloudsMoverTest : public ::testing::Test {
protected:
    void SetUp() override {
        CloudsMover::resetSharedState();
        RandomSource::global().script([] { return 0.25; });  // drift to the right
    }
    void TearDown() override {
        RandomSource::global().clearScript();
        CloudsMover::resetSharedState();
    }
    // A mover over the background with `cloud` elements of these names and movements.
    std::shared_ptr<CloudsMover> mover(Background& background, const std::string& clouds, double width = 300) {
        auto& document = documents.emplace_back(std::make_unique<pugi::xml_document>());
        document->load_string(("<cloudsMover>" + clouds + "</cloudsMover>").c_str());
        auto made = std::make_shared<CloudsMover>();
        made->initialize(*background.holder, document->child("cloudsMover"), width);
        return made;
    }

    test::RecordedLogging logging;
    std::vector<std::unique_ptr<pugi::xml_document>> documents;
};

// The step is per advance, whatever the time passed: 60 px a second at 60 frames, 30 at 30.
TEST_F(CloudsMoverTest, CloudsMovePerFrameNotPerSecond) {
    for (const int fps : {60, 30}) {
        CloudsMover::resetSharedState();
        Background background({{20, 0}});
        const auto clouds = mover(background, R"(<cloud name="cloud0" movement="1"/>)");
        clouds->acceleration = 1;
        clouds->advanceTime(3);  // the acceleration tween is over: it stays at 1
        const float start = background.x(0);
        for (int frame = 0; frame < fps; ++frame) clouds->advanceTime(1.0 / fps);
        EXPECT_NEAR(background.x(0) - start, fps, 1e-3) << fps << " frames";
    }
    EXPECT_EQ(CloudsMover::sharedDirection(), 1);
}

TEST_F(CloudsMoverTest, TheSpeedRisesFromAQuarterToFullOverThreeSeconds) {
    Background background({{20, 0}});
    const auto clouds = mover(background, R"(<cloud name="cloud0" movement="4"/>)");
    clouds->advanceTime(0.0001);
    EXPECT_NEAR(background.x(0), 1, 0.01) << "4 px at a quarter of the speed";
    clouds->advanceTime(1.5);
    EXPECT_GT(clouds->acceleration, 0.25);
    EXPECT_LT(clouds->acceleration, 1);
    clouds->advanceTime(1.5);
    EXPECT_DOUBLE_EQ(clouds->acceleration, 1);
}

// Right margin: the container's width plus the widest cloud; left margin: minus the widest cloud.
TEST_F(CloudsMoverTest, ACloudPastOneMarginComesBackAtTheOtherInTheSameStep) {
    Background background({{50, 349}, {20, 0}});
    const auto clouds = mover(background, R"(<cloud name="cloud0" movement="2"/><cloud name="cloud1" movement="-60"/>)");
    clouds->acceleration = 1;
    clouds->advanceTime(3);
    // cloud0: 349 + 2 = 351 > 350 -> -50; cloud1: 0 - 60 = -60 < -50 -> 350.
    EXPECT_FLOAT_EQ(background.x(0), -50);
    EXPECT_FLOAT_EQ(background.x(1), 350);
}

// The first mover fixes the direction and the positions; later movers (other screens) take their
// clouds' places from the shared list by index and keep it up to date.
TEST_F(CloudsMoverTest, ScreensShareTheDirectionAndTheCloudsPositions) {
    Background first({{20, 10}, {20, 100}});
    const auto one = mover(first, R"(<cloud name="cloud0" movement="1"/><cloud name="cloud1" movement="1"/>)");
    one->acceleration = 1;
    one->advanceTime(3);
    one->advanceTime(0.016);
    EXPECT_EQ(CloudsMover::sharedPositions(), (std::vector<double>{12, 102}));
    one->destroy();

    RandomSource::global().script([] { return 0.75; });  // would drift left if drawn again
    Background second({{20, 0}, {20, 0}, {20, 77}});
    const auto two = mover(second, R"(<cloud name="cloud0" movement="1"/><cloud name="cloud1" movement="1"/><cloud name="cloud2" movement="1"/>)");
    EXPECT_FLOAT_EQ(second.x(0), 12);
    EXPECT_FLOAT_EQ(second.x(1), 102);
    EXPECT_FLOAT_EQ(second.x(2), 77) << "a cloud past the shared list keeps its place";
    EXPECT_EQ(CloudsMover::sharedDirection(), 1);
    two->acceleration = 1;
    two->advanceTime(3);
    EXPECT_EQ(CloudsMover::sharedPositions(), (std::vector<double>{13, 103})) << "the list keeps its size";
    EXPECT_FLOAT_EQ(second.x(2), 78);
}

TEST_F(CloudsMoverTest, ACloudNotFoundLeavesNoGap) {
    Background background({{20, 10}, {20, 40}});
    const auto clouds = mover(background, R"(<cloud name="cloud0" movement="1"/><cloud name="missing" movement="5"/><cloud name="cloud1" movement="2"/>)");
    EXPECT_EQ(clouds->numClouds(), 2u);
    EXPECT_EQ(CloudsMover::sharedPositions(), (std::vector<double>{10, 40}));
    clouds->acceleration = 1;
    clouds->advanceTime(3);
    EXPECT_FLOAT_EQ(background.x(1), 42) << "cloud1 moves by its own movement";
}

}  // namespace
}  // namespace quintavo
