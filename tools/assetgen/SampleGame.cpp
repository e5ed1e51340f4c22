// The sample slot game's start-up files: its configuration document, the pictures, sounds,
// 3D models and JSON tables that the configuration lists.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Assetgen.hpp"
#include "Canvas.hpp"
#include "InfoPictures.hpp"
#include "PanelPictures.hpp"
#include "Wav.hpp"

namespace assetgen {

namespace {

// Names the folders and files written below. The asset URLs in the configuration carry the literal
// replaceWithName in the places where these paths carry this name.
constexpr const char* kGameName = "FestolinP";
// The id configXml uses by default; callers of sampleGameConfig pass their own.
constexpr const char* kGameId = "44";
// Used both to compute the samples and as the rate handed to monoWav, so that pitch and duration
// come out as asked.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// The reels: model units, strip length and the texture extents the engine's models cover. A reel
// is 3 units wide, as wide as a win-line frame; the configuration's scale of 32 makes it 96
// scene units, 100 apart with the spacing of 4.
constexpr double kReelRadius = 9.375;
constexpr float kReelWidth = 3;
// Goes into the configuration as the reels' scale and also sizes the side margin of symbolTile, so
// both follow a change here.
constexpr int kReelScale = 32;
// Sets the height of a symbol tile and is handed to the win-line writer. The configuration spells
// the same number out as numItemsOnReel="20", so the two must be changed together.
constexpr int kItemsOnReel = 20;
constexpr float kSymbolUV = 0.125f;
constexpr float kReelBgU = 0.09521484375f;
constexpr float kReelBgV = 0.5f;

// A fading sine tone.
std::vector<std::uint8_t> tone(double hz, double ms) {
    // The fraction is cut off: 120 ms gives 2646 samples. A duration too short for one sample
    // leaves the list empty, and the division by count below is then never reached.
    const int count = static_cast<int>(ms * kRate / 1000);
    std::vector<std::int16_t> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Falls in a straight line from 1 to just above 0, so the tone ends near silence and not
        // with a click.
        double fade = 1.0 - static_cast<double>(i) / count;
        double v = std::sin(2 * kPi * hz * i / kRate) * 0.4 * fade;
        // The factor 0.4 above keeps the peak near 13107, well inside the 16-bit range, so the
        // cast cannot overflow.
        samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
    return monoWav(samples, kRate);
}

// Vertex lists of one mesh, written as a glTF binary with one node.
struct MeshData {
    // Parallel lists: a vertex owns three floats in positions, three in normals and two in uvs.
    // Adding vertices through vertex() keeps them in step, which meshGlb relies on when it uses
    // one count for all three.
    std::vector<float> positions, normals, uvs;
    std::vector<std::uint16_t> indices;

    // Appends one vertex and returns its index for use in quad(). Indices are 16 bits wide, so a
    // mesh may hold at most 65536 vertices; beyond that the cast would wrap round to earlier ones.
    std::uint16_t vertex(float x, float y, float z, float nx, float ny, float nz, float u,
                         float v) {
        auto at = static_cast<std::uint16_t>(positions.size() / 3);
        positions.insert(positions.end(), {x, y, z});
        normals.insert(normals.end(), {nx, ny, nz});
        uvs.insert(uvs.end(), {u, v});
        return at;
    }
    // Takes the corners in order round the outline and splits the quad along the diagonal from a
    // to c. Corners given in zigzag order would make the two triangles overlap and leave part of
    // the quad open.
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
};

// Packs the mesh into one binary buffer, describes that buffer in a JSON text and wraps both as
// the two chunks of a GLB file. The buffer has to be complete first, because the JSON states its
// offsets and its total size. The name goes into the JSON unescaped, so it must hold no quotes or
// backslashes.
std::vector<std::uint8_t> meshGlb(const std::string& name, const MeshData& m) {
    // Bounds of the positions per axis, which glTF requires on the position accessor. The extreme
    // start values give way to the first vertex, so the mesh must not be empty.
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        // Positions are stored as x, y, z in turn, so the remainder by 3 picks the axis.
        lo[i % 3] = std::min(lo[i % 3], m.positions[i]);
        hi[i % 3] = std::max(hi[i % 3], m.positions[i]);
    }
    std::vector<std::uint8_t> bin;
    // Appends a block and returns the offset at which it starts. The bytes are copied as the host
    // holds them, while glTF expects little-endian, so the tool has to run on a little-endian
    // machine.
    auto put = [&bin](const void* data, std::size_t bytes) {
        std::size_t at = bin.size();
        bin.resize(at + bytes);
        std::memcpy(bin.data() + at, data, bytes);
        // Padding after each block makes the next one start on a multiple of 4, the alignment glTF
        // asks of float data. Three indices, for example, take 6 bytes and get 2 bytes of padding.
        while (bin.size() % 4)
            bin.push_back(0);
        return at;
    };
    const std::size_t posAt = put(m.positions.data(), m.positions.size() * 4);
    const std::size_t nrmAt = put(m.normals.data(), m.normals.size() * 4);
    const std::size_t uvAt = put(m.uvs.data(), m.uvs.size() * 4);
    // The factors are the element sizes in bytes: 4 for the floats above, 2 for these indices.
    // They must agree with the component types the accessors declare below.
    const std::size_t idxAt = put(m.indices.data(), m.indices.size() * 2);
    const std::size_t vertices = m.positions.size() / 3;

    // Accessors and buffer views are numbered in the order the blocks were packed: positions 0,
    // normals 1, texture coordinates 2, indices 3. The primitive refers to them by these numbers.
    // Each view states its length without padding, while the buffer's length is that of the whole
    // padded block.
    std::ostringstream json;
    json << "{\"asset\":{\"version\":\"2.0\",\"generator\":\"assetgen\"},\"scene\":0,"
         << "\"scenes\":[{\"name\":\"" << name << "\",\"nodes\":[0]}],"
         << "\"nodes\":[{\"name\":\"" << name << "\",\"mesh\":0}],"
         << "\"meshes\":[{\"name\":\"" << name << "\",\"primitives\":[{\"attributes\":"
         << "{\"POSITION\":0,\"NORMAL\":1,\"TEXCOORD_0\":2},\"indices\":3}]}],"
         << "\"accessors\":["
         << "{\"bufferView\":0,\"componentType\":5126,\"count\":" << vertices
         << ",\"type\":\"VEC3\",\"min\":[" << lo[0] << "," << lo[1] << "," << lo[2] << "],\"max\":["
         << hi[0] << "," << hi[1] << "," << hi[2] << "]},"
         << "{\"bufferView\":1,\"componentType\":5126,\"count\":" << vertices
         << ",\"type\":\"VEC3\"},"
         << "{\"bufferView\":2,\"componentType\":5126,\"count\":" << vertices
         << ",\"type\":\"VEC2\"},"
         << "{\"bufferView\":3,\"componentType\":5123,\"count\":" << m.indices.size()
         << ",\"type\":\"SCALAR\"}],"
         << "\"bufferViews\":["
         << "{\"buffer\":0,\"byteOffset\":" << posAt << ",\"byteLength\":" << m.positions.size() * 4
         << "},{\"buffer\":0,\"byteOffset\":" << nrmAt << ",\"byteLength\":" << m.normals.size() * 4
         << "},{\"buffer\":0,\"byteOffset\":" << uvAt << ",\"byteLength\":" << m.uvs.size() * 4
         << "},{\"buffer\":0,\"byteOffset\":" << idxAt << ",\"byteLength\":" << m.indices.size() * 2
         << "}],\"buffers\":[{\"byteLength\":" << bin.size() << "}]}";
    // The JSON chunk must also end on a multiple of 4. It is filled with spaces, which a JSON
    // parser skips, where the binary chunk uses zeros. This has to happen before the lengths below
    // are taken.
    std::string text = json.str();
    while (text.size() % 4)
        text.push_back(' ');

