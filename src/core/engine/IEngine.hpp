#pragma once

namespace quintavo {

// The GPU root as code outside injection may hold it (AppConsts::engine); it offers nothing.
class IEngine {
public:
    virtual ~IEngine() = default;
};

}  // namespace quintavo
