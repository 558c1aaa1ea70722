#pragma once

namespace quintavo::platform {

// The base of a mediator: made with its view by the mediator map, initialised at once, destroyed when
// its view is unmediated. A mediator takes its view and its services in its constructor.
class Mediator {
public:
    virtual ~Mediator() = default;
    virtual void initialize() {}
    virtual void destroy() {}
};

}  // namespace quintavo::platform
