// The lobby's backdrop at rest (tiles, stars and both fogs from the sample pack, 1136x640, the
// stage at half size), one frame every 16 ms of a manual clock. Mode 0 draws it as it ships, from
// its pictures; mode 1 draws every layer as it is, what the pictures stand for. Each frame is
// timed to a finished GPU in the process's CPU time (Mesa rasterises on threads of its own) and
// in wall time, beside a raw GL ES replay of the same frame's draw calls in the same process;
// the pixels a frame blends come from the same backdrop recorded on the recording painter.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "RawReplay.hpp"
#include "SideBySide.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyBackground.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/lobbyCore/view/RegistrationNotificationView.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/native/NativeTextInput.hpp"
#include "platform/particles/ParticleConfig.hpp"
#include "support/ManualTime.hpp"

namespace {

using namespace platform;
namespace fs = std::filesystem;
using kx7::zorvek::lobbyCore::view::LobbyBackgroundContainer;
using kx7::zorvek::lobbyCore::view::MobileLobbyStage;
using kx7::zorvek::lobbyCore::view::RegistrationNotificationView;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr float kStageWidth = kWidth / 2.f;
constexpr float kStageHeight = kHeight / 2.f;
const fs::path kBinary = fs::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";
const fs::path kParticles = fs::path(ML_ASSETS_DIR) / "assets/Text/lobby/mobileLobby/particles";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

particles::ParticleConfig config(const std::string& name) {
    return particles::ParticleConfig::parse(readAll(kParticles / (name + ".xml")));
}

using benchsupport::processSeconds;

// The same stars every run.
void seedStars() {
    core::Random::setSource([state = std::uint64_t(11)]() mutable {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return double(state >> 11) * (1.0 / 9007199254740992.0);
    });
}

std::shared_ptr<display::TextureAtlas> atlas(gpu::Painter& painter, const std::string& name) {
    const std::string png = readAll(kBinary / (name + ".png"));
    return display::TextureAtlas::fromXml(
        display::Texture::fromPng(painter,
                                  {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}),
        readAll(kBinary / (name + ".xml")));
}

// Built as its mediators build it, settled for 4 s; with the registration window open over the
// lobby's dimmer, as the lobby stage shows it before a login.
struct Backdrop {
    Backdrop(gpu::Painter& painter, support::ManualTime& time, bool pictures,
             bool registration = false)
        : layer(painter, {0, 0, float(kWidth), float(kHeight)}) {
        seedStars();
        layer.stage().setStageSize(kStageWidth, kStageHeight);
        layer.start();
        layer.makeCurrent();
        auto sprites = atlas(painter, "sprites");
        background = std::make_shared<LobbyBackgroundContainer>();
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
        background->tiles()->setPictureShown(pictures);
        background->stars()->fog()->setPictureShown(pictures);
        if (registration)
            openRegistration(painter, sprites);
        for (int t = 0; t < 4000; t += 16) {
            time.advance(16);
            layer.advance();
        }
        core::Random::setSource({});
    }
    ~Backdrop() {
        if (popup) {
            popup.reset();
            native::NativeDisplay::shared().clear();
            display::Fonts::clear();
        }
    }
    void openRegistration(gpu::Painter& painter,
                          const std::shared_ptr<display::TextureAtlas>& sprites) {
        for (const char* font : {"NickNameFont", "OpenSans-Regular"}) {
            display::Fonts::registerBitmapFont(
                sprites->getTexture(font),
                readAll(kBinary / "fonts" / (std::string(font) + ".xml")), font);
        }
        auto dimmer = std::make_shared<display::Quad>(kStageWidth, kStageHeight, 0x000000);
        dimmer->setAlpha(MobileLobbyStage::TURN_OFF_LIGHTS_MAX_ALPHA);
        layer.stage().addChild(dimmer);
        popup = std::make_shared<RegistrationNotificationView>();
        popup->setTextureAtlas(sprites);
        popup->setRegistrationAtlas(atlas(painter, "registration"));
        layer.stage().addChild(popup);
        popup->init();
        popup->setX(float(int((kStageWidth - RegistrationNotificationView::kWidth) / 2)));
        popup->setY(float(int((kStageHeight - RegistrationNotificationView::kHeight) / 2)));
        popup->setActive(true);
    }
    display::Layer layer;
    std::shared_ptr<LobbyBackgroundContainer> background;
    std::shared_ptr<RegistrationNotificationView> popup;
};

struct Recorded {
    double blendedScreens = 0;
    double quads = 0;
    std::unique_ptr<benchsupport::RawReplay> raw;
};

// One frame of the backdrop on the recording painter: its blended pixels, in screens.
Recorded record(gpu::RecordingPainter& painter, bool pictures) {
    support::ManualTime time;
    Backdrop backdrop(painter, time, pictures);
    painter.clear();
    backdrop.layer.render();
    Recorded r;
    const float scale = kWidth / kStageWidth;
    for (const auto& call : painter.calls()) {
        if (call.target != nullptr)
            continue;
        for (const auto& q : painter.quads(call)) {
            r.quads += 1;
            if (call.state.blend == gpu::BlendMode::None)
                continue;
            float l = q.v[0].x, t = q.v[0].y, rr = l, b = t;
            for (const auto& v : q.v) {
                l = std::min(l, v.x), t = std::min(t, v.y), rr = std::max(rr, v.x),
                b = std::max(b, v.y);
            }
            gpu::Rect box{l, t, rr - l, b - t};
            box = box.intersection({0, 0, kStageWidth, kStageHeight});
            if (call.state.clipped)
                box = box.intersection(call.state.clip);
            r.blendedScreens += double(box.width) * box.height * scale * scale;
        }
    }
    r.blendedScreens /= double(kWidth) * kHeight;
    // While the recorded textures live: the replay takes their sizes.
    r.raw = std::make_unique<benchsupport::RawReplay>(painter, kWidth, kHeight, kStageWidth,
                                                      kStageHeight);
    return r;
}

void BM_BackdropVersusRawGl(benchmark::State& state) {
    const bool pictures = state.range(0) == 0;
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    gpu::RecordingPainter recorder;
    const Recorded figures = record(recorder, pictures);
    benchsupport::RawReplay& raw = *figures.raw;
    {
        support::ManualTime time;
        Backdrop backdrop(context.painter(), time, pictures);
        const benchsupport::SideBySide t = benchsupport::timeSideBySide(
            state,
            [&](int side) {
                context.clear();
                if (side == 0) {
                    time.advance(16);
                    backdrop.layer.nextFrame();
                } else {
                    raw.draw();
                }
            },
            [&] { context.painter().resetDrawCalls(); });
        state.counters["client_cpu_ms"] = 1e3 * t.cpu[0];
        state.counters["raw_cpu_ms"] = 1e3 * t.cpu[1];
        state.counters["ratio_cpu"] = t.cpuRatio();
        state.counters["ratio_wall"] = t.wallRatio();
        // Of one core, were a frame drawn every 16 ms.
        state.counters["cores_at_60fps"] = 60 * t.cpu[0];
        state.counters["draw_calls"] = double(context.painter().drawCalls()) / t.frames;
        state.counters["raw_draw_calls"] = double(raw.drawCalls());
        state.counters["quads"] = figures.quads;
        state.counters["blended_screens"] = figures.blendedScreens;
    }
}
BENCHMARK(BM_BackdropVersusRawGl)
    ->ArgName("layers")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3);