    std::vector<std::uint8_t> out;
    // Writes the lowest byte first by shifting, so these header fields come out little-endian on
    // any host.
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // The 12-byte file header, two 8-byte chunk headers and both padded chunks. For the reel drum
    // the binary part is 5536 bytes: 146 vertices at 32 bytes each and 432 indices at 2.
    const auto total = static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size());
    u32(0x46546C67);  // "glTF"
    // The container version, which goes with the asset version 2.0 stated in the JSON.
    u32(2);
    u32(total);
    // Each chunk is written as length, type, then data, and the JSON chunk has to come first.
    u32(static_cast<std::uint32_t>(text.size()));
    u32(0x4E4F534A);  // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    u32(static_cast<std::uint32_t>(bin.size()));
    u32(0x004E4942);  // "BIN\0"
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

// The reel drum: a whole cylinder about the X axis whose outside shows one background frame
// (kReelBgU x kReelBgV of the sheet), the frame's middle facing +Z (the camera at rest).
MeshData reelDrum() {
    MeshData m;
    // Steps of 5 degrees.
    const int segments = 72;
    // One pair of vertices more than there are segments. The last pair lies where the first does
    // but carries the far end of V; sharing the first pair would squeeze the whole picture
    // backwards into the closing segment.
    for (int i = 0; i <= segments; ++i) {
        // From the back over the top to the front and on round to the back.
        double a = kPi - 2 * kPi * i / segments;
        // At i = 0 the angle is pi and z is -kReelRadius, the back. At i = 18 the point is at the
        // top, and at i = 36 it is at the front, where V is 0.25, half of kReelBgV.
        float y = static_cast<float>(kReelRadius * std::sin(a));
        float z = static_cast<float>(kReelRadius * std::cos(a));
        // The drum's axis runs through the origin, so the direction from the axis to the point is
        // already the unit normal.
        float ny = static_cast<float>(std::sin(a)), nz = static_cast<float>(std::cos(a));
        float v = static_cast<float>(kReelBgV * i / segments);
        // The view mirrors X (reel 0 stands at the largest x and shows on the left).
        m.vertex(-kReelWidth / 2, y, z, 0, ny, nz, kReelBgU, v);
        // Each step adds its vertex at negative x first and this one second, so even indices lie
        // on one rim and odd ones on the other. The quads below count on that.
        m.vertex(kReelWidth / 2, y, z, 0, ny, nz, 0, v);
    }
    for (int i = 0; i < segments; ++i) {
        // The first vertex of this step; the next step starts at a + 2. Going a, a + 1, a + 3, a +
        // 2 follows the outline: the first quad is 0, 1, 3, 2.
        auto a = static_cast<std::uint16_t>(2 * i);
        m.quad(a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 3),
               static_cast<std::uint16_t>(a + 2));
    }
    return m;
}

// One symbol tile: a flat quad one step of the reel high, tangent to the drum at -Z and facing
// -Z; the reel turns every tile half round about Y, which brings it to the front, and the view
// mirrors X, so U runs with +X here.
MeshData symbolTile() {
    MeshData m;
    // Half the side of a regular 20-sided polygon drawn round the drum's circle, so neighbouring
    // tiles meet edge to edge. With a radius of 9.375 it is about 1.485, which makes a tile about
    // 95 scene units high at the scale of 32.
    const float half = static_cast<float>(kReelRadius * std::tan(kPi / kItemsOnReel));
    // Leaves two scene units free on each side: 1.5 - 0.0625 = 1.4375, so the tile is 92 of the
    // reel's 96 units wide.
    const float w = kReelWidth / 2 - 2.f / kReelScale;
    const float z = -static_cast<float>(kReelRadius);
    // V runs downwards from 0 at the top edge. The corners are created and passed on in order
    // round the tile, as quad() needs.
    auto tl = m.vertex(-w, half, z, 0, 0, -1, 0, 0);
    auto tr = m.vertex(w, half, z, 0, 0, -1, kSymbolUV, 0);
    auto br = m.vertex(w, -half, z, 0, 0, -1, kSymbolUV, kSymbolUV);
    auto bl = m.vertex(-w, -half, z, 0, 0, -1, 0, kSymbolUV);
    m.quad(tl, tr, br, bl);
    return m;
}

// The reels' sheet: symbol frames in 100-pixel cells (96-pixel pictures, so that filtering
// never reaches a neighbour), then the reels' background, free-spin, specular and blur frames.
struct SheetSymbol {
    // The id starts the frame's key and a four-digit number ends it, so B has the keys B0000 to
    // B0007. The frame count must match the totalFrames that the configuration gives the same
    // symbol. Each frame takes one cell, so another symbol or frame moves the cells of all that
    // follow.
    const char* id;
    int frames;
    Rgba colour;
};
constexpr SheetSymbol kSheetSymbols[] = {
    {"A", 1, {220, 40, 40, 255}},
    {"K", 1, {230, 200, 30, 255}},
    {"B", 8, {40, 90, 230, 255}},
    {"V", 8, {40, 180, 70, 255}},
    {"W", 8, {200, 40, 200, 255}},
    {"S", 8, {40, 200, 210, 255}},
    // The prizes an on-reel bonus writes onto the reels: multipliers 2, 3 and 5.
    {"2", 1, {250, 250, 250, 255}},
    {"3", 1, {255, 150, 30, 255}},
    {"5", 1, {255, 60, 120, 255}},
};
// The 37 symbol frames fill four rows of ten cells and end above y 400. The backgrounds start at
// 408 in two rows 264 pixels apart, the second from 672 to 928, which fits the sheet's 1024. A
// fifth row of symbols would run into the backgrounds.
constexpr int kSheetSize = 1024;
constexpr int kCell = 100;
constexpr int kSymbolPx = 96;
// One pixel is left free on each side of a background inside its 100-pixel column.
constexpr int kBgW = 98;
constexpr int kBgH = 256;
constexpr int kBgTop = 408;
// The upper limit for both the frame table below and the reel count in configXml, so the
// configuration names no background that the table lacks.
constexpr int kMaxSampleReels = 7;

