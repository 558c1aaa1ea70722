#pragma once

namespace quintavo::platform {

// The base of a command: made for one run with its dependencies and its event, executed, dropped.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void execute() = 0;
};

}  // namespace quintavo::platform
