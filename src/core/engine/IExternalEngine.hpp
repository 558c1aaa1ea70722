#pragma once

#include "interfaces/ISleepWakeupDestroy.hpp"

namespace quintavo {

// The GPU root as the native root sees it: started once the renderer has made it, put to sleep and
// woken with the app.
class IExternalEngine : public ISleepWakeupDestroy {
public:
    virtual void initAndStart() = 0;
};

}  // namespace quintavo
