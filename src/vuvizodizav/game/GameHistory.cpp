/*
 * Builds the root of a game preview and keeps it hidden until the model reports that the set-up is
 * complete. create makes the object and registers it as the model's client; constructor then
 * connects the listener and reads the legend from the configuration. The set-up event shows the
 * preview once and drops the connection, while onLogin asks for the preview itself through the
 * game controller.
 */
#include "vuvizodizav/game/GameHistory.hpp"

#include <pugixml.hpp>

#include "platform/core/Xml.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/IGameController.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/net/constants/GamePlayMode.hpp"

namespace vuvizodizav::game {

LegendItem::LegendItem(const std::string& symbol, const std::string& label)
    : symbol_(std::make_shared<platform::display::TextField>(40.f, 20.f, symbol)),
      label_(std::make_shared<platform::display::TextField>(160.f, 20.f, label)) {
    symbol_->setName("symbol_txt");
    label_->setName("label_txt");
    // The symbol field is 40 wide, so starting the label at 44 leaves a gap of 4.
    label_->setX(44);
    addChild(symbol_);
    addChild(label_);
}

// Switches the shared model to preview mode as soon as the object is made, before constructor
// runs.
GameHistory::GameHistory() : GameElement("history", managers::GameManager::GAME_HISTORY) {
    if (model_)
        model_->setPlayMode(net::constants::GamePlayMode::PREVIEW);
    setVisible(false);
}

std::shared_ptr<GameHistory> GameHistory::create() {
    auto history = std::make_shared<GameHistory>();
    // Registered here and not in the C++ constructor, because a shared pointer to the object
    // exists only after make_shared returns.
    if (history->model())
        history->model()->setClient(history, managers::GameManager::GAME_HISTORY);
    return history;
}

void GameHistory::constructor() {
    GameElement::constructor();
    transport_ = net::WebServiceWrapper::instance();
    // Connected before the configuration is looked at, so a preview without one is still shown
    // when the set-up completes.
    addListeners();
    // Emptied first, so a second run does not double the entries.
    legend_.clear();
    auto game = std::dynamic_pointer_cast<IGame>(model_);
    auto document = game ? game->gameConfig() : nullptr;
    if (!document)
        return;
    pugi::xml_node legend =
        platform::core::Xml::firstElement(document->document_element(), "legend");
    for (pugi::xml_node item = legend.first_child(); item; item = item.next_sibling())
        if (item.type() == pugi::node_element)
            // Kept for the preview; nothing puts them on screen.
            legend_.push_back(std::make_shared<LegendItem>(item.attribute("symbol").value(),
                                                           item.attribute("label").value()));
}

void GameHistory::addListeners() {
    if (!model_)
        return;
    // Needs an object owned by a shared pointer. The weak reference keeps the model's listener
    // from holding the preview alive.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    setupComplete_ = model_->addEventListener(
        events::GameEvent::GAME_SETUP_COMPLETE,
        [weak, this](platform::core::Event& e) {
            if (weak.lock())
                update(e);
        },
        0, weak);
}

void GameHistory::removeListeners() {
    setupComplete_.disconnect();
}

void GameHistory::update(platform::core::Event& event) {
    if (event.type() != events::GameEvent::GAME_SETUP_COMPLETE)
        return;
    removeListeners();
    setVisible(true);
}

// Does nothing when the controller is not a game controller.
void GameHistory::onLogin() {
    if (auto controller = std::dynamic_pointer_cast<IGameController>(controller_))
        controller->send_PreviewGame();
}

}  // namespace vuvizodizav::game
