#pragma once

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// Deletes the generated files of an earlier preparation.
class IFilesCleanup : public IDestroyable {
  public:
    virtual void cleanup() = 0;
};

}  // namespace quintavo
