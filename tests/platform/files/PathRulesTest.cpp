/*
 * Runs one table of texts through both PathRules checks, for a single file name and for a relative
 * path that stays inside its folder. In this table every plain name is also a valid relative path,
 * but not the reverse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/files/PathRules.hpp"

namespace quintavo::platform {
namespace {

TEST(PathRules, PlainFileNamesAndRelativePaths) {
    struct Case {
        std::string text;
        bool plainName;
        bool relativeInside;
    };
    // The last two rows fix the length limit: 255 characters pass, 256 do not. "..hidden" passes
    // because only a whole part equal to ".." climbs.
    const Case cases[] = {
        {"atlas0_menus.png", true, true},
        {"notes.xml.bak", true, true},
        {"..hidden", true, true},
        {"assets/xml/assets.xml", false, true},
        {"", false, false},
        {".", false, false},
        {"..", false, false},
        {"../assets.xml", false, false},
        {"assets/../../etc/passwd", false, false},
        {"/etc/passwd", false, false},
        {"assets//x.xml", false, false},
        {"assets/./x.xml", false, false},
        {"assets/", false, false},
        {"a\\b", false, false},
        {"..\\..\\x", false, false},
        {std::string("a\0b", 3), false, false},
        {"line\nbreak", false, false},
        {std::string(255, 'a'), true, true},
        {std::string(256, 'a'), false, false},
    };
    for (const Case& c : cases) {
        // Some texts hold a zero byte or a line break, so printable() prepares them for the
        // failure message.
        EXPECT_EQ(PathRules::isPlainFileName(c.text), c.plainName) << PathRules::printable(c.text);
        EXPECT_EQ(PathRules::isRelativePathInside(c.text), c.relativeInside) << PathRules::printable(c.text);
    }
}

}  // namespace
}  // namespace quintavo::platform
