/*
 * Carries the reels from configuration to moving tiles. The commands keep no state but the
 * injector; what they share lives in the reels model and the texture model, where reels and strips
 * are found by the reel's zero-based index written as text. Populating has to come before
 * creation, which reads counts, UV scales and material from those models, and creation ends by
 * dispatching the signal for the layout. For a result, the strips are saved first; the update
 * commands then copy them onto the tiles, and a won line is animated from the same strips.
 */
#include "vuvizodizav/slotreels/intern/command/ReelCommands.hpp"

#include <cmath>
#include <vector>

#include "platform/core/Random.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slotreels/api/vo/SlotReelsConfiguration.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelTextureModel.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/ReelSignals.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/SpinSignals.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"

namespace vuvizodizav::slotreels::intern::command {

namespace sig = signal::reel;
namespace s3d = platform::scene3d;
using api::impl::enums::ReelState;
using api::vo::Reels3DVO;
using api::vo::SlotReelsConfiguration;

namespace {

// Applied to Y and Z only: the tiles turn about X, so those two axes span the drum's radius, and
// its width stays unchanged.
constexpr float kBlurRadiusScale = 1.002f;

// Tile k of a reel shows entry k of its strip; visible rows may list the reel for expansion.
void showStrip(view::Reel& reel, model::ReelsModel& model, const model::ReelTextureModel& texture) {
    // Without a saved strip the reel keeps what it shows.
    auto strip = model.getStopsById(reel.id());
    if (!strip)
        return;
    const int tiles = reel.symbolsContainer()->numChildren();
    // The shorter of the two sets the end: strip entries beyond the last tile are not shown, and
    // tiles beyond the strip keep their old symbol.
    for (int k = 0; k < tiles && k < static_cast<int>(strip->size()); ++k) {
        const std::string& id = (*strip)[static_cast<std::size_t>(k)];
        auto tile = reel.tileAt(k);
        if (!tile)
            continue;
        const glm::vec2 position = texture.getPositionInScaleById(id, 0);
        tile->setUvOffset(position);
        tile->setName(id);
        // Tile 0 lies outside the window, so with 3 rows the tiles 1 to 3 are the visible ones; an
        // expanding symbol elsewhere on the strip has no effect. Two such symbols in view make
        // both calls twice, the higher tile index last.
        if (k >= 1 && k <= static_cast<int>(model.numRows())) {
            auto symbol = texture.getSymbolVO(id);
            if (symbol && symbol->expanded()) {
                reel.setExpanded(position);
                model.toExpand(reel.id());
            }
        }
    }
}

}  // namespace

void PopulateModelsCommand::execute() {
    auto logger = in_.getInstance<platform::inject::Logger>();
    auto config = in_.getInstance<SlotReelsConfiguration>();
    auto model = in_.getInstance<model::ReelsModel>();
    auto texture = in_.getInstance<model::ReelTextureModel>();
    logger->debug("Populating ReelConfigurationModel");
    model->setNumItemsOnReel(config->numItemOnReel());
    model->setNumItemsDisplayed(config->numItemsDisplayed());
    model->setNumReels(config->numReels());
    model->setNumRows(config->rows());
    model->setScaleX(config->scaleX());
    model->setScaleY(config->scaleY());
    model->setShakeVO(config->shakeVO());
    // Without an expand record in the configuration, the model keeps the one it has.
    if (config->expandVO())
        model->setExpandVO(config->expandVO());
    texture->configure(
        config->spriteSheet().texture, config->spriteSheet().table,
        config->symbols().value_or(std::vector<std::shared_ptr<model::reel::vo::SymbolVO>>{}),
        config->backgrounds().value_or(
            std::vector<std::shared_ptr<model::reel::vo::BackgroundVO>>{}),
        config->uvMappingVO());
}

void CreateReelsCommand::execute() {
    auto model = in_.getInstance<model::ReelsModel>();
    auto texture = in_.getInstance<model::ReelTextureModel>();
    auto geometry = in_.getInstance<Reels3DVO>();
    auto material = texture->textureMaterial();
    const auto& uv = *texture->mappingVO();
    const float step = 360.f / static_cast<float>(model->numItemsOnReel());
    const int rows = static_cast<int>(model->numRows());
    const int displayed = static_cast<int>(model->numItemsDisplayed());
    const int items = model->numItemsOnReel();

    auto cylinder = [&](const glm::vec2& scale, const std::string& id) {
        // IColorReel must be mapped to a ColorReel, because the cast's result is used at once.
        auto part = std::dynamic_pointer_cast<view::ColorReel>(in_.getInstance<view::IColorReel>());
        auto mesh = std::make_shared<s3d::Mesh>(geometry->reel3DColorGeometry, material);
        mesh->setUvScale(scale);
        mesh->setUvOffset(texture->getPositionInScaleById(id, 0));
        part->addMesh(mesh);
        return part;
    };
    auto clickSingle = in_.getInstance<sig::ClickSingleReel>();
    auto tapped = in_.getInstance<sig::ReelTapped>();
    auto clicked = in_.getInstance<sig::ReelClicked>();
    for (std::uint32_t k = 0; k < model->numReels(); ++k) {
        auto reel = in_.getInstance<view::Reel>();
        const std::string number = std::to_string(k + 1);
        reel->setTouchable(model->touchable());
        // Ids count from 0 but the texture names from 1: reel "0" takes "reelBg1" and "specular1".
        reel->setId(std::to_string(k));
        auto background = cylinder({float(uv.bgScaleU), float(uv.bgScaleV)}, "reelBg" + number);
        background->setClickedSignal(clickSingle);
        reel->setBackgroundReel(background);
        auto blur = cylinder({float(uv.blurU), float(uv.blurV)}, "blur");
        // On the background's own radius the two drums fight over each pixel's depth; a hair
        // outside it the blur covers the background whole.
        blur->setScaleY(kBlurRadiusScale);
        blur->setScaleZ(kBlurRadiusScale);
        blur->setVisible(false);
        reel->setBlurReel(blur);
        reel->setLightsReel(
            cylinder({float(uv.specularU), float(uv.specularV)}, "specular" + number));
        for (int t = 0; t < displayed; ++t) {
            auto tile =
                std::dynamic_pointer_cast<view::SymbolReel>(in_.getInstance<view::ISymbolReel>());
            auto mesh = std::make_shared<s3d::Mesh>(geometry->reel3DSymbolGeometry, material);
            mesh->setUvScale({float(uv.symbolScaleU), float(uv.symbolScaleV)});
            tile->addMesh(mesh);
            tile->setTapSignals(tapped, clicked);
            // Only tiles in the visible rows can be picked and are registered with the model.
            // Their ids run row by row from 1: with 5 reels, tile 2 of reel index 3 gets (2 - 1) *
            // 5 + 3 + 1 = 9.
            if (t >= 1 && t <= rows) {
                tile->setMousePickingEnabled(true);
                tile->setSymbolID((t - 1) * static_cast<std::int32_t>(model->numReels()) +
                                  static_cast<std::int32_t>(k) + 1);
                model->addSymbol(tile);
            }
            tile->scaleBy(1.001f);
            mesh->setName(std::to_string(t) + std::to_string(k));
            // The last tile closes the ring one step beyond tile 0.
            const float steps = t < displayed - 1 ? float(2 - t) : -float(items - 3);
            // With 20 items and 5 displayed, a step is 18 degrees: tiles 0 to 3 stand at 36, 18, 0
            // and -18, and the last at -17 steps, or -306 degrees, which equals 54.
            tile->setRotationX(steps * step);
            // Four rows have no middle one: tiles 1 to 4 stand at 1, 0, -1 and -2 steps, centred
            // half a step off zero, so the meshes turn by half a step.
            if (rows == 4)
                tile->rotateMeshes(step / 2);
            reel->symbolsContainer()->addChild(tile);
        }
        model->addReel(reel);
    }
    // Must follow the loop, since ConfigureReelsCommand looks up every reel by id in the model.
    in_.getInstance<signal::ConfigureReels>()->dispatch();
    // Every mesh has been given the material by now, so the texture model lets go of its own
    // reference.
    texture->setTextureMaterial(nullptr);
}

void ConfigureReelsCommand::execute() {
    auto view3D = in_.getInstance<s3d::View3D>();
    auto model = in_.getInstance<model::ReelsModel>();
    auto config = in_.getInstance<SlotReelsConfiguration>();
    const int n = static_cast<int>(config->numReels());
    const int h = n / 2;
    const double given = config->reelSpacing();
    const double cut = std::isfinite(given) ? std::trunc(given) : 0;
    // A spacing of 2.7 becomes 2 and 0.5 becomes 0, but a given 0, like a non-finite value,
    // becomes -1.
    const double spacing = given != 0 && std::isfinite(given) ? cut : -1;
    // The middle reel, then pairs around it; with an even count every index is placed once
    // and the row is centred.
    std::vector<int> order{h};
    // Five reels are placed in the order 2, 3, 1, 4, 0 and four in the order 2, 3, 1, 0; the
    // bounds checks drop the partner an even count lacks.
    for (int i = 1; i <= h; ++i) {
        if (h + i < n)
            order.push_back(h + i);
        if (h - i >= 0)
            order.push_back(h - i);
    }
    const double middle = (n - 1) / 2.0;
    for (int k : order) {
        auto reel = model->getReelById(std::to_string(k));
        const double w = reel->bounds().width();
        // X falls as the index rises. With width 100, scale 1 and spacing -1, five reels stand at
        // 198, 99, 0, -99 and -198. The width is multiplied by the scale here because the reels
        // themselves are scaled only in the next loop.
        reel->setX(static_cast<float>((spacing + w * model->scaleX()) * (middle - k)));
        reel->setY(static_cast<float>(config->position().y));
        view3D->scene().addChild(reel);
    }
    for (int k = 0; k < n; ++k) {
        auto reel = model->getReelById(std::to_string(k));
        reel->setScale({float(model->scaleX()), float(model->scaleY()), float(model->scaleX())});
        reel->setRows(config->rows());
        // Reels lie at a lower z the further their index is from n / 2: four reels get -0.2, -0.1,
        // 0 and -0.1.
        reel->setZ(static_cast<float>(-std::abs(k - n / 2.0) / 10));
    }
}

void SaveNextStopsCommand::execute() {
    auto stops = in_.getInstance<model::reel::vo::StopsVO>();
    auto model = in_.getInstance<model::ReelsModel>();
    const std::size_t n = model->numReels();
    if (n > 0) {
        const auto& extra = stops->extraStopValues();
        const std::size_t half = extra.size() / 2;
        // Half of the extra stops go before the result and the rest after it. With 5 reels, 3 rows
        // and 10 extras, entry 0 of each strip comes from the first extras, entries 1 to 3 are the
        // result and entry 4 closes it, which matches tiles 1 to 3 being visible. An odd extra
        // falls into the second half.
        std::vector<std::string> sequence(extra.begin(), extra.begin() + static_cast<long>(half));
        sequence.insert(sequence.end(), stops->stopValues().begin(), stops->stopValues().end());
        sequence.insert(sequence.end(), extra.begin() + static_cast<long>(half), extra.end());
        std::vector<model::ReelsModel::Stops> strips(n);
        for (auto& s : strips)
            s = std::make_shared<std::vector<std::string>>();
        // The sequence is ordered row by row, so dealing it out in turn gives each reel its own
        // column.
        for (std::size_t k = 0; k < sequence.size(); ++k)
            strips[k % n]->push_back(sequence[k]);
        const std::size_t m = sequence.size() / n;
        // A negative count is raised to 0 before the conversion; as an unsigned number it would
        // turn into a huge length for the filler loop to reach.
        const std::size_t length = static_cast<std::size_t>(std::max(0, model->numItemsOnReel()));
        for (std::size_t reel = 0; reel < n; ++reel) {
            model->setStopsById(std::to_string(reel), strips[reel]);
            // Filler comes from the first m entries of the whole sequence (with extra stops
            // above, the row above the window).
            while (m > 0 && strips[reel]->size() < length) {
                // With m = 5, a draw of 0.5 picks entry 2. The min keeps the index in range should
                // the product reach m, and m = 0 skips the filling, as there is nothing to draw
                // from.
                auto j = static_cast<std::size_t>(platform::core::Random::next() * double(m));
                strips[reel]->push_back(sequence[std::min(j, m - 1)]);
            }
        }
    }
    // Set even when there are no reels and no strip was stored.
    model->setNextStopsSaved(true);
}

void UpdateSymbolValuesCommand::execute() {
    const bool endAnimations = *in_.getInstance<bool>();
    auto model = in_.getInstance<model::ReelsModel>();
    auto texture = in_.getInstance<model::ReelTextureModel>();
    // All animations end in a pass of their own, before the first tile receives its new symbol.
    for (std::uint32_t k = 0; k < model->numReels(); ++k) {
        auto reel = model->getReelById(std::to_string(k));
        if (reel && endAnimations)
            reel->stopAnimations();
    }
    for (std::uint32_t k = 0; k < model->numReels(); ++k)
        if (auto reel = model->getReelById(std::to_string(k)))
            showStrip(*reel, *model, *texture);
}

void UpdateSingleSymbolValuesCommand::execute() {
    auto container = in_.getInstance<s3d::ObjectContainer3D>();
    auto model = in_.getInstance<model::ReelsModel>();
    auto texture = in_.getInstance<model::ReelTextureModel>();
    if (!container)
        return;
    // The signal carries the tile container, whose parent is the reel; a container with another
    // parent is ignored.
    if (auto* reel = dynamic_cast<view::Reel*>(container->parent()))
        showStrip(*reel, *model, *texture);
}

void NewSpinAllReelsCommand::execute() {
    // The expand list belongs to the previous result and is emptied before the reels are told to
    // spin.
    in_.getInstance<model::ReelsModel>()->resetExpand();
    in_.getInstance<sig::SpinReels>()->dispatch();
}

void NewStopAllReelsCommand::execute() {
    const std::string type = *in_.getInstance<std::string>();
    auto model = in_.getInstance<model::ReelsModel>();
    auto stopSingle = in_.getInstance<sig::StopSingleReel>();
    const std::uint32_t n = model->numReels();
    for (std::uint32_t i = 0; i < n; ++i) {
        auto reel = model->getReelById(std::to_string(i));
        if (!reel || reel->reelState() != ReelState::SPINNING)
            continue;
        // The second argument grows with the index: five reels get 0.5, 1, 1.5, 2 and 2.5. A reel
        // that is not spinning is skipped without moving the others' values.
        if (type == sig::StopType::REGULAR) {
            stopSingle->dispatch(std::to_string(i), double(i + 1) / double(n + 1) * 3);
        } else {
            // One dispatch with an empty id and 0 stands for all reels, so the loop ends at the
            // first spinning reel.
            stopSingle->dispatch(std::string(), 0.0);
            break;
        }
    }
    in_.getInstance<api::impl::ReelsManager>()->clearTapMarks();
}

void SetBackgroundCommand::execute() {
    const std::string type = *in_.getInstance<std::string>();
    auto model = in_.getInstance<model::ReelsModel>();
    auto texture = in_.getInstance<model::ReelTextureModel>();
    for (std::uint32_t i = 0; i < model->numReels(); ++i) {
        auto reel = model->getReelById(std::to_string(i));
        // A reel without a background mesh is passed over entirely, so its free-spin flag stays
        // unchanged too.
        if (!reel || !reel->backgroundReel() || reel->backgroundReel()->meshes().empty())
            continue;
        reel->backgroundReel()->meshes()[0]->setUvOffset(
            texture->getPositionInScaleById(type + std::to_string(i + 1), 0));
        reel->setFreeSpins(type == sig::BackgroundType::FREESPIN);
    }
}

void AnimateSymbolsCommand::execute() {
    auto vo = in_.getInstance<sig::AnimationConfigurationVO>();
    const double duration = *in_.getInstance<double>();
    auto model = in_.getInstance<model::ReelsModel>();
    auto texture = in_.getInstance<model::ReelTextureModel>();
    // Rounded down to whole cycles: a duration of 2.3 gives 4, and one below 0.5 gives 0.
    const int cycles = static_cast<int>(std::floor(duration / 0.5));
    struct ToTween {
        std::shared_ptr<view::Reel> reel;
        std::shared_ptr<model::reel::vo::SymbolVO> symbol;
        std::shared_ptr<view::SymbolReel> tile;
    };
    std::vector<ToTween> aside;
    const std::string& line = vo->configuration();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '-')
            continue;
        // The character's position is the reel and its digit the strip entry and tile: "1-2" names
        // entry 1 on reel 0 and entry 2 on reel 2. One digit reaches entries 0 to 9, and a
        // character that is neither digit nor dash counts as 0.
        const int d = (line[i] >= '0' && line[i] <= '9') ? line[i] - '0' : 0;
        auto reel = model->getReelById(std::to_string(i));
        auto strip = model->getStopsById(std::to_string(i));
        if (!reel || !strip || d >= static_cast<int>(strip->size()))
            continue;
        auto symbol = texture->getSymbolById((*strip)[static_cast<std::size_t>(d)]);
        if (!symbol->isAnimated())
            continue;
        auto tile = reel->tileAt(d);
        const auto& rule = symbol->animateVO();
        // Symbols without a rule, or with ALL, start at once. The others wait until the whole line
        // is read, because only then is it known which is first or last.
        if (!rule || rule->order == model::animation::AnimationOrder::ALL)
            reel->tweenSymbols(*symbol, tile, 0.5, cycles);
        else
            aside.push_back({reel, symbol, tile});
    }
    if (aside.empty())
        return;
    // The first waiting symbol's rule decides for the line, and just one symbol moves: with LAST
    // and symbols waiting on reels 0, 2 and 3, it is the one on reel 3; with another rule, the one
    // on reel 0.
    const ToTween& pick =
        aside.front().symbol->animateVO()->order == model::animation::AnimationOrder::LAST
            ? aside.back()
            : aside.front();
    pick.reel->tweenSymbols(*pick.symbol, pick.tile, 0.5, cycles);
}

}  // namespace vuvizodizav::slotreels::intern::command
