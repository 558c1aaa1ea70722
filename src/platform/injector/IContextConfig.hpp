#pragma once

namespace quintavo::platform {

class Context;

// A configuration of a context: makes its mappings when the context initialises.
class IContextConfig {
public:
    virtual ~IContextConfig() = default;
    virtual void configure(Context& context) = 0;
};

}  // namespace quintavo::platform
