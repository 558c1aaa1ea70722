#pragma once

#include <string>

namespace quintavo {

// The base of the bus events: a type string and, in each class, payload fields. Every class keeps
// one instance per type string (EventPool) and hands it out, payload overwritten, from its static
// createEventWith; its constructor needs the class's private Enforcer, so nothing else can make one.
// An event is valid only during a listener's call: code that posts later keeps the payload by value.
class PooledEvent {
public:
    virtual ~PooledEvent() = default;
    PooledEvent(const PooledEvent&) = delete;
    PooledEvent& operator=(const PooledEvent&) = delete;

    const std::string& type() const { return _type; }

protected:
    explicit PooledEvent(std::string type) : _type(std::move(type)) {}

private:
    std::string _type;
};

}  // namespace quintavo