void writeSymbolSheet(const std::filesystem::path& root) {
    Canvas sheet(kSheetSize, kSheetSize);
    std::ostringstream frames;
    bool first = true;
    // Adds one entry to the frame table. The comma goes before an entry and not after it, because
    // JSON allows none behind the last one.
    auto frame = [&](const std::string& key, int x, int y, int w, int h) {
        frames << (first ? "" : ",\n") << "    \"" << key << "\": {\"frame\": {\"x\": " << x
               << ", \"y\": " << y << ", \"w\": " << w << ", \"h\": " << h
               << "}, \"rotated\": false, \"trimmed\": false, \"spriteSourceSize\": {\"x\": 0, "
                  "\"y\": 0, \"w\": "
               << w << ", \"h\": " << h << "}, \"sourceSize\": {\"w\": " << w << ", \"h\": " << h
               << "}}";
        first = false;
    };
    // Pads the number to four digits with zeros, so frame 7 of B becomes B0007.
    auto key = [](const std::string& id, int n) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04d", n);
        return id + digits;
    };
    int cell = 0;
    for (const SheetSymbol& s : kSheetSymbols) {
        // The cell number is not reset between symbols, so the frames pack without gaps. A takes
        // cell 0, K cell 1 and B cells 2 to 9; V starts at cell 10, which is x 2 and y 102.
        for (int f = 0; f < s.frames; ++f, ++cell) {
            int x = (cell % 10) * kCell + 2, y = (cell / 10) * kCell + 2;
            Rgba edge{static_cast<std::uint8_t>(s.colour.r / 2),
                      static_cast<std::uint8_t>(s.colour.g / 2),
                      static_cast<std::uint8_t>(s.colour.b / 2), 255};
            // The half-bright square goes first and the full colour covers all but 4 pixels of it
            // on each side, which leaves a border.
            sheet.fillRect(x, y, kSymbolPx, kSymbolPx, edge);
            sheet.fillRect(x + 4, y + 4, kSymbolPx - 8, kSymbolPx - 8, s.colour);
            // The animation moves a white dot along the top edge; the middle keeps the colour.
            sheet.disc(x + 14 + f * 9, y + 14, 7, {255, 255, 255, 255});
            frame(key(s.id, f), x, y, kSymbolPx, kSymbolPx);
        }
    }
    // Draws a background into a slot, ten slots to a row, and records it as frame 0 of its id. The
    // colours run from top to bottom and back again: the frame wraps once round the drum, so equal
    // ends hide the seam at the back, and the second colour faces the viewer.
    auto background = [&](const std::string& id, int slot, Rgba top, Rgba bottom) {
        int x = (slot % 10) * kCell + 1, y = kBgTop + (slot / 10) * (kBgH + 8);
        sheet.gradientRect(x, y, kBgW, kBgH / 2, top, bottom);
        sheet.gradientRect(x, y + kBgH / 2, kBgW, kBgH / 2, bottom, top);
        frame(key(id, 0), x, y, kBgW, kBgH);
    };
    // The reel backgrounds take slots 0 to 4 and those of the free spins slots 5 to 9, which fills
    // the first row.
    for (int reel = 1; reel <= 5; ++reel) {
        std::uint8_t tint = static_cast<std::uint8_t>(20 + reel * 6);
        background("reelBg" + std::to_string(reel), reel - 1, {10, 14, 40, 255},
                   {tint, tint, 90, 255});
        background("freeSpinBg" + std::to_string(reel), reel + 4, {40, 10, 50, 255},
                   {120, 40, 140, 255});
    }
    for (int reel = 1; reel <= 5; ++reel) {
        // Slots 10 to 14, the first half of the second row. The position formula repeats the one
        // in background(), so the two must stay alike.
        int slot = 9 + reel, x = (slot % 10) * kCell + 1, y = kBgTop + (slot / 10) * (kBgH + 8);
        // Clear but for a soft shine above the rows.
        sheet.fillRect(x, y, kBgW, kBgH, {0, 0, 0, 0});
        // Six rows that fade in from clear and end 100 pixels below the frame's top. It has to
        // follow the clearing fill, which covers the whole frame.
        sheet.gradientRect(x, y + 94, kBgW, 6, {255, 255, 255, 0}, {255, 255, 255, 70});
        frame(key("specular" + std::to_string(reel), 0), x, y, kBgW, kBgH);
    }
    // Games wider than five reels show the first reels' backgrounds again.
    for (int reel = 6; reel <= kMaxSampleReels; ++reel) {
        auto again = [&](const std::string& id, int slot) {
            frame(key(id + std::to_string(reel), 0), (slot % 10) * kCell + 1,
                  kBgTop + (slot / 10) * (kBgH + 8), kBgW, kBgH);
        };
        // Nothing is drawn here; the new keys point at pixels already on the sheet. Reel 6 gives 0
        // and so shares slots 0, 5 and 10 with reel 1, and reel 7 shares those of reel 2.
        const int first = (reel - 1) % 5;
        again("reelBg", first);
        again("freeSpinBg", first + 5);
        again("specular", first + 10);
    }
    {
        // The last slot in use, right after the five specular frames.
        int slot = 15, x = (slot % 10) * kCell + 1, y = kBgTop + (slot / 10) * (kBgH + 8);
        for (int row = 0; row < kBgH; ++row) {
            // The sine keeps the grey between 30 and 150, so the cast neither wraps nor clips, and
            // neither does the blue with its extra 30. One light and dark band takes about 18
            // rows.
            std::uint8_t v = static_cast<std::uint8_t>(90 + 60 * std::sin(row * 0.35));
            sheet.fillRect(x, y + row, kBgW, 1, {v, v, static_cast<std::uint8_t>(v + 30), 255});
        }
        frame("blur0000", x, y, kBgW, kBgH);
    }
    // PNG data under a .txt name: the configuration lists this sheet as a Binary asset with
    // exactly this file name.
    sheet.writePng(root / "Binary" / kSpriteSheetFolder / kGameName / "fruits.txt");
    // The table is complete only after all the calls to frame() above, so it is written last. The
    // size repeats the sheet's real dimensions, against which the frames' pixel positions are
    // meant.
    writeText(root / "Text" / kGameName / "symbolsJSON.json",
              "{\n  \"frames\": {\n" + frames.str() +
                  "\n  },\n  \"meta\": {\"image\": \"symbols.png\", "
                  "\"format\": \"RGBA8888\", \"size\": {\"w\": " +
                  std::to_string(kSheetSize) + ", \"h\": " + std::to_string(kSheetSize) +
                  "}}\n}\n");
}

Canvas background() {
    // A small picture in the same 4:3 shape as the 1024 x 768 design size.
    Canvas c(128, 96);
    c.gradientRect(0, 0, 128, 96, {20, 30, 90, 255}, {120, 20, 80, 255});
    for (int i = 0; i < 5; ++i)
        c.disc(12 + 26 * i, 80 - 10 * (i % 2), 6, {255, 220, 120, 180});
    return c;
}

