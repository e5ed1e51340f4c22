// The lobby's backdrop: built by its mediators in the lobby context on the manual clock, and
// drawn offscreen from the sample pack, before and in the middle of a launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyBackground.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyBackgroundMediators.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace kx7::zorvek::lobbyCore::view {
namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
namespace ls = signal;
using platform::particles::ParticleConfig;
using platform::particles::ParticleSystem;
using support::OffscreenGpu;

const fs::path kBinary = fs::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";
const fs::path kParticles = fs::path(ML_ASSETS_DIR) / "assets/Text/lobby/mobileLobby/particles";
constexpr const char* kConfigs[] = {"particle", "particleLarge", "particleFog", "particleFogBlack",
                                    "particleWarp"};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

ParticleConfig config(const std::string& name) {
    return ParticleConfig::parse(readAll(kParticles / (name + ".xml")));
}

class FixedDevice : public vuvizodizav::slots::intern::service::IDeviceService {
  public:
    explicit FixedDevice(std::string suffix) { info_.suffix = std::move(suffix); }
    const std::string& os() const override { return os_; }
    const vuvizodizav::slots::intern::service::vo::DeviceInfoVO& deviceInfo() const override {
        return info_;
    }

  private:
    std::string os_ = "Android";
    vuvizodizav::slots::intern::service::vo::DeviceInfoVO info_;
};

// The backdrop on a layer of the lobby context, its pictures and configurations in the store.
class LobbyBackgroundTest : public lobbytest::LobbyContextFixture {
  protected:
    void build(const std::string& suffix) {
        start();
        context->injector().mapValue<vuvizodizav::slots::intern::service::IDeviceService>(
            std::make_shared<FixedDevice>(suffix));
        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        layer->makeCurrent();
        roots.addLayer(layer->stage());
        roots.connect(context);

        auto atlas = std::make_shared<display::TextureAtlas>(
            display::Texture::fromPixels(*painter, platform::gpu::Pixels(64, 64)));
        for (const char* name :
             {"backgroundTile.png", "particleTexture.png", "textureFog.png", "warpTexture.png"}) {
            atlas->addRegion(name, {0, 0, 32, 32});
        }
        auto assets = get<display::AssetManager>();
        assets->addTextureAtlas("sprites", atlas);
        for (const char* name : kConfigs) {
            auto doc = std::make_shared<pugi::xml_document>();
            ASSERT_TRUE(
                doc->load_string(readAll(kParticles / (std::string(name) + ".xml")).c_str()))
                << name;
            assets->addXml(name, doc);
        }
        background = std::make_shared<LobbyBackgroundContainer>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(background);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->nextFrame();
        }
    }
    void launch(bool on) { get<ls::StartGameAnimationSignal>()->dispatch(on); }
    std::shared_ptr<ParticleSystem> warp() const { return background->warp()->emitter(); }
    float starsAlpha(std::size_t i) const { return background->stars()->emitters()[i]->alpha(); }

    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<LobbyBackgroundContainer> background;
};

