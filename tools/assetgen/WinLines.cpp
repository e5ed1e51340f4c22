// The sample game's win-line model (one half of a symbol frame, curved over one row of a reel
// drum) and its sprite sheet with the frame table.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Assetgen.hpp"
#include "Canvas.hpp"
#include "support/GlbWriter.hpp"

namespace assetgen {

namespace {

constexpr int kSheet = 1024;
// The model's texture coordinates are authored for a 2048 sheet: a half covers 64 x 128.
constexpr double kAuthored = 2048;
constexpr double kPi = 3.14159265358979323846;
const Rgba kGold{255, 196, 40, 255};

struct Frame {
    std::string name;
    int x, y, w, h;
};

void stroke(Canvas& c, double x0, double y0, double x1, double y1, Rgba colour, double radius = 7) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(1, int(length / 2));
    for (int i = 0; i <= steps; ++i) {
        double t = double(i) / steps;
        c.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, colour);
    }
}

Canvas sheet(std::vector<Frame>& frames) {
    Canvas c(kSheet, kSheet);
    // Half a frame: the top and bottom edges and the outer side (u 64 is the outer edge on
    // both halves); each step a little brighter.
    for (int step = 1; step <= 4; ++step) {
        const int x = (step - 1) * 64;
        const auto lift = std::uint8_t(step * 12);
        const Rgba colour{255, std::uint8_t(180 + lift), std::uint8_t(20 + lift * 2), 255};
        c.fillRect(x, 0, 64, 10, colour);
        c.fillRect(x, 118, 64, 10, colour);
        c.fillRect(x + 54, 0, 10, 128, colour);
        frames.push_back({"symbol-" + std::to_string(step) + ".png", x, 0, 64, 128});
    }
    // Connectors: the near end (this reel) on the right, the far end (the next reel) on the
    // left; each cell spans one row between the two rows' middles.
    struct Connector {
        const char* name;
        int cells;
        bool down;
    } connectors[] = {{"connect11", 1, false}, {"connect12", 1, true},  {"connect21", 1, false},
                      {"connect13", 2, true},  {"connect31", 2, false}, {"connect14", 3, true},
                      {"connect41", 3, false}};
    int x = 256;
    for (const Connector& k : connectors) {
        const int h = 128 * k.cells;
        if (std::string(k.name) == "connect11")
            stroke(c, x + 2, 64, x + 62, 64, kGold);
        else if (k.down)
            stroke(c, x + 62, 2, x + 2, h - 2, kGold);
        else
            stroke(c, x + 62, h - 2, x + 2, 2, kGold);
        frames.push_back({std::string(k.name) + "-1.png", x, 0, 64, h});
        x += 64;
    }
    // Pass-through pieces, two columns: toward the next reel on the left, toward the previous
    // one on the right; a and b are the neighbours' rows relative to this one, plus 2.
    int index = 0;
    for (int a = 0; a <= 4; ++a)
        for (int b = 0; b <= 4; ++b, ++index) {
            const int px = (index % 8) * 128, py = 384 + (index / 8) * 128;
            auto edge = [](int offset) { return std::clamp(64 + (offset - 2) * 40, 8, 120); };
            stroke(c, px + 64, py + 64, px + 2, py + edge(b), kGold);
            stroke(c, px + 64, py + 64, px + 126, py + edge(a), kGold);
            frames.push_back(
                {"line" + std::to_string(a) + std::to_string(b) + "-1.png", px, py, 128, 128});
        }
    return c;
}

std::string table(const std::vector<Frame>& frames) {
    std::ostringstream j;
    j << "{\n  \"frames\": {\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        j << "    \"" << f.name << "\": {\"frame\": {\"x\": " << f.x << ", \"y\": " << f.y
          << ", \"w\": " << f.w << ", \"h\": " << f.h
          << "}, \"rotated\": false, \"trimmed\": false, \"sourceSize\": {\"w\": " << f.w
          << ", \"h\": " << f.h << "}}" << (i + 1 < frames.size() ? "," : "") << "\n";
    }
    j << "  },\n  \"meta\": {\"image\": \"winLine.png\", \"size\": {\"w\": " << kSheet
      << ", \"h\": " << kSheet << "}}\n}\n";
    return j.str();
}

// x from -1.5 to 0 (the half stands at x +-1.5, so x 0 is the frame's outer edge), bent
// over one row of a drum of that radius: rowDegrees of arc centred on the drum's front.
std::vector<std::uint8_t> halfFrameGlb(double radius, double rowDegrees) {
    support::GlbPrimitive p;
    const int segments = 6;
    for (int s = 0; s <= segments; ++s) {
        const double t = double(s) / segments;
        const double angle = (0.5 - t) * rowDegrees * kPi / 180;  // top first
        const float y = float(radius * std::sin(angle)), z = float(radius * std::cos(angle));
        const float v = float(t * 128 / kAuthored);
        for (int side = 0; side < 2; ++side) {
            p.positions.push_back({side ? 0.f : -1.5f, y, z});
            p.normals.push_back({0, float(std::sin(angle)), float(std::cos(angle))});
            // u runs from the frame's middle (x -1.5, u 0) to its outer edge (x 0, 64 texels).
            p.uvs.push_back({float((side ? 64 : 0) / kAuthored), v});
        }
    }
    for (std::uint32_t s = 0; s < segments; ++s) {
        const std::uint32_t a = 2 * s, b = a + 1, c = a + 2, d = a + 3;
        p.indices.insert(p.indices.end(), {a, c, b, b, c, d});
    }
    support::GlbWriter writer;
    int mesh = writer.addMesh({"winLine3dSymbol", {p}});
    writer.setScene({writer.addNode({"winLine3dSymbol", mesh})}, "winLine3dSymbol");
    return writer.write();
}

}  // namespace

void writeSampleWinLines(const std::filesystem::path& gameRoot, const std::string& gameName,
                         int itemsOnReel, double drumRadius) {
    std::vector<Frame> frames;
    sheet(frames).writePng(gameRoot / "Binary" / kSpriteSheetFolder / gameName / "winLine.txt");
    writeText(gameRoot / "Text" / gameName / "winLineJSON.json", table(frames));
    writeBytes(gameRoot / "AWD" / gameName / "winLine3dSymbol.glb",
               halfFrameGlb(drumRadius, 360.0 / itemsOnReel));
}

}  // namespace assetgen
