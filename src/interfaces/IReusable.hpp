/*
 * Declares a contract for objects that can be reset and used again.
 */
#pragma once

namespace quintavo {

class IReusable {
public:
    virtual ~IReusable() = default;
    virtual void resetForReuse() = 0;
};

}  // namespace quintavo