// The UI sheet and its frame table. The sheet is a "Binary" asset: the lobby's download leaves
// it in the storage folder, with the reels' sheets. Below the panel's pictures lies the game's
// background, one frame of the design size.
constexpr int kDesignWidth = 1024;
// The configuration states the design size again as literal originalWidth and originalHeight, so a
// change here has to be made there too.
constexpr int kDesignHeight = 768;

// The reels' window: three rows between these lines of the design height; the frame's bands
// above and below hide the rest of the drums and carry the counters and the panel.
constexpr int kWindowTop = 160;
// The configuration places the frameBottom image at this same y as a literal 608. Together with
// the upper line it leaves a window 448 high.
constexpr int kWindowBottom = 608;

void writeUi(const std::filesystem::path& root, const std::filesystem::path& texts) {
    // The sheet is stacked from the top: 64 rows for buttons and coin, 320 for the panel, then the
    // background from 384, the upper frame from 1152, the lower one from 1312 and the info
    // pictures from 1472. Each start is derived from the one before, so a taller part moves the
    // rest down without overlap.
    const int backgroundTop = 64 + kPanelPicturesHeight;
    const int frameTop = backgroundTop + kDesignHeight;
    const int frameBottom = frameTop + kWindowTop;
    const int bottomHeight = kDesignHeight - kWindowBottom;
    const int infoTop = frameBottom + bottomHeight;
    Canvas sheet(kDesignWidth, infoTop + kInfoPicturesHeight);
    sheet.gradientRect(1, 1, 60, 28, {90, 200, 90, 255}, {30, 120, 30, 255});
    sheet.gradientRect(63, 1, 60, 28, {200, 90, 90, 255}, {120, 30, 30, 255});
    // A centre of 16, 46 and a radius of 14 fill the box from 2, 32 to 30, 60, which is the coin
    // entry written by hand in the frame table below.
    sheet.disc(16, 46, 14, {250, 210, 60, 255});
    // Both calls draw into the sheet and return their atlas lines, which are kept until the XML is
    // put together at the end.
    const std::string panel = drawPanelPictures(sheet, 64);
    const std::string info = drawInfoPictures(sheet, infoTop);
    // A night sky over the reels, darker bands for the counters above and the panel below.
    sheet.gradientRect(0, backgroundTop, kDesignWidth, kDesignHeight, {20, 30, 90, 255},
                       {120, 20, 80, 255});
    // The bands and the stars are painted over the gradient, so they have to come after it. The
    // bands are 96 high at the top and 140 at the bottom.
    sheet.fillRect(0, backgroundTop, kDesignWidth, 96, {16, 12, 40, 255});
    sheet.fillRect(0, backgroundTop + kDesignHeight - 140, kDesignWidth, 140, {16, 12, 40, 255});
    // 24 stars from x 20 to 1009, in three heights that repeat, starting just below the upper
    // band.
    for (int i = 0; i < 24; ++i)
        sheet.disc(20 + 43 * i, backgroundTop + 110 + 14 * (i % 3), 3, {255, 220, 120, 200});
    const Rgba band{16, 12, 40, 255}, gold{210, 170, 60, 255};
    // Both frame pieces shade towards the dark band colour on the side that faces the reels, and
    // the gold line of 4 pixels lies on that edge: at the bottom of the upper piece and at the top
    // of the lower one.
    sheet.gradientRect(0, frameTop, kDesignWidth, kWindowTop, {30, 20, 70, 255}, band);
    sheet.fillRect(0, frameTop + kWindowTop - 4, kDesignWidth, 4, gold);
    sheet.gradientRect(0, frameBottom, kDesignWidth, bottomHeight, band, {30, 20, 70, 255});
    sheet.fillRect(0, frameBottom, kDesignWidth, 4, gold);
    // Again a PNG under a .txt name, to match the Binary asset "ui" in the configuration.
    sheet.writePng(root / "Binary" / kSpriteSheetFolder / kGameName / "ui.txt");
    // The first three entries repeat the coordinates drawn above as literals, and the next three
    // are built from the layout values. The lines from the panel and info pictures must go in
    // before the closing tag.
    writeText(texts / "uiXML.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<TextureAtlas imagePath=\"ui.png\">\n"
              "  <SubTexture name=\"spin_up\" x=\"1\" y=\"1\" width=\"60\" height=\"28\"/>\n"
              "  <SubTexture name=\"spin_down\" x=\"63\" y=\"1\" width=\"60\" height=\"28\"/>\n"
              "  <SubTexture name=\"coin\" x=\"2\" y=\"32\" width=\"28\" height=\"28\"/>\n"
              "  <SubTexture name=\"bgCenter\" x=\"0\" y=\"" +
                  std::to_string(backgroundTop) + "\" width=\"" + std::to_string(kDesignWidth) +
                  "\" height=\"" + std::to_string(kDesignHeight) + "\"/>\n" +
                  "  <SubTexture name=\"frameTop\" x=\"0\" y=\"" + std::to_string(frameTop) +
                  "\" width=\"" + std::to_string(kDesignWidth) + "\" height=\"" +
                  std::to_string(kWindowTop) + "\"/>\n" +
                  "  <SubTexture name=\"frameBottom\" x=\"0\" y=\"" + std::to_string(frameBottom) +
                  "\" width=\"" + std::to_string(kDesignWidth) + "\" height=\"" +
                  std::to_string(bottomHeight) + "\"/>\n" + panel + info + "</TextureAtlas>\n");
}

// The game's own sounds, each a short tone of its own pitch; the reels' stop tick is the
// array asset "reelStop".
struct GameSound {
    // The id serves as the name of the WAV file, as the asset's name and as the key in
    // soundConfiguration, so it must be the same in all three. Case counts: freeSpin and freespin
    // are two different sounds.
    const char* id;
    double hz;
    double ms;
};
constexpr GameSound kGameSounds[] = {
    {"spin", 660, 120},     {"autoSpin", 700, 120},
    {"freeSpin", 740, 120}, {"wonFreeSpin", 880, 150},
    {"small", 523, 100},    {"nice", 587, 150},
    {"big", 659, 200},      {"huge", 784, 250},
    {"freespin", 988, 150}, {"intro", 392, 300},
    {"collect", 1047, 80},  {"tipOpen", 1175, 60},
    {"tipClose", 1109, 60}, {"reelStoppedWithSymbolV", 330, 90},
};

// Writes one asset line per entry of kGameSounds, so a new entry is listed without further work.
// The array asset reelStop is not in the table and is written in configXml.
std::string soundAssets() {
    std::ostringstream x;
    for (const GameSound& sound : kGameSounds) {
        // Ids that begin with reelStopped belong to the slotReels component and the rest to game.
        // That must agree with the component soundConfiguration gives the same sound.
        const bool reels = std::string_view(sound.id).starts_with("reelStopped");
        x << "      <asset type=\"Sound\" name=\"" << sound.id << "\" url=\"replaceWithName/"
          << sound.id << ".wav\" component=\"" << (reels ? "slotReels" : "game") << "\"/>\n";
    }
    return x.str();
}