// A second of the backdrop (alone, or under the registration window) left alone at 60 frames a
// second through the lobby's frame loop,
// each frame drawn only when the stage changed and, on a back buffer that a present keeps,
// only where it changed: the share of one core it takes (every thread), the frames it draws
// and the share of the screen they redraw.
void BM_BackdropSecondAtRest(benchmark::State& state) {
    const bool pictures = state.range(0) == 0;
    const bool partial = state.range(1) == 1;
    const bool registration = state.range(2) == 1;
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    support::ManualTime time;
    Backdrop backdrop(context.painter(), time, pictures, registration);
    double redrawn = 0;
    display::FrameLoop loop({
        [&](const std::optional<gpu::Rect>& px) {
            context.clear(false, px);
            redrawn += px ? double(px->width) * px->height : double(kWidth) * kHeight;
        },
        [&] { context.present(); },
        [&] { return context.frameRequested(); },
        [&] { return partial && context.preservesBackBuffer(); },
    });
    loop.add(backdrop.layer);
    // Settled: the first frames are whole.
    for (int frame = 0; frame < 8; ++frame) {
        time.advance(16);
        loop.frame();
    }
    glFinish();
    double cpu = 0;
    redrawn = 0;
    std::int64_t drawn = 0, seconds = 0, whole = 0;
    double areas = 0;
    for (auto _ : state) {
        const double start = processSeconds();
        for (int frame = 0; frame < 60; ++frame) {
            time.advance(frame % 3 == 2 ? 16 : 17);
            if (loop.frame()) {
                ++drawn;
                whole += !loop.lastArea().has_value();
                areas += double(loop.lastAreas().size());
            }
        }
        glFinish();
        cpu += processSeconds() - start;
        ++seconds;
    }
    const double n = double(std::max<std::int64_t>(seconds, 1));
    state.counters["cores"] = cpu / n;
    state.counters["frames_per_s"] = double(drawn) / n;
    state.counters["whole_frames_per_s"] = double(whole) / n;
    state.counters["areas_a_partial_frame"] = drawn > whole ? areas / double(drawn - whole) : 0;
    state.counters["screens_per_s"] = redrawn / (double(kWidth) * kHeight) / n;
}
BENCHMARK(BM_BackdropSecondAtRest)
    ->ArgNames({"layers", "partial", "registration"})
    ->Args({0, 1, 0})
    ->Args({0, 0, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 1})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
