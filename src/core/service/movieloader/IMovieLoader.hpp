#pragma once

#include <memory>
#include <string>

#include "interfaces/IDestroyable.hpp"
#include "platform/art/ArtNode.hpp"

namespace quintavo {

// Loads the art movie of the bundle and makes its symbols by name.
class IMovieLoader : public IDestroyable {
  public:
    // Starts loading the movie, or loading it afresh; the completion is announced on the bus.
    virtual void startLoading() = 0;
    // A new instance of the symbol, which can be changed on its own; null (logged) when the loaded
    // movie has no symbol of that name or no movie is loaded.
    virtual std::shared_ptr<platform::ArtNode> getAsset(const std::string& name) = 0;
};

}  // namespace quintavo
