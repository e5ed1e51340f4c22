#pragma once

// A 2D layer of the lobby's size (1136 x 640 pixels over a 568 x 320 stage) drawn for real on
// Mesa, on the manual clock, with the sample pack's lobby pictures and fonts at hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace support {

inline const std::filesystem::path kSamplePack = std::filesystem::path(ML_ASSETS_DIR);
inline const std::filesystem::path kLobbyPackFolder =
    kSamplePack / "assets/Binary/lobby/mobileLobby";

inline std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::shared_ptr<platform::display::Texture> packPng(platform::gpu::Painter& painter,
                                                           const std::filesystem::path& path) {
    const std::string bytes = readAll(path);
    return platform::display::Texture::fromPng(
        painter, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// A sheet of the lobby's folder with its frames: "sprites", "wheelOfFortuneSprite", ...
inline std::shared_ptr<platform::display::TextureAtlas> packAtlas(platform::gpu::Painter& painter,
                                                                  const std::string& name) {
    return platform::display::TextureAtlas::fromXml(
        packPng(painter, kLobbyPackFolder / (name + ".png")),
        readAll(kLobbyPackFolder / (name + ".xml")));
}

class PackLayerGl : public ::testing::Test {
  protected:
    // Skips the test where there is no GL ES 3 context; a fixture's own set-up then returns
    // when IsSkipped().
    void SetUp() override {
        if (!gpu.ok()) {
            GTEST_SKIP() << "no offscreen GL ES 3 context: " << gpu.error();
        }
        layer = std::make_unique<platform::display::Layer>(
            gpu.painter(), platform::display::Rect{0, 0, 1136, 640},
            [] { return std::make_shared<platform::display::Sprite>(); });
        layer->stage().setStageSize(568, 320);
        layer->start();
    }
    void TearDown() override { platform::display::Fonts::clear(); }

    // The pack's font tables, their glyph pages frames of the atlas, as the asset store pairs
    // them.
    void registerPackFonts(const platform::display::TextureAtlas& atlas,
                           std::initializer_list<const char*> fonts) {
        for (const char* font : fonts) {
            const auto table = kLobbyPackFolder / "fonts" / (std::string(font) + ".xml");
            ASSERT_TRUE(std::filesystem::exists(table)) << table;
            platform::display::Fonts::registerBitmapFont(atlas.getTexture(font), readAll(table),
                                                         font);
        }
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(16);
            layer->advance();
        }
    }

    ManualTime time;
    OffscreenGpu gpu{1136, 640};
    std::unique_ptr<platform::display::Layer> layer;
};

}  // namespace support