TEST_F(LobbyBackgroundTest, TheAtlasBuildsTilesWarpAndRunningStarsInThatOrder) {
    build("4");
    ASSERT_EQ(background->numChildren(), 3);
    EXPECT_EQ(background->getChildAt(0), background->tiles());
    EXPECT_EQ(background->getChildAt(1), background->warp());
    EXPECT_EQ(background->getChildAt(2), background->stars());
    // 32-unit tiles at half size: ⌊3 × 568 / 16 + 1⌋ columns, ⌊320 / 16 + 1⌋ rows.
    EXPECT_EQ(background->tiles()->numChildren(), 107 * 21);
    const auto last = background->tiles()->getChildAt(107 * 21 - 1);
    EXPECT_FLOAT_EQ(last->x(), 106 * 16.f - 2 * 106);
    EXPECT_FLOAT_EQ(last->y(), 20 * 16.f - 20);
    ASSERT_TRUE(background->clipRect());
    EXPECT_EQ(*background->clipRect(), (display::Rect{0, 0, 568, 320}));
    for (const auto& layerOf :
         {std::static_pointer_cast<display::DisplayObject>(background->warp()),
          std::static_pointer_cast<display::DisplayObject>(background->stars())}) {
        EXPECT_FLOAT_EQ(layerOf->scaleX(), 0.5f);
        EXPECT_FLOAT_EQ(layerOf->x(), 284);
        EXPECT_FLOAT_EQ(layerOf->y(), 160);
    }
    ASSERT_EQ(background->stars()->emitters().size(), 4u);
    for (const auto& e : background->stars()->emitters()) {
        EXPECT_TRUE(e->isEmitting());
    }
    ASSERT_TRUE(warp());
    EXPECT_FALSE(warp()->isEmitting());
    EXPECT_TRUE(background->starsAccelerate());
    run(500);
    EXPECT_GT(background->stars()->emitters()[0]->numParticles(), 0u);
    // A second atlas builds nothing more.
    get<ls::TextureAtlasCreated>()->dispatch(
        get<display::AssetManager>()->getTextureAtlas("sprites"));
    EXPECT_EQ(background->tiles()->numChildren(), 107 * 21);
}

