#pragma once

namespace quintavo {

// Releases listeners, references and owned objects. The holder calls it once when it drops the object.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void destroy() = 0;
};

}  // namespace quintavo
