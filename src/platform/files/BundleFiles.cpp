/*
 * Maps relative paths to files under a root folder and reads them through FileIo. Lookups go
 * through resolve first, so a refused path gives false or nothing before the disk is touched.
 */
#include "platform/files/BundleFiles.hpp"

#include <SDL.h>

#include <memory>

#include "platform/files/FileIo.hpp"
#include "platform/files/PathRules.hpp"
#include "platform/trace/Trace.hpp"

namespace quintavo::platform {

// The root is kept as given, so a relative one follows the process's current folder.
BundleFiles::BundleFiles(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path BundleFiles::defaultRoot() {
    // SDL allocates this text and the caller must release it with SDL_free; the deleter is not run
    // for null.
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    if (!base) {
        Trace::write(std::string("BundleFiles: no program folder (") + SDL_GetError() + "), using the current folder");
        return std::filesystem::current_path();
    }
    return std::filesystem::path(base.get());
}

std::optional<std::filesystem::path> BundleFiles::resolve(const std::string& relativePath) const {
    if (!PathRules::isRelativePathInside(relativePath)) {
        Trace::write("BundleFiles: refused the path '" + PathRules::printable(relativePath) + "'");
        return std::nullopt;
    }
    return _root / relativePath;
}

bool BundleFiles::exists(const std::string& relativePath) const {
    const auto path = resolve(relativePath);
    std::error_code error;
    // The error_code form makes a failed lookup count as false instead of throwing.
    return path && std::filesystem::is_regular_file(*path, error);
}

std::optional<std::string> BundleFiles::readText(const std::string& relativePath) const {
    const auto path = resolve(relativePath);
    return path ? FileIo::readText(*path) : std::nullopt;
}

std::optional<std::vector<uint8_t>> BundleFiles::readBytes(const std::string& relativePath) const {
    const auto path = resolve(relativePath);
    return path ? FileIo::readBytes(*path) : std::nullopt;
}

}  // namespace quintavo::platform
