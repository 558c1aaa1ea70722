#pragma once

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// Tells at start-up whether the generated files stored for this app version and screen can be used.
class IVersionChecker : public IDestroyable {
  public:
    virtual bool check() = 0;
};

}  // namespace quintavo
