/*
 * Builds display objects from configuration elements and checks their placing, their content and
 * what happens when an element cannot be built. Elements come from the fixture's document through
 * buildRoot or are written inline and passed to build. A container logs a child that fails and
 * goes on with its siblings, while a failure of the element itself reaches the caller as an
 * exception. Importers are lent by ImporterFactory, so one case also counts that they come back
 * after failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ImportFixture.hpp"
#include "engine/gpu/utils/gpu_converter/importer/views/animation/ImporterAnimationView.hpp"
#include "errors/KelvornError.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/QuadBatch.hpp"

namespace quintavo {
namespace {

using platform::DisplayObject;
using platform::DisplayObjectContainer;

class ImporterTest : public test::ImportFixture {
protected:
    // The names come in child order, so comparing the lists also checks the order of the children.
    static std::vector<std::string> namesOf(const DisplayObjectContainer& container) {
        std::vector<std::string> names;
        for (const auto& child : container.children()) names.push_back(child->name());
        return names;
    }
};

// Casts to the expected type and records a failure if the object is null or of another type. The
// failure is not fatal and the result is then null, so callers must assert on it before using it.
template <typename T>
std::shared_ptr<T> as(const std::shared_ptr<DisplayObject>& object) {
    auto typed = std::dynamic_pointer_cast<T>(object);
    EXPECT_NE(typed, nullptr) << (object ? object->name() : "nothing");
    return typed;
}

TEST_F(ImporterTest, EveryElementGetsItsPositionPivotAndNameAndOnlyContainersTheirScale) {
    const auto hud = as<DisplayObjectContainer>(buildRoot("hud"));
    const auto dots = buildRoot("dots");
    const auto stars = as<ImporterAnimationView>(buildRoot("stars"));
    const auto box =
        build(R"(<child type="complex" name="box" x="1.5" y="-2" pivotX="3" pivotY="4" scaleX="0.5"
                                     scaleY="0.25"/>)");
    ASSERT_TRUE(hud && dots && stars && box);
    struct Case {
        std::shared_ptr<DisplayObject> object;
        const char* name;
        float x, y, pivotX, pivotY, scaleX, scaleY;
    };
    // The numbers are whole or binary fractions such as 0.25, which a float holds exactly, so
    // EXPECT_EQ works without a tolerance.
    const Case cases[] = {
        {hud, "hud", 4, 2, 0, 0, 1, 1},
        // The snapshot carries the node's own scale of 0.5: the image is not scaled again.
        {hud->getChildByName("play"), "play", 10, 20, 4, 3, 1, 1},
        {hud->getChildByName("bubbles"), "bubbles", 30, 20, 2, 2, 1, 1},
        {hud->getChildByName("score"), "score", 2, 30, 0, 0, 1, 1},
        {dots, "dots", 0, 50, 0, 0, 2, 2},
        {stars, "stars", 40, 40, 0, 0, 1, 1},
        {box, "box", 1.5f, -2, 3, 4, 0.5f, 0.25f},
    };
    for (const Case& c : cases) {
        // Also catches a child that getChildByName did not find, before it is dereferenced.
        ASSERT_NE(c.object, nullptr) << c.name;
        EXPECT_EQ(c.object->name(), c.name);
        EXPECT_EQ(c.object->x(), c.x) << c.name;
        EXPECT_EQ(c.object->y(), c.y) << c.name;
        EXPECT_EQ(c.object->pivotX(), c.pivotX) << c.name;
        EXPECT_EQ(c.object->pivotY(), c.pivotY) << c.name;
        EXPECT_EQ(c.object->scaleX(), c.scaleX) << c.name;
        EXPECT_EQ(c.object->scaleY(), c.scaleY) << c.name;
        EXPECT_EQ(c.object->rotation(), 0) << c.name;
        EXPECT_EQ(c.object->alpha(), 1) << c.name;
    }
    EXPECT_EQ(namesOf(*hud), (std::vector<std::string>{"play", "bubbles", "score"}));
    // A complex element without a children list is valid and gives an empty container.
    EXPECT_EQ(as<DisplayObjectContainer>(box)->numChildren(), 0u);
    EXPECT_TRUE(logging.lines().empty()) << logging.lines().front();
}

TEST_F(ImporterTest, ImagesClipsAndTextFieldsTakeTheirTexturesFramesAndFonts) {
    const auto hud = as<DisplayObjectContainer>(buildRoot("hud"));
    ASSERT_NE(hud, nullptr);

    const auto play = as<platform::Image>(hud->getChildByName("play"));
    ASSERT_NE(play, nullptr);
    // Compares pointers: the image must use the texture lent by the holder, not an equal one of
    // its own.
    EXPECT_EQ(play->texture(), holder->getTexture("hud.play000"));
    EXPECT_EQ(play->width(), 8);

    // "hud.bubblesBig000" begins with the clip's path but is no frame of it.
    const auto bubbles = as<platform::MovieClip>(hud->getChildByName("bubbles"));
    ASSERT_NE(bubbles, nullptr);
    // Fatal, because the loop below asks for three frames by index.
    ASSERT_EQ(bubbles->numFrames(), 3);
    for (int frame = 0; frame < 3; ++frame) {
        // Frame numbers are padded to three digits; the fixed "00" is enough for the frames 0 to
        // 2.
        EXPECT_EQ(bubbles->getFrameTexture(frame),
                  holder->getTexture("hud.bubbles00" + std::to_string(frame)));
    }
    EXPECT_EQ(bubbles->fps(), 30);
    EXPECT_EQ(bubbles->width(), 4) << "a trimmed frame shows in the clip's whole box";
    // At 30 fps a frame lasts about 0.033 seconds, so 0.05 is one and a half frames and the clip
    // shows its second. Frames count from 0 here.
    bubbles->advanceTime(0.05);
    EXPECT_EQ(bubbles->currentFrame(), 1);

    const auto score = as<platform::TextField>(hud->getChildByName("score"));
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->width(), 40);
    EXPECT_EQ(score->height(), 10);
    EXPECT_EQ(score->text(), "AB");
    EXPECT_EQ(score->fontName(), "tiny_8");
    EXPECT_EQ(score->fontSize(), 8);
    // The text colour has no alpha byte, unlike the colours of the fixture.
    EXPECT_EQ(score->color(), 0xFF0000u);
    EXPECT_EQ(score->hAlign(), platform::HAlign::Center);
    EXPECT_EQ(score->vAlign(), platform::VAlign::Top);
    EXPECT_EQ(score->numLines(), 1) << "drawn with the registered font";
}

TEST_F(ImporterTest, TextFieldsAlignToTheirWordAndLeftForAnyOther) {
    struct Case {
        const char* word;
        platform::HAlign align;
    };
    // The word is matched with its case, so "Right" is as unknown as "justify" or an empty word.
    for (const Case& c : {Case{"left", platform::HAlign::Left}, Case{"center", platform::HAlign::Center},
                          Case{"right", platform::HAlign::Right}, Case{"justify", platform::HAlign::Left},
                          Case{"Right", platform::HAlign::Left}, Case{"", platform::HAlign::Left}}) {
        const auto field = as<platform::TextField>(build(
            std::string(
                R"(<child type="textfield" name="t" width="20" height="8" fontName="tiny_8" fontAlign=")") +
            c.word + R"(" text="A"/>)"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->hAlign(), c.align) << c.word;
        EXPECT_EQ(field->vAlign(), platform::VAlign::Top) << c.word;
    }
}

TEST_F(ImporterTest, AFillHoldsOneCopyOfItsTemplatePerFillAtTheFillsPositions) {
    const auto dots = as<platform::QuadBatch>(buildRoot("dots"));
    ASSERT_NE(dots, nullptr);
    // The fills become quads of one batch, not children. The last dot begins at (8, 1) and is 2 x
    // 2, so the bounds end at 10 and 3. They are measured in the batch's own space and so leave
    // out its scale of 2.
    EXPECT_EQ(dots->numQuads(), 3u);
    // Dots of 2 x 2 at (0, 0), (4, 0) and (8, 1); the template's own x and y of 99 play no part.
    EXPECT_EQ(dots->getBounds(dots.get()), (platform::Rectangle{0, 0, 10, 3}));

    // Without fills no template is needed, so this one succeeds. The same element with a fill in
    // it fails as a whole, as a later case shows.
    const auto empty =
        as<platform::QuadBatch>(build(R"(<child type="fillsimple" name="none" x="3"><fills/></child>)"));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->numQuads(), 0u);
    EXPECT_EQ(empty->x(), 3);
}

TEST_F(ImporterTest, AFillTemplateThatIsNoImageAddsNothingAndWarns) {
    const auto batch =
        as<platform::QuadBatch>(build(R"(<child type="fillsimple" name="f" scaleX="1" scaleY="1">
        <fills><fill x="0" y="0"/><fill x="5" y="0"/></fills>
        <children><child type="complex" name="group"/></children></child>)"));
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->numQuads(), 0u);
    // One warning for each of the two fills: the template is tried again for every position, and
    // the batch is still returned, only empty.
    EXPECT_EQ(std::count(logging.lines().begin(), logging.lines().end(),
                         "[ImporterFillSimple] [WARNING] The internal views must be images"),
              2);
}

TEST_F(ImporterTest, FillsWithoutATemplateFailTheWholeFill) {
    pugi::xml_document element;
    element.load_string(R"(<child type="fillsimple" name="f"><fills><fill x="0" y="0"/></fills></child>)");
    auto importer = ImporterFactory::getImporter("fillsimple", holder);
    ASSERT_NE(importer, nullptr);
    // create() is called here rather than through build, which would let the exception out before
    // the importer was given back.
    EXPECT_THROW(importer->create(element.document_element()), KelvornError);
    // After a failed create() there must be no view, or a half-built batch could be picked up.
    EXPECT_EQ(importer->view(), nullptr);
    ImporterFactory::returnImporter(std::move(importer));
}

TEST_F(ImporterTest, ChildrenThatCannotBeBuiltAreLoggedAndTheirSiblingsKept) {
    // The log repeats the failing element as XML, so these texts must be written just as the node
    // is printed back, without a space before "/>".
    const std::string missingTexture = R"(<child type="image" name="c" textureName="nothing000"/>)";
    const std::string missingFrames = R"(<child type="clip" name="d" texturePrefix="nothing" fps="30"/>)";
    const std::string noFrames = R"(<child type="animation" name="e" fps="30"/>)";
    const std::string noTemplate =
        R"(<child type="fillsimple" name="f"><fills><fill x="0" y="0"/></fills></child>)";
    // The good images "a" and "g" stand first and last, so every failure happens between them and
    // must not end the loop over the children.
    const auto box = as<DisplayObjectContainer>(
        build(R"(<child type="complex" name="box" scaleX="1" scaleY="1"><children>)"
              R"(<child type="image" name="a" textureName="hud.play000"/>)"
              R"(<child type="sprite" name="b"/>)" +
              missingTexture + missingFrames + noFrames + noTemplate +
              R"(<child type="image" name="g" textureName="dots.dot000"/>)"
              R"(</children></child>)"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(namesOf(*box), (std::vector<std::string>{"a", "g"}));

    // An unknown type gets no importer at all, so this line comes from the factory.
    EXPECT_TRUE(logged("[ImporterFactory] [ERROR] This importer isn't used here sprite"));
    EXPECT_TRUE(
        logged("[ImporterComplex] [ERROR] Unable to create child from xml : " + missingTexture +
               "; message [KelvornError] : [Incompatible argument!!!] --- No texture named 'nothing000'"));
    EXPECT_TRUE(
        logged("[ImporterComplex] [ERROR] Unable to create child from xml : " + missingFrames +
               "; message [KelvornError] : [Incompatible argument!!!] --- No frame textures of the clip"));
    // The expected text stops before the wording of the error: logged() accepts a part of a line,
    // and only the element and its place in the log matter here.
    EXPECT_TRUE(
        logged("[ImporterComplex] [ERROR] Unable to create child from xml : " + noFrames + "; message "));
    EXPECT_TRUE(
        logged("[ImporterComplex] [ERROR] Unable to create child from xml : " + noTemplate + "; message "));
    // The failing importers went back to their pools like the others.
    for (const char* type : {"image", "clip", "animation", "fillsimple", "complex"}) {
        // The clip, animation and fillsimple importers were each borrowed once and failed, so one
        // that was not returned would show as 0. The images "a", "c" and "g" were built one after
        // another and could share a single importer.
        EXPECT_EQ(ImporterFactory::numIdle(type), 1u) << type;
    }
}

TEST_F(ImporterTest, AnAnimationLeavesOutChildrenItCannotBuildAndTheirRecords) {
    const std::string missing = R"(<child type="image" name="ghost" textureName="nothing000"/>)";
    // "ghost" is the first child but the second record, so this works only if records find their
    // children by name. Matching by position would give the star the wrong record once "ghost" is
    // left out.
    const auto animation = as<ImporterAnimationView>(build(
        R"(<child type="animation" name="anim" fps="30" scaleX="1" scaleY="1"><frames>)"
        R"(<frame ID="0"><children><child name="star" x="3" y="4" scaleX="1" scaleY="1" alpha="1" visible="true"/>)"
        R"(<child name="ghost" x="0" y="0" scaleX="1" scaleY="1" alpha="1" visible="true"/></children></frame>)"
        R"(</frames><children>)" +
        missing + R"(<child type="image" name="star" textureName="stars.star000"/></children></child>)"));
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->childViews().size(), 1u);
    // No time has been advanced: the first frame is already applied when the view is built.
    EXPECT_EQ(animation->childViews()[0]->x(), 3);
    EXPECT_TRUE(animation->childViews()[0]->visible());
    // Inside an animation the failure is logged without the error's message.
    EXPECT_TRUE(logging.lines().end() !=
                std::find(logging.lines().begin(), logging.lines().end(),
                          "[ImporterAnimation] [ERROR] Unable to create child from xml : " + missing));
    // The record left without a child is logged as well and then skipped.
    EXPECT_TRUE(logged("[FrameDataVO0] [ERROR] Child with name 'ghost' not found!!!"));
}

TEST_F(ImporterTest, NestingBeyondTheReadersLimitIsCutNotFollowed) {
    // Ten levels more than the reader follows, so the cut falls well inside the document.
    const int levels = ConfigDocumentReader::MAX_DEPTH + 10;
    std::string xml;
    for (int i = 0; i < levels; ++i)
        xml += R"(<child type="complex" name="level" scaleX="1" scaleY="1"><children>)";
    for (int i = 0; i < levels; ++i) xml += "</children></child>";
    auto node = build(xml);
    int depth = 0;
    // Walks down the first child of each level. An empty container sets node to null, and the cast
    // of a null pointer is null too, which ends the loop.
    while (const auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(node)) {
        ++depth;
        node = container->numChildren() > 0 ? container->getChildAt(0) : nullptr;
    }
    // The outermost element is not counted as nesting: with the limit of 64 there are 64 levels
    // below it, so 65 containers.
    EXPECT_EQ(depth, ConfigDocumentReader::MAX_DEPTH + 1);
    EXPECT_TRUE(logged("nested deeper than 64 levels"));
}

}  // namespace
}  // namespace quintavo