// The game's sound configuration: which signal plays or stops which sound.
std::string soundConfiguration() {
    // The text is returned exactly as it stands. Its sound keys are the ids of kGameSounds plus
    // reelStop, and the mutes lists refer to those keys, apart from the words self and all. The
    // rhythm values tie it to configXml: small, nice, big, huge and freespin are the win rhythms
    // there, and sevenLand is the rhythm of symbol V.
    return R"({
  "components": {
    "game": "com.vuvizodizav.slots.intern.signal",
    "slotReels": "com.vuvizodizav.slotreels"
  },
  "sounds": {
    "spin": {"component": "game", "onSignal": "spin::RequestSpin", "loops": "999"},
    "autoSpin": {"component": "game", "onSignal": "autoPlay::RequestAutoSpin", "loops": "999"},
    "freeSpin": {"component": "game", "onSignal": "spin.freeSpin::RequestFreeSpin", "loops": "999"},
    "wonFreeSpin": {"component": "game", "onSignal": "spin.freeSpin::WonFreeSpin"},
    "small": {"component": "game", "onSignal": "sounds::PlayWinningLinesSound", "rhythm": "small", "mutes": "self"},
    "nice": {"component": "game", "onSignal": "sounds::PlayWinningLinesSound", "rhythm": "nice", "mutes": "nice,big,huge"},
    "big": {"component": "game", "onSignal": "sounds::PlayWinningLinesSound", "rhythm": "big", "mutes": "nice,big,huge"},
    "huge": {"component": "game", "onSignal": "sounds::PlayWinningLinesSound", "rhythm": "huge", "mutes": "nice,big,huge"},
    "freespin": {"component": "game", "onSignal": "sounds::PlayWinningLinesSound", "rhythm": "freespin", "mutes": "nice,big,huge"},
    "intro": {"component": "game", "onSignal": "::GameStarted"},
    "collect": {"component": "game", "onSignal": "sounds::PlayCollectSound"},
    "tipOpen": {"component": "game", "onSignal": "sounds::PlayTipOpenSound", "mutes": "self"},
    "tipClose": {"component": "game", "onSignal": "sounds::PlayTipCloseSound", "mutes": "self"},
    "reelStop": {"component": "slotReels", "onSignal": "intern.signal.sounds::PlayTickStopReelSound", "mutes": "self"},
    "reelStoppedWithSymbolV": {"component": "slotReels", "onSignal": "intern.signal.sounds::PlayStopSymbolSound", "rhythm": "sevenLand", "mutes": "self"}
  },
  "mutes": {
    "testMuteGame": {"component": "game", "onSignal": "spin::RequestSpin", "mutes": "intro"},
    "allReelsStopped": {"component": "game", "onSignal": "sounds::AllReelsStopped", "mutes": "spin,autoSpin,freeSpin"},
    "spinMute": {"component": "game", "onSignal": "sounds::PlayMuteSpinSound", "mutes": "spin,freeSpin"},
    "autoSpinMute": {"component": "game", "onSignal": "sounds::PlayMuteAutoSpinSound", "mutes": "autoSpin"},
    "quitMute": {"component": "game", "onSignal": "::ExitGameSignal", "mutes": "all"}
  }
}
)";
}

// A win line's rows, reel by reel: a pattern repeated as wide as the reels.
std::string linePattern(const char* period, int reels) {
    // Each digit is the row, 1 to 3, that the line crosses on one reel. The period starts again
    // when it runs out: "1232" gives 12321 on five reels and 1232123 on seven. The period must not
    // be empty, as its length is the divisor.
    std::string p;
    for (int r = 0; r < reels; ++r)
        p += period[std::size_t(r) % std::strlen(period)];
    return p;
}

