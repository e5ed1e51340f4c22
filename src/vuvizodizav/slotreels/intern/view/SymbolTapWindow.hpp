#pragma once

#include <memory>

#include "platform/tween/Tween.hpp"

namespace vuvizodizav::slotreels::intern::view {

// A symbol tile's tap window: a release is a single tap, and a second release of the same tile
// within 0.5 s is a double tap; a third release starts a new pair.
class SymbolTapWindow {
  public:
    static constexpr double kWindowSeconds = 0.5;
    enum class Tap { SINGLE, DOUBLE };

    ~SymbolTapWindow();
    Tap release();
    bool open() const { return open_; }

  private:
    void close();

    bool open_ = false;
    std::shared_ptr<platform::tween::Tween> closing_;
};

}  // namespace vuvizodizav::slotreels::intern::view
