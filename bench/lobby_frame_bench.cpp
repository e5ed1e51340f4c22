// One lobby frame at 1136x640: the top bar, the game grid's first page with its tiles and page
// dots, and the promotions bar, built from the sample pack's lobby atlas. Prints the CPU time
// of a frame on the recording and GL backends with its draw calls and heap allocations per
// unchanged frame, beside a raw GL ES drawing of the same quads from the same atlas in one draw
// call.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "FrameFigures.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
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

// The lobby screen as the content area lays it out, settled after its opening animation.
struct LobbyScreen {
    explicit LobbyScreen(gpu::Painter& painter)
        : storage((runtime::AppFiles::setStorageFolder(std::filesystem::temp_directory_path() /
                                                       "lobby-frame-bench"),
                   0)),
          layer(painter, {0, 0, kWidth, kHeight},
                [] { return std::make_shared<display::Sprite>(); }) {
        layer.stage().setStageSize(kWidth / 2.f, kHeight / 2.f);
        layer.start();
        auto atlas = lobbyAtlas(painter);
        area = std::make_shared<view::MainContentContainer>();
        std::static_pointer_cast<display::Sprite>(layer.root())->addChild(area);
        area->setX(2);
        area->setY(3);
        area->initView(atlas, nullptr);
        const auto& grid = area->gamesContainer();
        grid->setGamesActive(18);
        grid->initialiseIcons(view::mediator::GamesContainerMediator::builtInGames());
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
std::vector<gpu::Vertex> lobbyVertices() {
    gpu::RecordingPainter painter;
    LobbyScreen screen(painter);
    painter.clear();
    screen.layer.nextFrame();
    std::vector<gpu::Vertex> out;
    for (const auto& call : painter.calls())
        for (const auto& quad : painter.quads(call))
            out.insert(out.end(), std::begin(quad.v), std::end(quad.v));
    return out;
}

std::size_t lobbyQuads() {
    return lobbyVertices().size() / 4;
}

void BM_LobbyFrameRecording(benchmark::State& state) {
    display::Fonts::registerMiniFont();
    gpu::RecordingPainter painter;
    LobbyScreen screen(painter);
    painter.setRecording(false);
    auto frame = [&] { screen.layer.nextFrame(); };
    for (auto _ : state)
        frame();
    report(state, benchsupport::measure(painter, frame), lobbyQuads());
}
BENCHMARK(BM_LobbyFrameRecording)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameGl(benchmark::State& state) {
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    display::Fonts::registerMiniFont();
    {
        LobbyScreen screen(context.painter());
        auto frame = [&] {
            context.clear();
            screen.layer.nextFrame();
            glFinish();
        };
        for (auto _ : state)
            frame();
        report(state, benchsupport::measure(context.painter(), frame), lobbyQuads());
    }
    display::Fonts::clear();
}
BENCHMARK(BM_LobbyFrameGl)->Unit(benchmark::kMicrosecond);

// The baseline: the lobby frame's quads from one buffer in one draw call.
void BM_RawGlQuadsOneCall(benchmark::State& state) {
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    std::vector<gpu::Vertex> vertices = lobbyVertices();
    const std::size_t quads = vertices.size() / 4;
    // The lobby's own atlas, so that both sample the same pixels.
    const std::string png = readAll(std::filesystem::path(ML_ASSETS_DIR) /
                                    "assets/Binary/lobby/mobileLobby/sprites.png");
    const gpu::Pixels pixels =
        gpu::decodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    {
        benchsupport::RawQuads raw(std::move(vertices), texture, kWidth, kHeight);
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
BENCHMARK(BM_RawGlQuadsOneCall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
