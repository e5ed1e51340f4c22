#pragma once

namespace platform::inject {
class Injector;
}

// The mappings of the pick bonus's own context, in the order the adapter applies them.
namespace vuvizodizav::slots::bonus::config {

class BonusSignalsConfig {
  public:
    explicit BonusSignalsConfig(platform::inject::Injector& in) : in_(in) {}
    void configure();

  private:
    platform::inject::Injector& in_;
};

class BonusModelConfig {
  public:
    explicit BonusModelConfig(platform::inject::Injector& in) : in_(in) {}
    void configure();

  private:
    platform::inject::Injector& in_;
};

class BonusViewConfig {
  public:
    explicit BonusViewConfig(platform::inject::Injector& in) : in_(in) {}
    void configure();

  private:
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::bonus::config
