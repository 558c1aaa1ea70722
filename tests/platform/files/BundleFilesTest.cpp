/*
 * Sets up a bundle root with a file beside it, then checks that BundleFiles reads what lies below
 * the root and refuses paths that climb out, are absolute or hold an empty part. Each refusal goes
 * through exists, readText and resolve.
 */
#include <gtest/gtest.h>

#include "support/store/TemporaryFolder.hpp"
#include "support/TraceCapture.hpp"
#include "platform/files/BundleFiles.hpp"

namespace quintavo::platform {
namespace {

TEST(BundleFiles, ReadsFilesBelowItsRootAndRefusesPathsThatLeaveIt) {
    test::TemporaryFolder folder;
    folder.put("app/assets/xml/assets.xml", "<assets/>");
    folder.put("secret.txt", "outside");
    BundleFiles bundle(folder.path() / "app");

    EXPECT_TRUE(bundle.exists("assets/xml/assets.xml"));
    EXPECT_EQ(bundle.readText("assets/xml/assets.xml"), "<assets/>");
    const auto bytes = bundle.readBytes("assets/xml/assets.xml");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 9u);
    EXPECT_FALSE(bundle.exists("assets/xml"));  // a folder is not a file
    EXPECT_FALSE(bundle.readText("assets/xml"));
    EXPECT_FALSE(bundle.readText("assets/missing.xml"));

    // Capturing starts after the ordinary misses above, so the lines collected come from the
    // refusals alone.
    quintavo::test::TraceCapture trace;
    const std::string outside = (folder.path() / "secret.txt").string();
    for (const std::string path : {"../secret.txt", "assets/../../secret.txt", outside.c_str(), "assets//xml/assets.xml"}) {
        EXPECT_FALSE(bundle.exists(path)) << path;
        EXPECT_FALSE(bundle.readText(path)) << path;
        EXPECT_FALSE(bundle.resolve(path)) << path;
    }
    // Without this the loop below would pass on an empty trace.
    ASSERT_FALSE(trace.lines.empty());
    for (const std::string& line : trace.lines) EXPECT_NE(line.find("refused"), std::string::npos) << line;
}

}  // namespace
}  // namespace quintavo::platform
