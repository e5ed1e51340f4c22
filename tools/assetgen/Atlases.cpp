/*
 * Draws small sample pictures in code, packs them onto 256 x 256 sheets and writes two atlases
 * into the "sample" folder, one with an XML frame table and one with a JSON table. Both writers
 * follow the same path: fill a vector of frames, let pack() choose the positions, then blit and
 * describe the frames in one loop, so picture and table agree. The packed positions point back
 * into the frame vector, which therefore has to stay alive and unchanged until that loop ends.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assetgen.hpp"
#include "Canvas.hpp"

namespace assetgen {

namespace {

struct Frame {
    std::string name;
    Canvas art;
    // Untrimmed frame around the art (offset of the frame's corner is -trim).
    int trim = 0;
};

struct Placed {
    const Frame* frame;
    int x, y;
};

// Shelf packing with one pixel between pictures.
std::vector<Placed> pack(const std::vector<Frame>& frames, int size) {
    std::vector<Placed> out;
    // With the XML atlas, the two 96-wide buttons land at x = 1 and 98 and the first coin at 195.
    // The next coin would need 228 + 32 + 1 = 261 pixels, so it starts a new shelf at y = 1 + 40 +
    // 1 = 42.
    int x = 1, y = 1, shelf = 0;
    for (const Frame& f : frames) {
        if (x + f.art.width() + 1 > size) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        // Tested after the wrap, so y is the shelf the picture really lands on.
        if (y + f.art.height() + 1 > size)
            throw std::runtime_error("atlas too small");
        out.push_back({&f, x, y});
        x += f.art.width() + 1;
        shelf = std::max(shelf, f.art.height());
    }
    return out;
}

Canvas button(Rgba top, Rgba bottom) {
    Canvas c(96, 40);
    c.gradientRect(0, 0, 96, 40, top, bottom);
    c.fillRect(0, 0, 96, 2, {255, 255, 255, 255});
    return c;
}

Canvas coin(int step) {
    Canvas c(32, 32);
    c.disc(16, 16, 14, {200, 150, 20, 255});
    c.disc(16, 16, 10, {250, 210, 60, 255});
    // An eighth of a turn per step: the eight coins take steps 0 to 7, so the highlight goes round
    // once and the last frame leads back into the first.
    double angle = step * 3.14159265358979 / 4;
    c.disc(16 + 6 * std::cos(angle), 16 + 6 * std::sin(angle), 3, {255, 255, 230, 255});
    return c;
}

void writeXmlAtlas(const std::filesystem::path& out) {
    std::vector<Frame> frames;
    frames.push_back({"button_down", button({40, 120, 40, 255}, {10, 60, 10, 255})});
    frames.push_back({"button_up", button({90, 200, 90, 255}, {30, 120, 30, 255})});
    for (int i = 1; i <= 8; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "coin_%04d", i);
        frames.push_back({name, coin(i - 1)});
    }
    Canvas star(16, 16);
    star.disc(8, 8, 7.5, {255, 240, 120, 255});
    // The star is the one trimmed frame: its 16 x 16 art stands for a 24 x 24 frame with 4 empty
    // pixels on each side, written as frameX and frameY -4.
    frames.push_back({"star", std::move(star), 4});
    Canvas white(4, 4);
    white.fillRect(0, 0, 4, 4, {255, 255, 255, 255});
    frames.push_back({"white", std::move(white)});

    const int size = 256;
    Canvas sheet(size, size);
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"atlas.png\">\n";
    for (const Placed& p : pack(frames, size)) {
        sheet.blit(p.frame->art, p.x, p.y);
        xml << "  <SubTexture name=\"" << p.frame->name << "\" x=\"" << p.x << "\" y=\"" << p.y
            << "\" width=\"" << p.frame->art.width() << "\" height=\"" << p.frame->art.height()
            << "\"";
        if (p.frame->trim > 0) {
            xml << " frameX=\"" << -p.frame->trim << "\" frameY=\"" << -p.frame->trim
                << "\" frameWidth=\"" << p.frame->art.width() + 2 * p.frame->trim
                << "\" frameHeight=\"" << p.frame->art.height() + 2 * p.frame->trim << "\"";
        }
        xml << "/>\n";
    }
    xml << "</TextureAtlas>\n";
    sheet.writePng(out / "atlas.png");
    writeText(out / "atlas.xml", xml.str());
}

void writeJsonSheet(const std::filesystem::path& out) {
    const Rgba colours[] = {{220, 40, 40, 255},  {40, 90, 220, 255},  {40, 180, 70, 255},
                            {230, 200, 30, 255}, {160, 60, 200, 255}, {240, 130, 30, 255}};
    std::vector<Frame> frames;
    for (int i = 0; i < 6; ++i) {
        Canvas c(64, 64);
        c.gradientRect(0, 0, 64, 64, colours[i], {20, 20, 20, 255});
        c.disc(32, 32, 12 + 2 * i, {255, 255, 255, 200});
        frames.push_back({"symbol_" + std::to_string(i), std::move(c)});
    }
    const int size = 256;
    Canvas sheet(size, size);
    std::ostringstream json;
    json << "{\n  \"frames\": {\n";
    // Three 64-pixel symbols fit on a shelf, at x = 1, 66 and 131; the other three go to y = 66.
    auto placed = pack(frames, size);
    // Counted by index because the last entry must have no comma after it, which JSON forbids.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        sheet.blit(p.frame->art, p.x, p.y);
        int w = p.frame->art.width(), h = p.frame->art.height();
        json << "    \"" << p.frame->name << "\": {\"frame\": {\"x\": " << p.x << ", \"y\": " << p.y
             << ", \"w\": " << w << ", \"h\": " << h
             << "}, \"rotated\": false, \"trimmed\": false, \"spriteSourceSize\": {\"x\": 0, "
                "\"y\": 0, \"w\": "
             << w << ", \"h\": " << h << "}, \"sourceSize\": {\"w\": " << w << ", \"h\": " << h
             << "}}" << (i + 1 < placed.size() ? "," : "") << "\n";
    }
    json << "  },\n  \"meta\": {\"image\": \"sheet.png\", \"format\": \"RGBA8888\", \"size\": "
            "{\"w\": "
         << size << ", \"h\": " << size << "}, \"scale\": \"1\"}\n}\n";
    sheet.writePng(out / "sheet.png");
    writeText(out / "sheet.json", json.str());
}

}  // namespace

void writeAtlases(const std::filesystem::path& out) {
    writeXmlAtlas(out / "sample");
    writeJsonSheet(out / "sample");
}

}  // namespace assetgen
