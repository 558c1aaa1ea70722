#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace quintavo::test {

// A folder of the build folder for what tests write for a person to look at (screenshots,
// pictures). The test programs live in build/<kind>/tests, so it is build/<kind>/<name>, found from
// the program's own place: the folder a test is started from never matters. Should SDL not know
// the program's place, the folder is made in the temporary folder, never in the source tree.
inline std::filesystem::path outputFolder(const std::string& name) {
    char* base = SDL_GetBasePath();
    if (base == nullptr) return std::filesystem::temp_directory_path() / "quintavo-test-output" / name;
    const std::filesystem::path programs = std::filesystem::path(base).parent_path();  // no trailing separator
    SDL_free(base);
    return programs.parent_path() / name;
}

}  // namespace quintavo::test
