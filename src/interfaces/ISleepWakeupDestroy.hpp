#pragma once

#include "interfaces/IDestroyable.hpp"

namespace quintavo {

// sleep suspends an object's activity without dropping its state; wakeup resumes exactly that.
class ISleepWakeupDestroy : public IDestroyable {
public:
    virtual void sleep() = 0;
    virtual void wakeup() = 0;
};

}  // namespace quintavo
