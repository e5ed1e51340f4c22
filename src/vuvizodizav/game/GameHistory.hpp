#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/GameElement.hpp"

namespace vuvizodizav::net {
class WebServiceWrapper;
}

namespace vuvizodizav::game {

// One line of a preview's legend: a symbol and what it stands for.
class LegendItem : public platform::display::Sprite {
  public:
    explicit LegendItem(const std::string& symbol = "", const std::string& label = "");
    const std::shared_ptr<platform::display::TextField>& symbol_txt() const { return symbol_; }
    const std::shared_ptr<platform::display::TextField>& label_txt() const { return label_; }

  private:
    std::shared_ptr<platform::display::TextField> symbol_, label_;
};

// The root of a game preview: hidden until the set-up is complete, with the legend the game
// configuration lists. Make it with create(), which makes it the model's client.
class GameHistory : public GameElement {
  public:
    GameHistory();
    static std::shared_ptr<GameHistory> create();

    void constructor() override;
    void addListeners() override;
    void removeListeners() override;
    void update(platform::core::Event& event) override;
    // Asks the server for the preview.
    void onLogin();

    const std::vector<std::shared_ptr<LegendItem>>& legend() const { return legend_; }
    const std::shared_ptr<net::WebServiceWrapper>& transport() const { return transport_; }

  private:
    std::shared_ptr<net::WebServiceWrapper> transport_;
    std::vector<std::shared_ptr<LegendItem>> legend_;
    platform::core::ScopedConnection setupComplete_;
};

}  // namespace vuvizodizav::game
