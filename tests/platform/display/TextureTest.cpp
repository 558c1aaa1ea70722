/*
 * Exercises textures against a small rendered scene: size limits, nested regions, atlas lookup, a
 * lost context, a change of renderer and updates in place. Tests build a DisplayScene and take
 * solid textures from it; where the outcome is a picture, they put an Image on the stage, render
 * and read pixels back. The scene's context is the state they share: it sets the texture limit,
 * counts live textures and tells its listeners about a restore. Colours go in as ARGB, while
 * scene.rgb gives back red, green and blue without alpha.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gpu/utils/gpu_converter/importer/DocumentTextures.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TextureSource.hpp"
#include "platform/display/DisplayScene.hpp"
#include "support/RecordedLogging.hpp"

namespace quintavo::platform::test {
namespace {

TEST(TextureTest, TextureSizeLimitFollowsTheRendererOrTheStatedProfile) {
    struct Case {
        int reported;
        GpuProfile stated;
        int limit;
    };
    // The sizes reported here fall to one of two steps whatever the profile says: 16384 gives
    // 4096, and 4095 just misses that step and gives 2048 even under Extended. A report of 0
    // states nothing, so the profile picks 2048 or 4096.
    for (const Case& c : {Case{16384, GpuProfile::Baseline, 4096}, Case{4096, GpuProfile::Baseline, 4096},
                          Case{4095, GpuProfile::Extended, 2048}, Case{2048, GpuProfile::Extended, 2048},
                          Case{0, GpuProfile::Baseline, 2048}, Case{0, GpuProfile::Extended, 4096}}) {
        EXPECT_EQ(GpuContext::maxTextureSizeFor(c.reported, c.stated), c.limit) << c.reported;
    }
    // SDL's software renderer states no limit, so the stated profile decides.
    DisplayScene baseline(4, 4, GpuProfile::Baseline);
    DisplayScene extended(4, 4, GpuProfile::Extended);
    EXPECT_EQ(baseline.context->maxTextureSize(), 2048);
    EXPECT_FALSE(baseline.context->isExtendedProfile());
    EXPECT_EQ(extended.context->maxTextureSize(), 4096);
    EXPECT_THROW(baseline.solidTexture(2049, 1, 0), std::invalid_argument);
    EXPECT_NO_THROW(extended.solidTexture(2049, 1, 0));
}

TEST(TextureTest, RegionsMustLieInsideTheirParent) {
    DisplayScene scene(4, 4);
    // The parent covers 4 x 4 pixels of an 8 x 8 source, and children are measured against the
    // parent. A child at x 1 with width 4 ends at 5 and is refused, although the source would
    // still have room for it.
    auto parent = Texture::fromTexture(scene.solidTexture(8, 8, 0), {2, 2, 4, 4});
    EXPECT_NO_THROW(Texture::fromTexture(parent, {0, 0, 4, 4}));
    EXPECT_THROW(Texture::fromTexture(parent, {1, 0, 4, 4}), std::invalid_argument);
    EXPECT_THROW(Texture::fromTexture(parent, {-1, 0, 2, 2}), std::invalid_argument);
    EXPECT_THROW(Texture::fromTexture(parent, {0, 0, 2, 2}, Rectangle{0, 0, 0, 2}), std::invalid_argument);
    // A region of a region is placed in the source by both offsets.
    EXPECT_EQ(Texture::fromTexture(parent, {1, 1, 2, 2})->region(), (Rectangle{3, 3, 2, 2}));
}

constexpr const char* ATLAS = R"(<TextureAtlas imagePath="atlas0.png">
  <SubTexture name="btn000" x="0" y="0" width="4" height="4"/>
  <SubTexture name="btn10" x="4" y="0" width="4" height="4"/>
  <SubTexture name="btn9" x="8" y="0" width="4" height="4"/>
  <SubTexture name="btn1000" x="12" y="0" width="4" height="4"/>
  <SubTexture name="btn999" x="0" y="4" width="4" height="4"/>
  <SubTexture name="btnBig000" x="4" y="4" width="4" height="4"/>
  <SubTexture name="btn" x="8" y="4" width="4" height="4"/>
  <SubTexture name="clip001" x="12" y="4" width="2" height="3" frameX="-1" frameY="0" frameWidth="4" frameHeight="4"/>
</TextureAtlas>)";

TEST(TextureTest, AtlasFindsRegionsByNameAndClipFramesByNumber) {
    quintavo::test::RecordedLogging logging;
    DisplayScene scene(4, 4);
    auto atlas = DocumentTextures::atlasFromXml(scene.solidTexture(16, 8, 0), ATLAS);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->numRegions(), 8u);
    EXPECT_EQ(atlas->getTexture("btn9")->region(), (Rectangle{8, 0, 4, 4}));
    EXPECT_EQ(atlas->getTexture("nothing"), nullptr);
    const std::shared_ptr<Texture> framed = atlas->getTexture("clip001");
    ASSERT_TRUE(framed->frame().has_value());
    // The region is 2 wide but its frame is 4 wide, and width() answers with the frame.
    EXPECT_EQ(framed->width(), 4);
    // The prefix followed by digits only, in number order: "btnBig000" and "btn" are not frames.
    EXPECT_EQ(atlas->getFrameNames("btn"), (std::vector<std::string>{"btn000", "btn9", "btn10", "btn999", "btn1000"}));
    // Same order as getFrameNames, so index 1 is btn9; sorted as plain text, btn10 would stand
    // there.
    const auto frames = atlas->getTextures("btn");
    ASSERT_EQ(frames.size(), 5u);
    // Compares pointers: looking a name up again must give the same Texture object.
    EXPECT_EQ(frames[1], atlas->getTexture("btn9"));
    EXPECT_TRUE(atlas->getTextures("none").empty());
}

TEST(TextureTest, LostContextIsRestoredFromTheKeptBitmaps) {
    DisplayScene scene(8, 4);
    auto red = Image::create(scene.solidTexture(4, 4, 0xFFFF0000));
    auto redrawn = scene.solidTexture(4, 4, 0xFF0000FF);
    redrawn->source()->update(Bitmap(4, 4, 0xFF00FF00));  // redrawn after upload: green is kept
    auto green = Image::create(redrawn);
    green->setX(4);
    scene.stage->addChild(red);
    scene.stage->addChild(green);
    // The list is compared whole at the end, so a notice sent by the loss itself, a repeated one
    // or a swapped order would fail. The live count is read inside the listener and shows the
    // state at that moment.
    std::vector<std::string> notices;
    scene.context->addContextCreatedListener([&] {
        notices.push_back("created, textures live: " + std::to_string(scene.context->numLiveTextures()));
    });
    scene.context->addTexturesRestoredListener([&] { notices.push_back("restored"); });

    scene.context->simulateLoss();
    scene.render();
    EXPECT_EQ(scene.rgb(1, 1), 0x000000u) << "nothing textured draws while the context is lost";

    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    EXPECT_TRUE(scene.context->handleEvent(reset));
    scene.render();
    EXPECT_EQ(scene.rgb(1, 1), 0xFF0000u);
    EXPECT_EQ(scene.rgb(5, 1), 0x00FF00u);
    EXPECT_EQ(notices, (std::vector<std::string>{"created, textures live: 2", "restored"}));

    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_FALSE(scene.context->handleEvent(other));
}

TEST(TextureTest, RestoreOntoANewRendererMovesEveryTexture) {
    // Declared outside the inner block because the replacement renderer draws into it: the scene
    // has to be gone before the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    {
        DisplayScene scene(4, 4);
        auto texture = scene.solidTexture(2, 2, 0xFFFFFFFF);
        SDL_Renderer* replacement = SDL_CreateSoftwareRenderer(surface);
        // Has to come before the old renderer is destroyed, since SDL frees a renderer's textures
        // along with it.
        scene.context->restore(replacement);
        EXPECT_EQ(scene.context->renderer(), replacement);
        // The textures live on the new renderer now; the fixture draws with it and the old one goes.
        SDL_DestroyRenderer(scene.renderer);
        scene.renderer = replacement;
        scene.stage->addChild(Image::create(texture));
        scene.render();
        // White has the same value in any channel order, so the raw pixel can be compared without
        // converting from the surface's format.
        EXPECT_EQ(static_cast<const uint32_t*>(surface->pixels)[0], 0xFFFFFFFFu);
    }
    SDL_FreeSurface(surface);
}

TEST(TextureTest, UpdatedTextureShowsItsNewPixels) {
    DisplayScene scene(4, 4);
    auto texture = scene.solidTexture(4, 4, 0xFFFF0000);
    scene.stage->addChild(Image::create(texture));
    // Drawn once before the update, so the second render depends on new pixels reaching a texture
    // already in use.
    scene.render();
    texture->source()->update(Bitmap(4, 4, 0xFF0000FF));
    scene.render();
    EXPECT_EQ(scene.rgb(2, 2), 0x0000FFu);
    // A refused update must leave the source as it was, hence the width of 4 checked afterwards.
    EXPECT_THROW(texture->source()->update(Bitmap(3000, 1, 0)), std::invalid_argument);
    EXPECT_EQ(texture->source()->width(), 4);
}

}  // namespace
}  // namespace quintavo::platform::test