// Builds the whole configuration document; with all defaults it describes the sample game itself.
// The text parameters are inserted as they are, so bonus, extraSymbols and extraAssets must be
// well-formed XML elements that fit the place they land in. A bonus that is not empty also
// switches on the bonus win rhythm and the animatedWonBonus message.
std::string configXml(const std::string& gameId = kGameId, const std::string& bonus = "",
                      const std::string& freeSpinSubGame = "freeSpin",
                      const std::string& extraSymbols = "", const std::string& extraAssets = "",
                      int reels = 5) {
    // Holds the count to 1 to 7, so that the backgrounds listed below all have a frame in the
    // table writeSymbolSheet makes. A request for nine reels yields seven.
    reels = std::clamp(reels, 1, kMaxSampleReels);
    std::string backgrounds;
    // Three groups with one line per reel. The id is the sheet's key without its four frame
    // digits: reelBg3 stands for the frame reelBg30000.
    for (const auto& [kind, name] :
         {std::pair{"reelBg", "reel"}, std::pair{"freeSpinBg", "freeSpin"},
          std::pair{"specular", "light"}})
        for (int r = 1; r <= reels; ++r)
            backgrounds += std::string("      <background id=\"") + kind + std::to_string(r) +
                           "\" name=\"" + name + std::to_string(r) + "\"/>\n";
    // Each reel beyond five widens the view by a reel and a little less margin; the rows keep
    // most of their height.
    const int projectionHeight = 480 + 40 * (std::max(reels, 5) - 5);
    // Up to five reels the projection height stays 480; six give 520 and seven 560.
    std::ostringstream x;
    // One long chain of inserts, in document order: a short GameHistory section, then the Game
    // section with bets, winnings, lines, reels, symbols, messages, view, info pages, panel layout
    // and assets. Adjacent string literals without << between them join into one. The ${...} marks
    // are plain text here and stay in the document. Each asset at the end must have a file written
    // under the same type folder, so a new line there needs a matching write in writeSampleGame or
    // in the caller that adds it.
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<gameConfig gameId=\"" << gameId << "\">\n"
      << "  <config type=\"GameHistory\">\n"
      << "    <assets>\n"
      << "      <asset type=\"Image\" name=\"bg\" url=\"replaceWithName/bg.png\" version=\"1\"/>\n"
      << "    </assets>\n"
      << "  </config>\n"
      << "  <config type=\"Game\">\n"
      << "    <game originalWidth=\"1024\" originalHeight=\"768\" minWidth=\"960\" "
         "minHeight=\"640\" fps=\"30\"/>\n"
      << "    <slotgame gameType=\"betPerLine\">\n"
      << "      <betPerLine min=\"1\" maxVisible=\"10\"/>\n"
      << "    </slotgame>\n"
      << "    <denom>0.01</denom>\n"
      << "    <denom>0.05</denom>\n"
      << "    <denom>0.1</denom>\n"
      << "    <denominations>\n"
      << "      <denominationItem value=\"0.01\"/>\n"
      << "      <denominationItem value=\"0.05\"/>\n"
      << "      <denominationItem value=\"0.1\"/>\n"
      << "    </denominations>\n"
      << "    <betList>1,2,3,5,10</betList>\n"
      << "    <freeSpinSettings subGame=\"" << freeSpinSubGame << "\"/>\n"
      << "    <bonusSettings subGame=\"bonusGame\"/>\n"
      << bonus << "    <mobileVersion isMobile=\"true\"/>\n"
      << "    <winnings>\n"
      << "      <win range=\"0-100\" rhythm=\"small\" duration=\"1\"/>\n"
      << "      <win range=\"101-500\" rhythm=\"nice\" duration=\"2\"/>\n"
      << "      <win range=\"501-2000\" rhythm=\"big\" duration=\"3\"/>\n"
      << "      <win range=\"2001-1000000\" rhythm=\"huge\" duration=\"4\"/>\n"
      << "      <win range=\"0-0\" rhythm=\"freespin\" duration=\"2\"/>\n"
      << (bonus.empty() ? "" : "      <win range=\"0-0\" rhythm=\"bonus\" duration=\"2\"/>\n")
      << "      <totalWin range=\"0-500\" rhythm=\"small\" duration=\"1\"/>\n"
      << "      <totalWin range=\"501-1000000\" rhythm=\"big\" duration=\"3\"/>\n"
      << "    </winnings>\n"
      << "    <winLines numberOfLines=\"5\" selectable=\"true\" showIDs=\"true\" "
         "showLines=\"true\">\n"
      << "      <leftID>\n"
      << "        <position x=\"20\" y=\"218\"/>\n"
      << "        <position x=\"20\" y=\"368\"/>\n"
      << "        <position x=\"20\" y=\"518\"/>\n"
      << "      </leftID>\n"
      << "      <rightID>\n"
      << "        <position x=\"972\" y=\"218\"/>\n"
      << "        <position x=\"972\" y=\"368\"/>\n"
      << "        <position x=\"972\" y=\"518\"/>\n"
      << "      </rightID>\n"
      << "      <line l=\"1\" p=\"" << linePattern("2", reels) << "\"/>\n"
      << "      <line l=\"2\" p=\"" << linePattern("1", reels) << "\"/>\n"
      << "      <line l=\"3\" p=\"" << linePattern("3", reels) << "\"/>\n"
      << "      <line l=\"4\" p=\"" << linePattern("1232", reels) << "\"/>\n"
      << "      <line l=\"5\" p=\"" << linePattern("3212", reels) << "\"/>\n"
      << "    </winLines>\n"
      << "    <reels rows=\"3\" numReels=\"" << reels
      << "\" numItemsOnReel=\"20\" numItemsDisplayed=\"7\" "
         "width=\"160\" height=\"140\" scale=\""
      << kReelScale
      << "\" reelsXPosition=\"0\" reelsYPosition=\"0\" "
         "reelSpacing=\"4\"/>\n"
      << "    <symbols>\n"
      << "      <symbol id=\"A\" name=\"cherry\" totalFrames=\"1\"/>\n"
      << "      <symbol id=\"K\" name=\"lemon\" totalFrames=\"1\"/>\n"
      << "      <symbol id=\"B\" name=\"bell\" animated=\"true\" totalFrames=\"8\">\n"
      << "        <animate id=\"standard\" frames=\"1-8\" order=\"all\"/>\n"
      << "      </symbol>\n"
      << "      <symbol id=\"V\" name=\"seven\" animated=\"true\" totalFrames=\"8\" "
         "rhythm=\"sevenLand\" duration=\"0.5\"/>\n"
      << "      <symbol id=\"W\" name=\"wild\" animated=\"true\" totalFrames=\"8\" "
         "expanded=\"true\">\n"
      << "        <expand delayOnReel=\"0.1\" delayBetweenReels=\"0.3\" nitialDelay=\"0.5\"/>\n"
      << "        <animate id=\"reel\">\n"
      << "          <aniReel reel=\"1\" frames=\"1-4\" freeSpins=\"false\"/>\n"
      << "          <aniReel reel=\"1\" frames=\"5-8\" freeSpins=\"true\"/>\n"
      << "          <aniReel reel=\"2\" frames=\"1-4\" freeSpins=\"false\"/>\n"
      << "          <aniReel reel=\"2\" frames=\"5-8\" freeSpins=\"true\"/>\n"
      << "          <aniReel reel=\"3\" frames=\"1-4\" freeSpins=\"false\"/>\n"
      << "          <aniReel reel=\"3\" frames=\"5-8\" freeSpins=\"true\"/>\n"
      << "          <aniReel reel=\"4\" frames=\"1-4\" freeSpins=\"false\"/>\n"
      << "          <aniReel reel=\"4\" frames=\"5-8\" freeSpins=\"true\"/>\n"
      << "          <aniReel reel=\"5\" frames=\"1-4\" freeSpins=\"false\"/>\n"
      << "          <aniReel reel=\"5\" frames=\"5-8\" freeSpins=\"true\"/>\n"
      << "        </animate>\n"
      << "      </symbol>\n"
      << "      <symbol id=\"S\" name=\"scatter\" animated=\"true\" totalFrames=\"8\"/>\n"
      << extraSymbols << "    </symbols>\n"
      << "    <backgrounds>\n"
      << "      <background id=\"blur\" name=\"blur\"/>\n"
      << backgrounds << "    </backgrounds>\n"
      << "    <shake shakeEnabled=\"true\" shakeFactor=\"0.5\"/>\n"
      << "    <messages>\n"
      << "      <message id=\"welcome\">Welcome! Good luck!</message>\n"
      << "      <message id=\"readyToSpin\">Press spin to play</message>\n"
      << "      <message id=\"requestSpin\">Good luck!</message>\n"
      << "      <message id=\"freeSpin\">${toPlayFreeSpins} free spins left</message>\n"
      << "      <message id=\"noFreeSpins\">Last free spin</message>\n"
      << "      <message id=\"wonSpin\">You won ${wonCredits}</message>\n"
      << "      <message id=\"animatedWonSpin\">Line ${line} pays ${lineWonCredits}</message>\n"
      << "      <message id=\"animatedWonNoLine\">${numberOfScatters} scatters${newLine}pay "
         "${lineWonCredits}</message>\n"
      << "      <message id=\"animatedWonFreeSpin\">${numberOfScatters} scatters pay "
         "${wonCredits}${newLine}${numberOfFreeSpinsWon} free spins at x${multiplier}"
         "</message>\n"
      << "      <message id=\"bonusMultiplier\">Multiplier x${multiplier}</message>\n"
      << (bonus.empty() ? ""
                        : "      <message id=\"animatedWonBonus\">Bonus game!${newLine}"
                          "${lineWonCredits}</message>\n")
      << "      <message id=\"gameSuggestionLines\">Play more lines!</message>\n"
      << "      <message id=\"gameSuggestionBet\">Raise your bet!</message>\n"
      << "    </messages>\n"
      << "    <view3d>\n"
      << "      <camera>\n"
      << "        <perspectiveLens><propertiesPerspective active=\"false\" far=\"3000\" "
         "fieldOfView=\"30\" distance=\"1000\"/></perspectiveLens>\n"
      << "        <orthographicLens><propertiesOrthographic active=\"true\" far=\"3000\" "
         "projectionHeight=\""
      << projectionHeight << "\" distance=\"1000\"/></orthographicLens>\n"
      << "      </camera>\n"
      << "    </view3d>\n"
      << "    <a3D>true</a3D>\n"
      << "    <info hAlign=\"center\" vAlign=\"center\" x=\"0\" y=\"0\">\n"
      << "      <tweens tweenFrom=\"bottom\" tweenTo=\"bottom\" tweenDuration=\"0.5\"/>\n"
      << "      <infoBackground>\n"
      << "        <backgroundQuad alpha=\"0.8\" vertexColors=\"0x000000\" x=\"0\" y=\"0\" "
         "width=\"1024\" height=\"768\"/>\n"
      << "        <backgroundFrame x=\"12\" y=\"12\" alpha=\"1\"/>\n"
      << "      </infoBackground>\n"
      << "      <infoStates x=\"40\" y=\"40\"/>\n"
      << "      <infoButtons fontSize=\"26\" offsetY=\"2\">\n"
      << "        <infoButton id=\"previousButton\" x=\"40\" y=\"700\" text=\"Back\"/>\n"
      << "        <infoButton id=\"nextButton\" x=\"880\" y=\"700\" text=\"Next\" "
         "fontSize=\"30\"/>\n"
      << "        <infoButton id=\"exitButton\" x=\"460\" y=\"700\" text=\"Close\"/>\n"
      << "      </infoButtons>\n"
      << "      <infoState id=\"PAYTABLE\" creditsColor=\"0xFFCC00\">\n"
      << "        <textField text=\"Paytable\" x=\"0\" y=\"0\" width=\"944\" height=\"40\" "
         "hAlign=\"center\" fontSize=\"30\" bold=\"true\"/>\n"
      << "        <infoSymbol id=\"V\" x=\"60\" y=\"80\" multiplier=\"linesMult\">\n"
      << "          <symbolPay label=\"5\" value=\"500\"/>\n"
      << "          <symbolPay label=\"4\" value=\"100\"/>\n"
      << "          <symbolPay label=\"3\" value=\"25\" tfSize=\"16\"/>\n"
      << "        </infoSymbol>\n"
      << "        <infoSymbol id=\"A\" x=\"360\" y=\"80\">\n"
      << "          <symbolPay label=\"5\" value=\"50\"/>\n"
      << "        </infoSymbol>\n"
      << "      </infoState>\n"
      << "      <infoState id=\"SYMBOLS\" creditsColor=\"0x66CCFF\">\n"
      << "        <infoSymbol id=\"B\" x=\"60\" y=\"60\" text=\"Bell\">\n"
      << "          <symbolPay label=\"5\" value=\"250000\"/>\n"
      << "          <symbolPay label=\"4\" value=\"20000\"/>\n"
      << "          <symbolPay label=\"3\" value=\"2000\"/>\n"
      << "          <symbolPay label=\"2\" value=\"200\"/>\n"
      << "          <symbolPay label=\"1\" value=\"20\"/>\n"
      << "        </infoSymbol>\n"
      << "        <infoSymbol id=\"W\" x=\"360\" y=\"60\" text=\"Wild\" "
         "hidePayTable=\"true\">\n"
      << "          <symbolPay label=\"5\" value=\"1000\"/>\n"
      << "        </infoSymbol>\n"
      << "        <infoSymbol id=\"S\" x=\"60\" y=\"340\" scale=\"0.8\" paysX=\"120\" "
         "paysY=\"0\">\n"
      << "          <symbolPay label=\"3\" value=\"1500000\"/>\n"
      << "        </infoSymbol>\n"
      << "      </infoState>\n"
      << "      <infoState id=\"RULES\">\n"
      << "        <textField text=\"Wins pay left to right.\" x=\"0\" y=\"80\" width=\"944\" "
         "height=\"200\"/>\n"
      << "      </infoState>\n"
      << "    </info>\n"
      << "    <tipInfo creditsColor=\"0xFFFFFF\" tipSymbolHeight=\"120\" x=\"10\" y=\"10\" "
         "backgroundScale=\"1\"/>\n"
      << "    <ui>\n"
      << "      <layer name=\"gameAnimation\"/>\n"
      << "      <imageLayer name=\"frame\">\n"
      << "        <image id=\"frameTop\" x=\"0\" y=\"0\"/>\n"
      << "        <image id=\"frameBottom\" x=\"0\" y=\"608\"/>\n"
      << "      </imageLayer>\n"
      << "      <layer name=\"menu\" fontSize=\"22\" offsetY=\"1\" selectorWidth=\"120\">\n"
      << "        <button name=\"spin\" x=\"900\" y=\"700\" hAlign=\"center\"/>\n"
      << "        <button name=\"stop\" x=\"900\" y=\"700\" hAlign=\"center\"/>\n"
      << "        <button name=\"collect\" x=\"900\" y=\"700\" hAlign=\"center\"/>\n"
      << "        <button name=\"continue\" x=\"900\" y=\"700\" hAlign=\"center\"/>\n"
      << "        <button name=\"autoSpin\" x=\"780\" y=\"700\"/>\n"
      << "        <button name=\"quitAutoSpin\" x=\"780\" y=\"700\"/>\n"
      << "        <button name=\"freeSpinsCounter\" x=\"660\" y=\"700\"/>\n"
      << "        <button name=\"bet\" x=\"300\" y=\"700\" minWidth=\"80\" fontSize=\"24\"/>\n"
      << "        <button name=\"winlines\" x=\"150\" y=\"700\" minWidth=\"80\"/>\n"
      << "        <selector name=\"betScrollable\" x=\"300\" y=\"600\"/>\n"
      << "        <selector name=\"linesScrollable\" x=\"150\" y=\"600\"/>\n"
      << "        <text name=\"betLabel\" text=\"BET\" x=\"300\" y=\"664\" hAlign=\"center\" "
         "pivotX=\"center\"/>\n"
      << "        <button name=\"userLevels\" x=\"64\" y=\"14\" minWidth=\"150\"/>\n"
      << "        <button name=\"showMenu\" x=\"40\" y=\"700\"/>\n"
      << "      </layer>\n"
      << "      <layer name=\"hideableMenu\" hideable=\"true\" fontSize=\"20\">\n"
      << "        <button name=\"hideMenu\" x=\"40\" y=\"700\" hidden=\"true\"/>\n"
      << "        <button name=\"info\" x=\"40\" y=\"100\" hidden=\"true\"/>\n"
      << "        <button name=\"bgMusic\" x=\"40\" y=\"160\" hidden=\"true\"/>\n"
      << "        <button name=\"soundFx\" x=\"40\" y=\"220\" hidden=\"true\"/>\n"
      << "        <button name=\"gestures\" x=\"40\" y=\"280\" hidden=\"true\"/>\n"
      << "        <button name=\"followMe\" x=\"40\" y=\"340\" hidden=\"true\"/>\n"
      << "      </layer>\n"
      << "      <layer name=\"gameSuggestionMessage\"/>\n"
      << "      <layer name=\"gameStateMessage\" x=\"0\" y=\"640\" hAlign=\"center\" "
         "width=\"600\" height=\"40\" size=\"24\"/>\n"
      << "      <layer name=\"creditsCounter\" x=\"1000\" y=\"24\" minWidth=\"160\" "
         "marginLeft=\"4\" marginRight=\"4\" scale=\"1\"/>\n"
      << "      <layer name=\"wonCounter\" x=\"1000\" y=\"70\" minWidth=\"160\" fontSize=\"20\"/>\n"
      << "      <layer name=\"winLinesID\"/>\n"
      << "      <layer name=\"bonusMultiplierMessage\"/>\n"
      << "      <layer name=\"winLineCredits\" fontSize=\"20\" fontName=\"bitmapFont\" "
         "showOn=\"2\" offsetX=\"0\" offsetY=\"0\">\n"
      << "        <position row=\"1\" x=\"512\" y=\"200\"/>\n"
      << "        <position row=\"2,3\" x=\"512\" y=\"400\"/>\n"
      << "      </layer>\n"
      << "      <imageLayer name=\"logo\">\n"
      << "        <image id=\"coin\" x=\"498\" y=\"60\" scale=\"1\"/>\n"
      << "      </imageLayer>\n"
      << "    </ui>\n"
      << "    <assets>\n"
      << "      <asset type=\"Image\" name=\"bg\" url=\"replaceWithName/bg.png\" version=\"1\"/>\n"
      << "      <asset type=\"Binary\" name=\"ui\" "
         "url=\"game/slotGame/spriteSheet/replaceWithName/ui.txt\"/>\n"
      << "      <asset type=\"Text\" name=\"uiXML\" url=\"replaceWithName/uiXML.xml\"/>\n"
      << soundAssets()
      << "      <asset type=\"Sound\" subtype=\"Array\" name=\"reelStop\" "
         "url=\"replaceWithName/reelStop{1-3}.wav\" component=\"slotReels\"/>\n"
      << "      <asset type=\"Binary\" name=\"symbols\" "
         "url=\"game/slotGame/spriteSheet/replaceWithName/fruits.txt\"/>\n"
      << "      <asset type=\"Text\" name=\"symbolsJSON\" "
         "url=\"replaceWithName/symbolsJSON.json\"/>\n"
      << "      <asset type=\"AWD\" name=\"reel3dColor\" "
         "url=\"replaceWithName/reel3dColor.glb\"/>\n"
      << "      <asset type=\"AWD\" name=\"reel3dSymbol\" "
         "url=\"replaceWithName/reel3dSymbol.glb\"/>\n"
      << "      <asset type=\"Binary\" name=\"winLine\" "
         "url=\"game/slotGame/spriteSheet/replaceWithName/winLine.txt\"/>\n"
      << "      <asset type=\"Text\" name=\"winLineJSON\" "
         "url=\"replaceWithName/winLineJSON.json\"/>\n"
      << "      <asset type=\"AWD\" name=\"winLine3dSymbol\" "
         "url=\"replaceWithName/winLine3dSymbol.glb\"/>\n"
      << "      <asset type=\"Text\" name=\"korvaConfig\" "
         "url=\"game/slotGame/korva/replaceWithName.KORVA.txt\"/>\n"
      << "      <asset type=\"Text\" name=\"animationConfig\" "
         "url=\"replaceWithName/animationConfig.json\"/>\n"
      << extraAssets << "    </assets>\n"
      << "  </config>\n"
      << "</gameConfig>\n";
    // The document is handed back as text and nothing is written here, so a caller can store it
    // under a name of its own choice.
    return x.str();
}

}  // namespace