TEST_F(LobbyBackgroundTest, LaunchRushesTheWarpAndFadesOnlyTheStarsThenTheReturnSlowsAFreshOne) {
    build("9");
    launch(true);
    const auto first = warp();
    EXPECT_TRUE(first->isEmitting());
    EXPECT_FLOAT_EQ(first->startSize(), 50);
    EXPECT_FLOAT_EQ(first->lifespan(), 0.3f);
    EXPECT_FLOAT_EQ(first->speed(), 1800);
    run(1008);
    // Quadratic ease-out, half-way: three quarters of the fade done.
    EXPECT_NEAR(starsAlpha(0), 0.25f, 0.02f);
    EXPECT_NEAR(starsAlpha(1), 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(starsAlpha(2), 1);
    EXPECT_FLOAT_EQ(starsAlpha(3), 1);
    EXPECT_GT(first->numParticles(), 0u);
    run(1200);
    EXPECT_FLOAT_EQ(starsAlpha(0), 0);
    // A second launch restarts the same emitter.
    launch(true);
    EXPECT_EQ(warp(), first);
    EXPECT_TRUE(first->isEmitting());

    launch(false);
    const auto second = warp();
    ASSERT_NE(second, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(first->numParticles(), 0u);
    EXPECT_EQ(background->warp()->numChildren(), 1);
    EXPECT_TRUE(second->isEmitting());
    run(208);
    // Quintic ease-in, half-way: a thirty-second of the change.
    EXPECT_NEAR(second->speed(), 1800 - 900 / 32.f, 10);
    EXPECT_NEAR(second->lifespan(), 0.3f + 1.2f / 32, 0.01f);
    run(400);
    EXPECT_FLOAT_EQ(second->speed(), 900);
    EXPECT_FLOAT_EQ(second->lifespan(), 1.5f);
    EXPECT_FALSE(second->isEmitting());
    run(1500);
    EXPECT_FLOAT_EQ(starsAlpha(0), 1);
    EXPECT_FLOAT_EQ(starsAlpha(1), 1);
}

TEST_F(LobbyBackgroundTest, SmallDevicesGetNoStarsButTheWarpStillRunsAndAReturnAloneBursts) {
    build("3-5");
    EXPECT_EQ(background->numChildren(), 2);
    EXPECT_EQ(background->stars()->parent(), nullptr);
    EXPECT_TRUE(background->stars()->emitters().empty());
    EXPECT_FALSE(background->starsAccelerate());
    const auto idle = warp();
    launch(false);
    ASSERT_NE(warp(), idle);
    EXPECT_TRUE(warp()->isEmitting());
    run(608);
    EXPECT_FALSE(warp()->isEmitting());
    EXPECT_FLOAT_EQ(warp()->speed(), 900);
    launch(true);
    EXPECT_TRUE(warp()->isEmitting());
    EXPECT_FLOAT_EQ(warp()->speed(), 1800);
}

// Back-buffer pixels a frame blends, from the recorded quads' boxes inside their clips.
double blendedPixels(const platform::gpu::RecordingPainter& painter, float pixelsPerUnit) {
    double pixels = 0;
    for (const auto& call : painter.calls()) {
        if (call.target != nullptr || call.state.blend == platform::gpu::BlendMode::None) {
            continue;
        }
        for (const auto& q : painter.quads(call)) {
            float l = q.v[0].x, t = q.v[0].y, r = l, b = t;
            for (const auto& v : q.v) {
                l = std::min(l, v.x), t = std::min(t, v.y), r = std::max(r, v.x),
                b = std::max(b, v.y);
            }
            display::Rect box{l, t, r - l, b - t};
            if (call.state.clipped) {
                box = box.intersection(call.state.clip);
            }
            pixels += double(box.width) * box.height * pixelsPerUnit * pixelsPerUnit;
        }
    }
    return pixels;
}

TEST_F(LobbyBackgroundTest, AtRestTheBackdropBlendsAboutOneScreenAndMovesAsOftenAsItMovesAPixel) {
    build("4");
    run(3000);
    const auto& picture = background->stars()->fog()->picture();
    ASSERT_NE(picture, nullptr);
    // Quarter size each way.
    EXPECT_EQ(picture->contentWidth(), 284);
    EXPECT_EQ(picture->contentHeight(), 160);
    const auto* fog = picture->source().get();
    // The sample fog moves at most 18 units a second, a unit a pixel at this scale.
    EXPECT_NEAR(background->stars()->fogRedrawSeconds(), 1 / 18.0, 0.01);

    painter->clear();
    layer->render();
    constexpr double kScreen = 1136.0 * 640.0;
    // The tiles' picture drawn solid, the fog's blended once, the stars small: were every layer
    // drawn as it is, the tiles and the two fogs alone would blend about five screens.
    const double blended = blendedPixels(*painter, 2);
    EXPECT_LT(blended, 1.2 * kScreen) << blended / kScreen << " screens";
    EXPECT_LE(painter->drawCalls(), 4u);

    // The fastest sample star moves about 50 units a second: the stars move on every other
    // 16 ms frame, and only then is there a frame to draw. Over a second the fog's picture is
    // drawn again every fourth frame, the tiles' never.
    EXPECT_NEAR(background->stars()->starStepSeconds(), 0.02, 0.002);
    int fogDraws = 0, tileDraws = 0, frames = 0;
    for (int t = 0; t < 1024; t += 16) {
        painter->clear();
        time_.advance(16);
        layer->advance();
        for (const auto& call : painter->calls()) {
            fogDraws += call.target == fog;
            tileDraws += call.target == background->tiles()->picture()->source().get();
        }
        if (layer->needsRedraw()) {
            ++frames;
            layer->render();
        }
    }
    EXPECT_NEAR(frames, 32, 1);
    EXPECT_NEAR(fogDraws, 16, 1);
    EXPECT_EQ(tileDraws, 0);
}

// The sample pack's backdrop on a stage of 568 x 320, built as its mediators build it, on a
// started, current layer.
std::shared_ptr<LobbyBackgroundContainer> sampleBackdrop(OffscreenGpu& gpu, display::Layer& layer) {
    layer.stage().setStageSize(568, 320);
    layer.start();
    layer.makeCurrent();
    const std::string png = readAll(kBinary / "sprites.png");
    auto sprites = display::TextureAtlas::fromXml(
        display::Texture::fromPng(gpu.painter(),
                                  {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}),
        readAll(kBinary / "sprites.xml"));
    auto background = std::make_shared<LobbyBackgroundContainer>();
    layer.stage().addChild(background);
    background->initializeBackground(sprites->getTexture("backgroundTile.png"));
    background->initializeWarpStars();
    background->warp()->onAddedToStage(config("particleWarp"),
                                       sprites->getTexture("warpTexture.png"));
    background->initializeStarsBackground();
    const auto dot = sprites->getTexture("particleTexture.png");
    const auto fog = sprites->getTexture("textureFog.png");
    background->stars()->onAddedToStage({config("particle"), config("particleLarge"),
                                         config("particleFog"), config("particleFogBlack")},
                                        {dot, dot, fog, fog});
    background->startSpaceBackground();
    return background;
}

// The sample pack's backdrop, one pixel a unit, moved 200 units left so that the clip shows.
TEST(LobbyBackgroundGl, TheTilesFillOnlyTheStageAndTheWarpLightsTheMiddleOfALaunch) {
    support::ManualTime time;
    // Repeatable stars: a random one may otherwise light a pixel sampled for the tiles' blue.
    struct RepeatableStars {
        RepeatableStars() {
            platform::core::Random::setSource([state = std::uint64_t(7)]() mutable {
                state = state * 6364136223846793005ull + 1442695040888963407ull;
                return double(state >> 11) * (1.0 / 9007199254740992.0);
            });
        }
        ~RepeatableStars() { platform::core::Random::setSource({}); }
    } stars;
    OffscreenGpu gpu(568, 320);
    REQUIRE_GPU(gpu);
    display::Layer layer(gpu.painter(), {0, 0, 568, 320});
    auto background = sampleBackdrop(gpu, layer);
    background->isAllowedToAccelerateSpace(true);
    background->setX(-200);

    const auto shot = [&](int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16);
            layer.advance();
        }
        gpu.context().setClearColor(0x000000);
        gpu.context().clear();
        layer.render();
        return gpu.context().readBackBuffer();
    };
    // Bright, bluish-white pixels: stars and warp streaks, not the deep blue tiles.
    const auto bright = [](const platform::gpu::Pixels& px, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const auto p = OffscreenGpu::at(px, x, y);
                n += p.r > 150 && p.g > 150 && p.b > 150;
            }
        return n;
    };
    const auto before = shot(3000);
    // The tiles' blue inside the clip, nothing right of it.
    for (int x : {10, 200, 360}) {
        const auto p = OffscreenGpu::at(before, x, 300);
        EXPECT_TRUE(p.b > p.r + 10 && p.b > 30) << x << ": " << p.r << "," << p.g << "," << p.b;
    }
    for (int x : {372, 450, 560}) {
        EXPECT_EQ(OffscreenGpu::at(before, x, 160), (OffscreenGpu::Rgba{0, 0, 0, 255})) << x;
    }
    // The warp's centre is the stage's, 200 units left of the screen's.
    const int idle = bright(before, 34, 110, 134, 210);

    background->accelerateSpaceBg();
    const auto midway = shot(1008);
    const fs::path file = fs::path(::testing::TempDir()) / "lobby-launch-midway.png";
    platform::gpu::writePng(file.string(), midway);
    const std::string bytes = readAll(file);
    const auto saved = platform::gpu::decodePng(
        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_EQ(saved.width, 568);
    EXPECT_GT(bright(saved, 34, 110, 134, 210), idle + 40) << "idle " << idle;
    EXPECT_EQ(OffscreenGpu::at(saved, 500, 160), (OffscreenGpu::Rgba{0, 0, 0, 255}));
}

