#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/inject/Context.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"

namespace support {

// The lobby's stage on a layer of two pixels a stage unit, mediated by a started lobby context,
// for a returning player (no registration window), with the test atlas handed in.
struct LobbyStageRig {
    // The layer alone, its views mediated by the context; returns its root.
    std::shared_ptr<platform::display::Sprite> buildLayer(
        const std::shared_ptr<platform::inject::Context>& context,
        platform::gpu::Painter& painter) {
        namespace display = platform::display;
        layer = std::make_shared<display::Layer>(painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        roots.addLayer(layer->stage());
        roots.connect(context);
        return std::static_pointer_cast<display::Sprite>(layer->root());
    }
    void build(const std::shared_ptr<platform::inject::Context>& context,
               platform::gpu::Painter& painter) {
        namespace display = platform::display;
        auto& in = context->injector();
        auto root = buildLayer(context, painter);
        stage = std::make_shared<kx7::zorvek::lobbyCore::view::MobileLobbyStage>();
        root->addChild(stage);
        in.getInstance<kx7::zorvek::lobbyCore::model::UserModel>()->setFirstInstallation(true);
        auto atlas = lobbytest::lobbyTestAtlas(painter);
        in.getInstance<display::AssetManager>()->addTextureAtlas("sprites", atlas);
        in.getInstance<kx7::zorvek::lobbyCore::signal::TextureAtlasCreated>()->dispatch(atlas);
    }
    // Before the context ends: the views leave it first.
    void reset() {
        stage.reset();
        layer.reset();
    }

    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<platform::display::Layer> layer;
    std::shared_ptr<kx7::zorvek::lobbyCore::view::MobileLobbyStage> stage;
};

}  // namespace support
