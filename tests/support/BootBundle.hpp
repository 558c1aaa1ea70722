#pragma once

#include <filesystem>

namespace quintavo::test {

// A small app bundle for the start-up and the boot chain: an asset list with one module (a layout
// document, a theme atlas and a sound), an art movie for the 320 x 534 layout (a 480 x 800 screen)
// and screen drawings for the 320 x 480 and 320 x 534 layouts.
inline std::filesystem::path bootBundle() { return std::filesystem::path(QUINTAVO_TEST_FIXTURES) / "boot" / "bundle"; }

}  // namespace quintavo::test