// The backdrop at the lobby's pixel size, drawn from its pictures and, from the same particles,
// layer by layer as the pictures stand for: the tiles' picture matches to a step of rounding,
// the fog's softened picture to a few steps.
TEST(LobbyBackgroundGl, ThePicturesLookAsTheLayersTheyStandFor) {
    support::ManualTime time;
    OffscreenGpu gpu(1136, 640);
    REQUIRE_GPU(gpu);
    display::Layer layer(gpu.painter(), {0, 0, 1136, 640});
    auto background = sampleBackdrop(gpu, layer);
    for (int t = 0; t < 4000; t += 16) {
        time.advance(16);
        layer.advance();
    }
    const auto shot = [&](bool pictures) {
        background->tiles()->setPictureShown(pictures);
        background->stars()->fog()->setPictureShown(pictures);
        gpu.context().setClearColor(0x000000);
        gpu.context().clear();
        layer.render();
        return gpu.context().readBackBuffer();
    };
    background->stars()->fog()->refresh();
    const auto layers = shot(false);
    const auto pictures = shot(true);
    ASSERT_TRUE(background->tiles()->picture());
    ASSERT_TRUE(background->stars()->fog()->picture());

    platform::gpu::Pixels diff(1136, 640);
    int worst = 0, over = 0;
    double sum = 0;
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 1136; ++x) {
            const auto a = OffscreenGpu::at(layers, x, y), b = OffscreenGpu::at(pictures, x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            worst = std::max(worst, d);
            sum += d;
            over += d > 4;
            std::uint8_t* q = diff.at(x, y);
            q[0] = q[1] = q[2] = std::uint8_t(std::min(255, d * 32));
            q[3] = 255;
        }
    }
    const fs::path dir = ::testing::TempDir();
    platform::gpu::writePng((dir / "lobby-backdrop-layers.png").string(), layers);
    platform::gpu::writePng((dir / "lobby-backdrop-pictures.png").string(), pictures);
    platform::gpu::writePng((dir / "lobby-backdrop-difference.png").string(), diff);
    EXPECT_LT(sum / (1136.0 * 640.0), 1.0) << "mean step";
    EXPECT_LT(over, 1136 * 640 / 200) << "pixels more than 4 steps off; worst " << worst;
    EXPECT_LE(worst, 12);
    // Stars and tiles, not a blank: the tile blue at the bottom, something bright somewhere.
    const auto p = OffscreenGpu::at(pictures, 40, 630);
    EXPECT_GT(p.b, p.r + 10);
}

