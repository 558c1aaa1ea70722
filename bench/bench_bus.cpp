// The app bus: a pooled event dispatched to N listeners, and through a mapped command.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/events/AppCommandMap.hpp"
#include "core/events/AppEventDispatcher.hpp"
#include "loadingscreen/LoadingScreenEvent.hpp"
#include "platform/injector/Injector.hpp"

namespace {

using quintavo::AppCommandMap;
using quintavo::AppEventDispatcher;
using quintavo::IAppEventDispatcher;
using quintavo::LoadingScreenEvent;
using quintavo::PooledEvent;
using quintavo::platform::ICommand;
using quintavo::platform::Injector;

// The service that the commands share; its sum gives their work a visible result.
struct Progress {
    double sum = 0;
};

void BM_DispatchToListeners(benchmark::State& state) {
    AppEventDispatcher bus;
    double sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        // Every listener adds to the same local sum through a reference, so sum must stay alive
        // for as long as the bus dispatches.
        bus.addEventListener(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, [&sum](const PooledEvent& event) {
            // The cast is unchecked. It holds because the events dispatched under this type here
            // are all made by LoadingScreenEvent.
            sum += static_cast<const LoadingScreenEvent&>(event).loadingPercentage();
        });
    }
    double percentage = 0;
    for (auto _ : state) {
        bus.dispatchEvent(
            LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", percentage));
        // The payload changes with each pass: with 4 listeners, the first three dispatches carry
        // 0, 1 and 2 and leave sum at 12.
        percentage += 1;
    }
    benchmark::DoNotOptimize(sum);
    // An item is one listener call, so 1,000 passes with 16 listeners count as 16,000 items and
    // the rates of the different sizes can be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DispatchToListeners)->Arg(1)->Arg(4)->Arg(16)->Arg(64);

// What a typical command does: take a service from the injector and read its event.
class ProgressCommand : public ICommand {
public:
    // The percentage is copied out here, so execute() does not need the pooled event any more.
    ProgressCommand(Injector& injector, const PooledEvent& event)
        : _progress(injector.get<Progress>()),
          _percentage(static_cast<const LoadingScreenEvent&>(event).loadingPercentage()) {}
    void execute() override { _progress->sum += _percentage; }

private:
    std::shared_ptr<Progress> _progress;
    double _percentage;
};

void BM_DispatchThroughCommand(benchmark::State& state) {
    Injector injector;
    // As a singleton, the Progress that each command adds to is the same one that is read after
    // the loop.
    injector.mapSingleton<Progress, Progress>();
    auto bus = std::make_shared<AppEventDispatcher>();
    AppCommandMap commands(bus, injector);
    commands.mapTo<ProgressCommand>(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE);
    double percentage = 0;
    for (auto _ : state) {
        bus->dispatchEvent(
            LoadingScreenEvent::createEventWith(LoadingScreenEvent::SHOW_LOADING_PERCENTAGE, "", percentage));
        percentage += 1;
    }
    benchmark::DoNotOptimize(injector.get<Progress>()->sum);
    // One item per dispatch, as a single command is mapped to the event.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DispatchThroughCommand);

}  // namespace
