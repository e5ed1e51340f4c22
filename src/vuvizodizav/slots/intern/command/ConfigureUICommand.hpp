#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}
namespace platform::display {
class Stage;
}
namespace vuvizodizav::slots::intern::config {
struct UIConfiguration;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
class SlotsUITextureAtlas;
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::view {
class UIContainer;
}

namespace vuvizodizav::slots::intern::command {

// Takes the UI sheet, its frame table and the bitmap font's table from the loaded assets into
// the slot model, once.
void takeUIAssets(model::ISlotsModelIOS& model);

// Builds the game's 2D side from its configuration: the UI atlas and font, the background, the
// UI container and, layer by layer, the control panel, the counters, the messages, the won-line
// label and badges and the image layers. Throws on the first layer it cannot build; the layers
// after it are not read and the start fails.
class ConfigureUICommand : public platform::inject::Command {
  public:
    explicit ConfigureUICommand(platform::inject::Injector& in);
    void execute() override;

  private:
    void configureUIAtlas();
    void configureGameBackground();
    void configureUiContainer();
    void configureFont();
    void configureLayer(const pugi::xml_node& layer, const std::string& name);
    void configureAnimations();
    void configureMenu(const pugi::xml_node& layer);
    void configureGameSuggestionMessage();
    void configureGameStateMessage(const pugi::xml_node& layer);
    void configureCreditsCounter(const pugi::xml_node& layer);
    void configureWonCounter(const pugi::xml_node& layer);
    void configureWinLinesID();
    void configureWinLineCredits(const pugi::xml_node& layer);

    platform::inject::Injector& in_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<platform::display::Stage> uiStage_, backgroundStage_;
    std::shared_ptr<view::UIContainer> uiContainer_;
    pugi::xml_node config_;
};

}  // namespace vuvizodizav::slots::intern::command
