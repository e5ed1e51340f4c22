/*
 * Connects one level bar view to the level signal and dresses it at start-up. The constructor
 * insists on the view and the signal and takes the other parts only when the injector has them.
 * After that, initialize subscribes to level records, fits two atlas images to each other, hands
 * them to the view and adds a spark effect if the drawing parts are present. The view's name
 * steers both halves: it filters the records and picks the art and spark colour, so it must be set
 * before initialize runs.
 */
#pragma once

#include <memory>

#include "platform/display/Layer.hpp"
#include "platform/display/Texture.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelSparkAssets.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ProgressBar.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

// Builds a level bar from the game's atlas and moves it for each level record of its own type
// that arrives outside free spins; the player's bar throws red sparks, the game's orange ones.
// Outside a game (no atlas, no slot model) the bar stays bare.
class ProgressBarMediator : public platform::inject::Mediator {
  public:
    // Asking satisfies first means a missing optional part becomes a null pointer, which
    // initialize tests before use.
    explicit ProgressBarMediator(platform::inject::Injector& in)
        : bar_(in.getInstance<view::menu::button::ProgressBar>()),
          levelUpdated_(in.getInstance<signal::menu::LevelUpdated>()),
          atlas_(in.satisfies<model::SlotsUITextureAtlas>()
                     ? in.getInstance<model::SlotsUITextureAtlas>()
                     : nullptr),
          model_(in.satisfies<model::ISlotsModelIOS>() ? in.getInstance<model::ISlotsModelIOS>()
                                                       : nullptr),
          gpu_(in.satisfies<platform::scene3d::GpuContextProxy>()
                   ? in.getInstance<platform::scene3d::GpuContextProxy>()
                   : nullptr),
          ui_(in.satisfies<platform::display::Layer>("ui")
                  ? in.getInstance<platform::display::Layer>("ui")
                  : nullptr) {}

    void initialize() override {
        // The free spin state is read as each record arrives, not once at start-up. Without a
        // model that test is skipped and the record is used.
        addListener(*levelUpdated_, [this](const std::shared_ptr<signal::menu::PlayerLevelVO>& r) {
            if (!r || r->type() != bar_->name() || (model_ && model_->freeSpin()))
                return;
            bar_->hideTextThenUpdateProgressBar(r->currentLevel(), r->experiencePoints(),
                                                r->experiencePointsPerLevel());
        });
        // Both stay null when there is no atlas, and init is still called with them.
        std::shared_ptr<platform::display::Image> fill, background;
        const bool game = bar_->name() == signal::menu::PlayerLevelVO::LEVEL_TYPE_GAME_LEVEL;
        if (atlas_ && atlas_->atlas()) {
            fill = atlas_->getImage("levelMeterBg");
            background = atlas_->getImage(game ? "gameLevel_bar" : "userLevel_bar");
            // Halving comes first because the fitting below reads the widths and heights of the
            // scaled images.
            fill->setScale(0.5f);
            background->setScale(0.5f);
            if (game) {
                // For the game bar, levelMeterBg gives the width and the bar image gives the
                // height.
                background->setWidth(fill->width());
                fill->setHeight(background->height());
            } else {
                // Widen first, copy afterwards: a bar image 100 wide becomes 110, and the fill
                // then takes 110. Copying first would leave the fill 10 narrower.
                background->setWidth(background->width() + 10);
                fill->setHeight(background->height());
                fill->setWidth(background->width());
            }
        }
        bar_->init(background, fill);
        // The texture needs the context's painter and the effect needs the ui layer's juggler, so
        // sparks require both as well as the atlas image.
        if (fill && gpu_ && ui_) {
            using Sparks = view::menu::button::LevelSparkAssets;
            auto texture =
                platform::display::Texture::fromPixels(gpu_->painter(), Sparks::ParticleTexture());
            bar_->initParticle(game ? Sparks::ParticleOrangeXML() : Sparks::ParticleRedXML(),
                               texture, ui_->jugglerPtr());
        }
    }

  private:
    std::shared_ptr<view::menu::button::ProgressBar> bar_;
    std::shared_ptr<signal::menu::LevelUpdated> levelUpdated_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<platform::scene3d::GpuContextProxy> gpu_;
    std::shared_ptr<platform::display::Layer> ui_;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
