// One lobby frame at 1136x640: the top bar, the game grid's first page with its tiles and page
// dots, and the promotions bar, built from the sample pack's lobby atlas. Prints the CPU time
// of a frame on the recording and GL backends with its draw calls and heap allocations per
// unchanged frame, beside a raw GL ES drawing of as many quads in one draw call.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/GpuContext.hpp"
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
    return display::TextureAtlas::fromXml(texture, readAll(folder / "sprites.xml"));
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

struct Figures {
    std::uint64_t drawCalls = 0;
    double allocationsPerFrame = 0;
};

template <class DrawFrame>
Figures measure(gpu::Painter& painter, DrawFrame drawFrame) {
    drawFrame();
    painter.resetDrawCalls();
    drawFrame();
    Figures f;
    f.drawCalls = painter.drawCalls();
    constexpr int kFrames = 10;
    support::AllocationScope scope;
    for (int i = 0; i < kFrames; ++i)
        drawFrame();
    f.allocationsPerFrame = double(scope.count()) / kFrames;
    return f;
}

void report(benchmark::State& state, const Figures& f, std::size_t quads) {
    state.counters["draw_calls"] = double(f.drawCalls);
    state.counters["quads"] = double(quads);
    state.counters["allocs_per_frame"] =
        support::allocationCountingAvailable ? f.allocationsPerFrame : -1;
}

// The quads one lobby frame draws, counted on the recording backend.
std::size_t lobbyQuads() {
    gpu::RecordingPainter painter;
    LobbyScreen screen(painter);
    painter.clear();
    screen.layer.nextFrame();
    return painter.totalQuads();
}

void BM_LobbyFrameRecording(benchmark::State& state) {
    display::Fonts::registerMiniFont();
    gpu::RecordingPainter painter;
    LobbyScreen screen(painter);
    painter.setRecording(false);
    auto frame = [&] { screen.layer.nextFrame(); };
    for (auto _ : state)
        frame();
    report(state, measure(painter, frame), lobbyQuads());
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
        report(state, measure(context.painter(), frame), lobbyQuads());
    }
    display::Fonts::clear();
}
BENCHMARK(BM_LobbyFrameGl)->Unit(benchmark::kMicrosecond);

GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The baseline: as many textured quads as a lobby frame, from one buffer in one draw call.
void BM_RawGlQuadsOneCall(benchmark::State& state) {
    gpu::GpuContext context;
    try {
        context.configureBackBuffer(kWidth, kHeight);
    } catch (const gpu::GpuContextError& e) {
        state.SkipWithError(e.what());
        return;
    }
    const std::size_t quads = lobbyQuads();
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec2 position;
        layout(location = 1) in vec2 uv;
        out vec2 texel;
        void main() { texel = uv; gl_Position = vec4(position, 0.0, 1.0); })"));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, R"(#version 300 es
        precision mediump float;
        uniform sampler2D sheet;
        in vec2 texel;
        out vec4 colour;
        void main() { colour = texture(sheet, texel); })"));
    glLinkProgram(program);
    std::vector<float> vertices;
    vertices.reserve(quads * 6 * 4);
    for (std::size_t i = 0; i < quads; ++i) {
        const float x = -1 + 2 * float(i % 20) / 20, y = -1 + 2 * float(i / 20 % 20) / 20;
        const float w = 0.15f, h = 0.2f;
        const float corners[6][4] = {{x, y, 0, 0},     {x + w, y, 1, 0},     {x, y + h, 0, 1},
                                     {x + w, y, 1, 0}, {x + w, y + h, 1, 1}, {x, y + h, 0, 1}};
        for (const auto& c : corners)
            vertices.insert(vertices.end(), c, c + 4);
    }
    GLuint buffer = 0, texture = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    std::vector<std::uint8_t> pixels(64 * 64 * 4, 200);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    for (auto _ : state) {
        context.clear();
        glUseProgram(program);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(quads * 6));
        glFinish();
    }
    state.counters["draw_calls"] = 1;
    state.counters["quads"] = double(quads);
    glDeleteBuffers(1, &buffer);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
}
BENCHMARK(BM_RawGlQuadsOneCall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