// At rest on a back buffer that presents keep, the lobby's frame loop redraws the stars' frames
// only around the stars, in many small rectangles, and the fog's whole: each frame leaves the
// same pixels as drawing everything again would, particles born and gone included.
TEST(LobbyBackgroundGl, FramesRedrawnAroundTheStarsEqualWholeFrames) {
    support::ManualTime time;
    OffscreenGpu gpu(1136, 640);
    REQUIRE_GPU(gpu);
    ASSERT_TRUE(gpu.context().preservesBackBuffer());
    display::Layer layer(gpu.painter(), {0, 0, 1136, 640});
    auto background = sampleBackdrop(gpu, layer);
    auto& ctx = gpu.context();
    ctx.setClearColor(0x000000);
    display::FrameLoop loop(
        {[&ctx](const std::optional<display::Rect>& px) { ctx.clear(false, px); }, [] {},
         [] { return false; }, [] { return true; }});
    loop.add(layer);
    for (int t = 0; t < 3000; t += 16) {
        time.advance(16);
        loop.frame();
    }
    int partial = 0, whole = 0, worst = 0;
    double screens = 0;
    for (int frame = 0; frame < 48; ++frame) {
        time.advance(16);
        if (!loop.frame())
            continue;
        if (!loop.lastArea()) {
            ++whole;
            continue;
        }
        ++partial;
        worst = std::max(worst, int(loop.lastAreas().size()));
        for (const auto& a : loop.lastAreas())
            screens += double(a.width) * a.height / (1136.0 * 640.0);
        const auto drawn = ctx.readBackBuffer();
        loop.requestFrame();
        ASSERT_TRUE(loop.frame());
        ASSERT_FALSE(loop.lastArea().has_value());
        const auto again = ctx.readBackBuffer();
        if (frame == 47 || drawn.rgba != again.rgba) {
            const fs::path dir = ::testing::TempDir();
            platform::gpu::writePng((dir / "lobby-backdrop-partial.png").string(), drawn);
            platform::gpu::writePng((dir / "lobby-backdrop-whole.png").string(), again);
        }
        ASSERT_TRUE(drawn.rgba == again.rgba) << "frame " << frame;
    }
    // Half the frames move only the stars; the fog's own are whole.
    EXPECT_GE(partial, 8);
    EXPECT_GE(whole, 8);
    EXPECT_GT(worst, 10) << "the stars lie all over the screen";
    EXPECT_LT(screens / partial, 0.2) << "of a screen, a star frame";
}

}  // namespace
}  // namespace kx7::zorvek::lobbyCore::view
