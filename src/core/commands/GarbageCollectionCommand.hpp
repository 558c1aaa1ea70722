#pragma once

#include "platform/injector/ICommand.hpp"

namespace quintavo {

namespace platform {
class IAppRuntime;
class Injector;
}  // namespace platform

// Answers "GlobalEvent__garbage_collection": asks the runtime to finish a pending collection. The
// runtime manages memory itself, so the request is only counted there.
class GarbageCollectionCommand final : public platform::ICommand {
public:
    explicit GarbageCollectionCommand(platform::Injector& injector);
    void execute() override;

private:
    platform::IAppRuntime* _runtime;
};

}  // namespace quintavo
