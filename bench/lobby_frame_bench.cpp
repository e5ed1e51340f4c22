// One lobby frame at 1136x640: the top bar, the game grid's first page with its tiles and page
// dots, and the promotions bar, built from the sample pack's lobby atlas; argument 1 draws the
// page as on a first start, each tile with the download arrow that ships outside the atlas.
// Prints the CPU time of a frame on the recording and GL backends with its draw calls and heap
// allocations per unchanged frame, beside a raw GL ES drawing of the same quads from the same
// atlas in one draw call. Mesa rasterises on threads of its own, so GL figures are the process's
// CPU time; BM_LobbyVersusRawGl alternates the two sides frame by frame and prints the ratio.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "FrameFigures.hpp"
#include "SideBySide.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/AllocationCounter.hpp"
#include "support/ManualTime.hpp"

namespace {

using namespace platform;
namespace view = kx7::zorvek::lobbyCore::view;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
// The lobby's stage is half the back buffer each way, as on a high-density screen.
constexpr float kStageWidth = kWidth / 2.f;
constexpr float kStageHeight = kHeight / 2.f;

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::shared_ptr<display::TextureAtlas> lobbyAtlas(gpu::Painter& painter) {
    const auto folder = std::filesystem::path(ML_ASSETS_DIR) / "assets/Binary/lobby/mobileLobby";
    const std::string png = readAll(folder / "sprites.png");
    auto texture = display::Texture::fromPng(
        painter, {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    auto atlas = display::TextureAtlas::fromXml(texture, readAll(folder / "sprites.xml"));
    // The lobby's fonts, their page a frame of the atlas, as the asset store pairs them.
    for (const char* font : {"OpenSans-Regular", "NickNameFont", "profilefont"}) {
        if (auto page = atlas->getTexture(font)) {
            display::Fonts::registerBitmapFont(
                page, readAll(folder / "fonts" / (std::string(font) + ".xml")), font);
        }
    }
    return atlas;
}

std::shared_ptr<display::Texture> downloadArrow(gpu::Painter& painter) {
    const std::string png =
        readAll(std::filesystem::path(ML_ASSETS_DIR) / "embedded/downloadArrow.png");
    return display::Texture::fromPng(
        painter, {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
}

// The lobby screen as the content area lays it out, settled after its opening animation. With
// arrows, no game is stored: each tile is given the arrow as its mediator gives it.
struct LobbyScreen {
    LobbyScreen(gpu::Painter& painter, bool arrows)
        : storage((runtime::AppFiles::setStorageFolder(std::filesystem::temp_directory_path() /
                                                       "lobby-frame-bench"),
                   0)),
          layer(painter, {0, 0, kWidth, kHeight},
                [] { return std::make_shared<display::Sprite>(); }) {
        layer.stage().setStageSize(kStageWidth, kStageHeight);
        layer.start();
        auto atlas = lobbyAtlas(painter);
        area = std::make_shared<view::MainContentContainer>();
        std::static_pointer_cast<display::Sprite>(layer.root())->addChild(area);
        area->setX(2);
        area->setY(3);
        area->initView(atlas, nullptr);
        const auto& grid = area->gamesContainer();
        core::Connection tiles;
        if (arrows) {
            // Tiles are built right after they are added, as their mediators expect.
            tiles = grid->addEventListener(
                display::DisplayEvents::ADDED, [arrow = downloadArrow(painter)](core::Event& e) {
                    if (auto* tile = dynamic_cast<view::GameIcon*>(e.target())) {
                        tile->setAssetsDownloaded(false);
                        tile->setDownloadArrowTexture(arrow);
                    }
                });
        }
        grid->setGamesActive(18);
        grid->initialiseIcons(view::mediator::GamesContainerMediator::builtInGames());
        tiles.disconnect();
        area->promotionsContainer()->initializePromoItems({view::PromotionItemVO("bannerLeft"),
                                                           view::PromotionItemVO("wheelOfFortune"),
                                                           view::PromotionItemVO("bannerRight")});
        const char* art[] = {"promoLeftButton.png", "promoMiddleButton.png",
                             "promoRightButton.png"};
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& item = area->promotionsContainer()->items()[i];
            item->setBg(atlas->getTexture(art[i]));
            item->setBgPosition(int(i) + 1);
        }
        auto credits = area->headerContainer()->creditsButton();
        credits->initButton(atlas->getTexture("HomeButtonLeft.png"),
                            atlas->getTexture("HomeButtonCenter.png"),
                            atlas->getTexture("HomeButtonRight.png"), "OpenSans-Regular", true,
                            atlas->getTexture("creditsButton.png"), 15, 36);
        credits->setLabel("250.000");
        area->setScreen(kx7::zorvek::lobbyCore::model::vo::ShowScreenVO("Lobby"));
        for (int i = 0; i < 300; ++i) {
            time.advance(16);
            layer.nextFrame();
        }
    }
    int storage;
    support::ManualTime time;
    display::Layer layer;
    std::shared_ptr<view::MainContentContainer> area;
};

// Counters of a lobby frame, with the number of quads it draws.
void report(benchmark::State& state, const benchsupport::Figures& f, std::size_t quads) {
    benchsupport::report(state, f);
    state.counters["quads"] = double(quads);
}

// The vertices of one lobby frame, as the recording backend keeps them.
std::vector<gpu::Vertex> lobbyVertices(bool arrows) {
    gpu::RecordingPainter painter;
    LobbyScreen screen(painter, arrows);
    painter.clear();
    screen.layer.nextFrame();
    std::vector<gpu::Vertex> out;
    for (const auto& call : painter.calls())
        for (const auto& quad : painter.quads(call))
            out.insert(out.end(), std::begin(quad.v), std::end(quad.v));
    return out;
}

std::size_t lobbyQuads(bool arrows) {
    return lobbyVertices(arrows).size() / 4;
}

using benchsupport::processSeconds;

void BM_LobbyFrameRecording(benchmark::State& state) {
    display::Fonts::registerMiniFont();
    // Counted first: a second screen registers the lobby's fonts again, on its own painter.
    const bool arrows = state.range(0) != 0;
    const std::size_t quads = lobbyQuads(arrows);
    gpu::RecordingPainter painter;
    LobbyScreen screen(painter, arrows);
    painter.setRecording(false);
    auto frame = [&] { screen.layer.nextFrame(); };
    for (auto _ : state)
        frame();
    report(state, benchsupport::measure(painter, frame), quads);
}
BENCHMARK(BM_LobbyFrameRecording)->Unit(benchmark::kMicrosecond)->Arg(0)->Arg(1);

void BM_LobbyFrameGl(benchmark::State& state) {
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    display::Fonts::registerMiniFont();
    const bool arrows = state.range(0) != 0;
    const std::size_t quads = lobbyQuads(arrows);
    {
        LobbyScreen screen(context.painter(), arrows);
        // The warm-up frames are rasterised now, not in the first timed one.
        glFinish();
        auto frame = [&] {
            context.clear();
            screen.layer.nextFrame();
            glFinish();
        };
        for (auto _ : state)
            frame();
        report(state, benchsupport::measure(context.painter(), frame), quads);
    }
    display::Fonts::clear();
}
// Mesa rasterises on its own threads: the process's CPU time is the frame's cost.
BENCHMARK(BM_LobbyFrameGl)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Arg(0)->Arg(1);

// The lobby's own atlas as a bare GL texture, so that the baseline samples the same pixels.
GLuint rawAtlas() {
    const std::string png = readAll(std::filesystem::path(ML_ASSETS_DIR) /
                                    "assets/Binary/lobby/mobileLobby/sprites.png");
    const gpu::Pixels pixels =
        gpu::decodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    return texture;
}

// The lobby frame's quads in the stage's units, so that they cover the pixels the lobby covers.
benchsupport::RawQuads rawQuads(std::vector<gpu::Vertex> vertices, GLuint texture) {
    return benchsupport::RawQuads(std::move(vertices), texture, kWidth, kHeight, kStageWidth,
                                  kStageHeight);
}

// The baseline: the lobby frame's quads from one buffer in one draw call.
void BM_RawGlQuadsOneCall(benchmark::State& state) {
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::vector<gpu::Vertex> vertices = lobbyVertices(state.range(0) != 0);
    const std::size_t quads = vertices.size() / 4;
    const GLuint texture = rawAtlas();
    {
        auto raw = rawQuads(std::move(vertices), texture);
        for (auto _ : state) {
            context.clear();
            raw.draw();
            glFinish();
        }
    }
    state.counters["draw_calls"] = 1;
    state.counters["quads"] = double(quads);
    glDeleteTextures(1, &texture);
}
BENCHMARK(BM_RawGlQuadsOneCall)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Arg(0)
    ->Arg(1);

// The ratio: lobby and baseline frames alternate (and which goes first), each timed to a
// finished GPU, in the process's CPU time and in wall time.
void BM_LobbyVersusRawGl(benchmark::State& state) {
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    display::Fonts::registerMiniFont();
    const bool arrows = state.range(0) != 0;
    std::vector<gpu::Vertex> vertices = lobbyVertices(arrows);
    const GLuint texture = rawAtlas();
    {
        LobbyScreen screen(context.painter(), arrows);
        auto raw = rawQuads(std::move(vertices), texture);
        const benchsupport::SideBySide t = benchsupport::timeSideBySide(
            state,
            [&](int side) {
                context.clear();
                if (side == 0)
                    screen.layer.nextFrame();
                else
                    raw.draw();
            },
            [&] { context.painter().resetDrawCalls(); });
        state.counters["lobby_cpu_us"] = 1e6 * t.cpu[0];
        state.counters["raw_cpu_us"] = 1e6 * t.cpu[1];
        state.counters["ratio_cpu"] = t.cpuRatio();
        state.counters["ratio_wall"] = t.wallRatio();
        state.counters["lobby_draw_calls"] = double(context.painter().drawCalls()) / t.frames;
    }
    display::Fonts::clear();
    glDeleteTextures(1, &texture);
}
BENCHMARK(BM_LobbyVersusRawGl)->Unit(benchmark::kMicrosecond)->MinTime(3)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
