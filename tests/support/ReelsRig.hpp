/*
 * Brings up the sample game's 3D reels for a test. The constructor reads the sample configuration,
 * takes over the random source and builds the view and the engine. setUp() then loads the assets,
 * makes records from them and the configuration, and gets the facade that model(), reel() and
 * save() work through. A test therefore changes the configuration, calls setUp(), then moves time
 * with run() and looks at the models and signals.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Random.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/scene3d/GlbLoader.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/Lens.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/SlotReels.hpp"
#include "vuvizodizav/slotreels/api/vo/SlotReelsConfiguration.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelTextureModel.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureReels.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"

namespace support {

// The sample game's reels engine on a 3D view with the game's camera, over a recording painter
// unless a GPU context is given, on the manual clock; random draws are scripted.
class ReelsRig {
  public:
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // vector, not an error, so a wrong path first shows up where the bytes are used.
    static std::vector<std::uint8_t> readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::filesystem::path game() { return std::filesystem::path(ML_ASSETS_DIR) / "game"; }

    static vuvizodizav::slots::intern::config::GameConfiguration sampleConfiguration() {
        pugi::xml_document doc;
        doc.load_file((game() / "FestolinP.en-GB.xml").c_str());
        using vuvizodizav::slots::intern::config::GameConfigReader;
        return GameConfigReader::read(GameConfigReader::gameSection(doc));
    }
    // The first child of the loaded model must be a Mesh, since the geometry is taken from that
    // child alone.
    static std::shared_ptr<const platform::scene3d::Geometry> geometry(const char* file) {
        auto bytes = readFile(game() / "AWD/FestolinP" / file);
        auto model = platform::scene3d::GlbLoader().load(bytes);
        return std::dynamic_pointer_cast<platform::scene3d::Mesh>(model->getChildAt(0))->geometry();
    }
    static vuvizodizav::slots::intern::model::ReelAssets sampleAssets() {
        vuvizodizav::slots::intern::model::ReelAssets a;
        a.symbolSpriteSheetByteArray = std::make_shared<std::vector<std::uint8_t>>(
            readFile(game() / "Binary/game/slotGame/spriteSheet/FestolinP/fruits.txt"));
        auto json = readFile(game() / "Text/FestolinP/symbolsJSON.json");
        a.symbolsSpriteSheetJSON = std::string(json.begin(), json.end());
        a.reel3DColorGeometry = geometry("reel3dColor.glb");
        a.reel3DSymbolGeometry = geometry("reel3dSymbol.glb");
        return a;
    }

    // width and height count only when no context is given, as they size the proxy made here over
    // the painter.
    explicit ReelsRig(std::shared_ptr<platform::scene3d::GpuContextProxy> gpu = nullptr,
                      int width = 1136, int height = 640)
        : proxy(gpu ? std::move(gpu)
                    : std::make_shared<platform::scene3d::GpuContextProxy>(painter, width, height)),
          view(std::make_shared<platform::scene3d::View3D>(proxy)),
          configuration(sampleConfiguration()) {
        // The lambda reads the member at each draw, so a test that sets random to 0.9 changes the
        // next draw without installing a new source.
        platform::core::Random::setSource([this] { return random; });
        view->camera().setLens(
            std::make_shared<platform::scene3d::OrthographicLens>(480.f, 1.f, 3000.f));
        // The controller lives only to the end of the constructor, so it acts on the camera here
        // and does not follow later changes.
        platform::scene3d::HoverController hover(view->cameraPtr(), {0, 0, 0}, 0, 0, 1000);
        view->setMirrorX(true);
        reels = std::make_shared<vuvizodizav::slotreels::api::impl::SlotReels>(proxy, view);
    }
    // Takes the lambda out again, since it points into this rig and a later draw would read a dead
    // object.
    ~ReelsRig() { platform::core::Random::setSource({}); }

    // Builds the engine from the sample configuration (changed first by the test, if it likes).
    void setUp(bool touchEnabled = true) {
        auto assets = sampleAssets();
        auto records = vuvizodizav::slots::intern::command::makeReelsRecords(configuration, assets);
        // facade stays null until this line, so model(), reel() and save() need setUp() first.
        facade = reels->setupSlotReels(records.config, records.model3D, touchEnabled);
    }

    vuvizodizav::slotreels::intern::model::ReelsModel& model() { return facade->reelsModel(); }
    vuvizodizav::slotreels::intern::model::ReelTextureModel& texture() {
        return *reels->injector()
                    ->getInstance<vuvizodizav::slotreels::intern::model::ReelTextureModel>();
    }
    // Reel ids are numbers written as text, so reel(2) asks the model for "2".
    std::shared_ptr<vuvizodizav::slotreels::intern::view::Reel> reel(int k) {
        return model().getReelById(std::to_string(k));
    }
    template <class S>
    std::shared_ptr<S> signal() {
        return reels->injector()->getInstance<S>();
    }
    // Moves the manual clock in small steps, so that frames run at their rate.
    void run(std::int64_t ms) {
        // run(12) advances by 5, 5 and 2 ms: the last step is cut to what is left, so the steps
        // add up to exactly ms. Zero or a negative value does nothing.
        for (std::int64_t done = 0; done < ms; done += 5)
            time.advance(std::min<std::int64_t>(5, ms - done));
    }

    // 15 window symbols row by row, then the rows above and below.
    void save(const std::vector<std::string>& stops, const std::vector<std::string>& extra) {
        facade->saveNextStopValues(stops, extra);
    }

    ManualTime time;
    double random = 0.5;
    // Declared before proxy, which is built over it: members are made in this order and destroyed
    // in reverse.
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy;
    std::shared_ptr<platform::scene3d::View3D> view;
    vuvizodizav::slots::intern::config::GameConfiguration configuration;
    std::shared_ptr<vuvizodizav::slotreels::api::impl::SlotReels> reels;
    std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager> facade;
};

}  // namespace support
