#pragma once

#include <memory>
#include <optional>

#include "platform/audio/SoundTransform.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

// The base of the full-screen bonus games as the slot game hosts them: owns the three contract
// signals, keeps the host's bonus layer and sound transform where every part of a mini-game
// reaches them, and leaves to each game the making of its view and the routing of replies.
class Main : public virtual slots::bonus::ISlotBonusGameSoundTransform,
             public platform::display::Sprite {
  public:
    Main();
    ~Main() override;

    std::shared_ptr<slots::bonus::BonusSignal> readyToAdd() override { return _readyToAddSignal; }
    std::shared_ptr<slots::bonus::BonusSignal> bonusGameEnded() override {
        return _bonusGameEndedSignal;
    }
    void serverUpdate(pugi::xml_node) override {}
    std::shared_ptr<slots::bonus::BonusRequestSignal> sendGameRequest() override {
        return _gameRequestSignal;
    }
    void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) override;
    void setSoundTransformSignal(
        std::shared_ptr<slots::bonus::SoundTransformSignal> signal) override;
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas>) override {}
    std::shared_ptr<platform::display::Sprite> game() override { return _game; }

    // The layer the last adapter was given, while it lives.
    static std::shared_ptr<platform::display::Layer> displayFrameworkLayer();
    static double volume;
    static std::optional<platform::audio::SoundTransform> soundTransform;

  protected:
    // Runs when the adapter is put under the host's root view.
    virtual void init();
    virtual void createGame() {}
    virtual void onSoundTransformed(const platform::audio::SoundTransform& transform);
    // Runs when the adapter leaves the display.
    virtual void end() {}

    std::shared_ptr<slots::bonus::BonusSignal> _readyToAddSignal;
    std::shared_ptr<slots::bonus::BonusSignal> _bonusGameEndedSignal;
    std::shared_ptr<slots::bonus::BonusRequestSignal> _gameRequestSignal;
    std::shared_ptr<platform::display::Sprite> _game;
    // What the adapter's own delayed calls follow: they end with it.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);

  private:
    platform::core::ScopedConnection added_, removed_;
    platform::signals::ScopedConnection transform_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