std::string sampleGameConfig(const std::string& gameId, const std::string& bonusSection,
                             const std::string& freeSpinSubGame, const std::string& extraSymbols,
                             const std::string& extraAssets, int reels) {
    // configXml is local to this source file; this gives other parts of the tool the same document
    // with their own id, sub-game, symbols and reel count. The limits and the rule about
    // well-formed pieces apply here as well.
    return configXml(gameId, bonusSection, freeSpinSubGame, extraSymbols, extraAssets, reels);
}

void writeSampleGame(const std::filesystem::path& out) {
    // Below this folder the files are sorted by asset type first (Image, Text, Sound, AWD, Binary)
    // and then by path. An asset's URL leaves out the type: replaceWithName/bg.png of type Image
    // is Image/FestolinP/bg.png here.
    const auto root = out / "game";
    const std::string name = kGameName;
    // With all defaults: game id 44, no bonus and five reels. The document lies directly in the
    // game folder, and its name carries the locale.
    writeText(root / (name + ".en-GB.xml"), configXml());

    const auto images = root / "Image" / name;
    background().writePng(images / "bg.png");
    const auto texts = root / "Text" / name;
    // Writes to two places: the sheet below root under Binary, and its frame table into the texts
    // folder.
    writeUi(root, texts);

    const auto sounds = root / "Sound" / name;
    // The same table feeds soundAssets(), so file and asset line arrive together. What triggers a
    // new sound still has to be added by hand in soundConfiguration().
    for (const GameSound& sound : kGameSounds)
        writeBytes(sounds / (std::string(sound.id) + ".wav"), tone(sound.hz, sound.ms));
    // Writes reelStop1 to reelStop3 at 190, 230 and 270 Hz. The count must match the range {1-3}
    // in the URL of the array asset.
    for (int i = 1; i <= 3; ++i)
        writeBytes(sounds / ("reelStop" + std::to_string(i) + ".wav"), tone(150 + 40 * i, 60));

    const auto models = root / "AWD" / name;
    // The file names and the names inside the models repeat the AWD assets reel3dColor and
    // reel3dSymbol of the configuration.
    writeBytes(models / "reel3dColor.glb", meshGlb("reel3dColor", reelDrum()));
    writeBytes(models / "reel3dSymbol.glb", meshGlb("reel3dSymbol", symbolTile()));
    writeSymbolSheet(root);
    // Gets the item count and radius that also size symbolTile, so a change to either constant
    // reaches the win lines as well.
    writeSampleWinLines(root, name, kItemsOnReel, kReelRadius);

    // This file lies under game/slotGame/korva and carries the game's name in its file name, not
    // in a folder as the other texts do, because the URL of the asset korvaConfig is built that
    // way.
    writeText(root / "Text/game/slotGame/korva" / (name + ".KORVA.txt"), soundConfiguration());
    // Listed in the configuration as the Text asset animationConfig.
    writeText(texts / "animationConfig.json",
              "{\n  \"animations\": [\n"
              "    {\"name\": \"coinSpin\", \"frames\": 8, \"fps\": 24, \"loop\": true}\n"
              "  ]\n}\n");
}

}  // namespace assetgen
