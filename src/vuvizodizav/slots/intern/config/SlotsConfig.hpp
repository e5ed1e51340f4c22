#pragma once

#include <memory>
#include <span>

namespace platform::inject {
class Context;
class Injector;
class MediatorMap;
class SignalCommandMap;
class View;
}  // namespace platform::inject

namespace vuvizodizav::slots::intern::config {

// Wires one running slot game's context: its signal commands, its injector mappings and its
// mediators, each an ordered table of numbered rows, then the reading of the configuration once
// the context has initialised.
class SlotsConfig {
  public:
    // One mapping. Numbers follow the game's full mapping order, so that rows of later
    // features go in their places.
    struct Row {
        int number;
        const char* what;
        void (*apply)(SlotsConfig&);
    };

    explicit SlotsConfig(platform::inject::Injector& in);
    void configure();

    static std::span<const Row> commandRows();
    static std::span<const Row> injectorRows();
    static std::span<const Row> mediatorRows();
    // The reels view is mediated right after this mediator row.
    static constexpr int kReelsMediatedAfterRow = 43;

    platform::inject::Injector& injector() { return *injector_; }
    const std::shared_ptr<platform::inject::Context>& context() const { return context_; }
    platform::inject::SignalCommandMap& commandMap() { return *commandMap_; }
    platform::inject::MediatorMap& mediatorMap() { return *mediatorMap_; }

  private:
    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<platform::inject::Injector> injector_;
    std::shared_ptr<platform::inject::MediatorMap> mediatorMap_;
    std::shared_ptr<platform::inject::SignalCommandMap> commandMap_;
    std::shared_ptr<platform::inject::View> contextView_;
};

}  // namespace vuvizodizav::slots::intern::config
