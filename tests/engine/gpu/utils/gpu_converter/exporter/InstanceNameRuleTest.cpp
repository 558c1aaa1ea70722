/*
 * Checks the rule that decides from an instance name whether a node is exported, and under which
 * name, type and options. After the prefix _export_ comes the name, then optionally a type word
 * and further words; without a type word the node's kind and frame count choose the type. No art
 * is loaded, as the rule needs only these three values.
 */
#include "engine/gpu/utils/gpu_converter/exporter/InstanceNameRule.hpp"

#include <gtest/gtest.h>

#include <string>

#include "errors/KelvornError.hpp"

namespace quintavo {
namespace {

using Kind = InstanceNameRule::NodeKind;

TEST(InstanceNameRule, MarkedNamesGiveTheExportNameTypeAndOptions) {
    struct Case {
        const char* instanceName;
        Kind kind;
        int32_t frames;
        const char* name;
        const char* type;
        bool hasOptions;
    };
    // Options are present as soon as a type word is written, even with nothing after it, as in
    // _export_hud_complex. The name may be empty: _export_ alone is accepted and takes its type
    // from the node.
    const Case cases[] = {
        {"_export_play", Kind::FrameClip, 1, "play", "image", false},
        {"_export_bubbles", Kind::FrameClip, 17, "bubbles", "clip", false},
        {"_export_logo", Kind::FrameClip, 2, "logo", "clip", false},
        {"_export_logo", Kind::FrameClip, 0, "logo", "clip", false},  // "not 1 frame" includes none
        {"_export_score", Kind::TextField, 1, "score", "textfield", false},
        {"_export_panel", Kind::Other, 1, "panel", "image", false},
        {"_export_", Kind::FrameClip, 5, "", "clip", false},
        {"_export_hud_complex", Kind::Other, 1, "hud", "complex", true},
        // A written type wins over the node's kind.
        {"_export_hud_complex", Kind::FrameClip, 9, "hud", "complex", true},
        {"_export_stars_fillsimple_crop", Kind::Other, 1, "stars", "fillsimple", true},
        {"_export_a_image_x_y", Kind::FrameClip, 3, "a", "image", true},
        {"_export_track_animation", Kind::FrameClip, 4, "track", "animation", true},
        {"_export__textfield", Kind::TextField, 1, "", "textfield", true},
    };
    for (const auto& c : cases) {
        const auto props = InstanceNameRule::apply(c.instanceName, c.kind, c.frames);
        ASSERT_TRUE(props.has_value()) << c.instanceName;
        EXPECT_EQ(props->name, c.name) << c.instanceName;
        EXPECT_EQ(props->type, c.type) << c.instanceName;
        EXPECT_EQ(props->options.has_value(), c.hasOptions) << c.instanceName;
    }
}

TEST(InstanceNameRule, NamesWithoutThePrefixAtTheStartAreNotExported) {
    // The prefix is matched exactly, with its case, at the very first character and with its
    // closing underscore, so "_export" alone is an ordinary name.
    for (const char* name : {"", "play", "_Export_play", "_EXPORT_play", "x_export_play", " _export_play", "_export"}) {
        EXPECT_FALSE(InstanceNameRule::isMarked(name)) << "'" << name << "'";
        EXPECT_FALSE(InstanceNameRule::apply(name, Kind::Other).has_value()) << "'" << name << "'";
    }
}

TEST(InstanceNameRule, AnUnknownTypeWordIsAnErrorNamingTheWord) {
    struct Case {
        const char* instanceName;
        const char* message;
    };
    // The word after the name is taken as the type whatever it is. In _export_a__image that word
    // is empty and "image" is not considered; in _export_logo_crop an option stands where the type
    // belongs. Upper and lower case count too.
    const Case cases[] = {
        {"_export_box_sprite", "Unrecognized type sprite"},
        {"_export_logo_Image", "Unrecognized type Image"},
        {"_export_logo_crop", "Unrecognized type crop"},
        {"_export_a__image", "Unrecognized type "},
        {"_export_a_", "Unrecognized type "},
    };
    for (const auto& c : cases) {
        try {
            InstanceNameRule::apply(c.instanceName, Kind::Other);
            ADD_FAILURE() << c.instanceName << " accepted";
        } catch (const KelvornError& e) {
            EXPECT_EQ(e.message(), c.message) << c.instanceName;
        }
    }
}

}  // namespace
}  // namespace quintavo
