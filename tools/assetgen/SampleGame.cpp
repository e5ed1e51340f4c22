// The sample slot game's start-up files: its configuration document, the pictures, sounds,
// 3D models and JSON tables that the configuration lists.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "Assetgen.hpp"
#include "Canvas.hpp"
#include "Wav.hpp"

namespace assetgen {

namespace {

constexpr const char* kGameName = "FestolinP";
constexpr const char* kGameId = "44";
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A fading sine tone.
std::vector<std::uint8_t> tone(double hz, double ms) {
    const int count = static_cast<int>(ms * kRate / 1000);
    std::vector<std::int16_t> samples;
    samples.reserve(count);
    for (int i = 0; i < count; ++i) {
        double fade = 1.0 - static_cast<double>(i) / count;
        double v = std::sin(2 * kPi * hz * i / kRate) * 0.4 * fade;
        samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
    return monoWav(samples, kRate);
}

// A glTF binary with one node and one box mesh (positions, normals, UVs, indices).
std::vector<std::uint8_t> boxGlb(const std::string& name, float w, float h, float d) {
    std::vector<float> positions, normals, uvs;
    std::vector<std::uint16_t> indices;
    struct Face {
        std::array<float, 3> n, u, v;
    };
    const Face faces[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
                          {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    const float half[3] = {w / 2, h / 2, d / 2};
    for (const Face& f : faces) {
        auto base = static_cast<std::uint16_t>(positions.size() / 3);
        for (int corner = 0; corner < 4; ++corner) {
            float su = (corner == 1 || corner == 2) ? 1.f : -1.f;
            float sv = corner >= 2 ? 1.f : -1.f;
            for (int k = 0; k < 3; ++k) {
                positions.push_back((f.n[k] + su * f.u[k] + sv * f.v[k]) * half[k]);
                normals.push_back(f.n[k]);
            }
            uvs.push_back((su + 1) / 2);
            uvs.push_back((1 - sv) / 2);
        }
        for (int i : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(base + i));
    }

    std::vector<std::uint8_t> bin;
    auto put = [&bin](const void* data, std::size_t bytes) {
        std::size_t at = bin.size();
        bin.resize(at + bytes);
        std::memcpy(bin.data() + at, data, bytes);
        while (bin.size() % 4)
            bin.push_back(0);
        return at;
    };
    const std::size_t posAt = put(positions.data(), positions.size() * 4);
    const std::size_t nrmAt = put(normals.data(), normals.size() * 4);
    const std::size_t uvAt = put(uvs.data(), uvs.size() * 4);
    const std::size_t idxAt = put(indices.data(), indices.size() * 2);
    const std::size_t vertices = positions.size() / 3;

    std::ostringstream json;
    json << "{\"asset\":{\"version\":\"2.0\",\"generator\":\"assetgen\"},\"scene\":0,"
         << "\"scenes\":[{\"name\":\"" << name << "\",\"nodes\":[0]}],"
         << "\"nodes\":[{\"name\":\"" << name << "\",\"mesh\":0}],"
         << "\"meshes\":[{\"name\":\"" << name << "\",\"primitives\":[{\"attributes\":"
         << "{\"POSITION\":0,\"NORMAL\":1,\"TEXCOORD_0\":2},\"indices\":3}]}],"
         << "\"accessors\":["
         << "{\"bufferView\":0,\"componentType\":5126,\"count\":" << vertices
         << ",\"type\":\"VEC3\",\"min\":[" << -half[0] << "," << -half[1] << "," << -half[2]
         << "],\"max\":[" << half[0] << "," << half[1] << "," << half[2] << "]},"
         << "{\"bufferView\":1,\"componentType\":5126,\"count\":" << vertices
         << ",\"type\":\"VEC3\"},"
         << "{\"bufferView\":2,\"componentType\":5126,\"count\":" << vertices
         << ",\"type\":\"VEC2\"},"
         << "{\"bufferView\":3,\"componentType\":5123,\"count\":" << indices.size()
         << ",\"type\":\"SCALAR\"}],"
         << "\"bufferViews\":["
         << "{\"buffer\":0,\"byteOffset\":" << posAt << ",\"byteLength\":" << positions.size() * 4
         << "},{\"buffer\":0,\"byteOffset\":" << nrmAt << ",\"byteLength\":" << normals.size() * 4
         << "},{\"buffer\":0,\"byteOffset\":" << uvAt << ",\"byteLength\":" << uvs.size() * 4
         << "},{\"buffer\":0,\"byteOffset\":" << idxAt << ",\"byteLength\":" << indices.size() * 2
         << "}],\"buffers\":[{\"byteLength\":" << bin.size() << "}]}";
    std::string text = json.str();
    while (text.size() % 4)
        text.push_back(' ');

    std::vector<std::uint8_t> out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto total = static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size());
    u32(0x46546C67);  // "glTF"
    u32(2);
    u32(total);
    u32(static_cast<std::uint32_t>(text.size()));
    u32(0x4E4F534A);  // "JSON"
    out.insert(out.end(), text.begin(), text.end());
    u32(static_cast<std::uint32_t>(bin.size()));
    u32(0x004E4942);  // "BIN\0"
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

Canvas background() {
    Canvas c(128, 96);
    c.gradientRect(0, 0, 128, 96, {20, 30, 90, 255}, {120, 20, 80, 255});
    for (int i = 0; i < 5; ++i)
        c.disc(12 + 26 * i, 80 - 10 * (i % 2), 6, {255, 220, 120, 180});
    return c;
}

// The UI sheet and its frame table.
void writeUi(const std::filesystem::path& images, const std::filesystem::path& texts) {
    Canvas sheet(128, 64);
    sheet.gradientRect(1, 1, 60, 28, {90, 200, 90, 255}, {30, 120, 30, 255});
    sheet.gradientRect(63, 1, 60, 28, {200, 90, 90, 255}, {120, 30, 30, 255});
    sheet.disc(16, 46, 14, {250, 210, 60, 255});
    sheet.writePng(images / "ui.png");
    writeText(texts / "uiXML.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<TextureAtlas imagePath=\"ui.png\">\n"
              "  <SubTexture name=\"spin_up\" x=\"1\" y=\"1\" width=\"60\" height=\"28\"/>\n"
              "  <SubTexture name=\"spin_down\" x=\"63\" y=\"1\" width=\"60\" height=\"28\"/>\n"
              "  <SubTexture name=\"coin\" x=\"2\" y=\"32\" width=\"28\" height=\"28\"/>\n"
              "</TextureAtlas>\n");
}

std::string configXml() {
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<gameConfig gameId=\"" << kGameId << "\">\n"
      << "  <config type=\"Game\">\n"
      << "    <game originalWidth=\"1024\" originalHeight=\"768\" minWidth=\"960\" "
         "minHeight=\"640\"/>\n"
      << "    <slotgame gameType=\"betPerLine\" reels=\"5\" rows=\"3\">\n"
      << "      <betPerLine min=\"1\" max=\"10\" step=\"1\"/>\n"
      << "      <winLines numberOfLines=\"5\">\n"
      << "        <line id=\"1\" rows=\"1,1,1,1,1\"/>\n"
      << "        <line id=\"2\" rows=\"0,0,0,0,0\"/>\n"
      << "        <line id=\"3\" rows=\"2,2,2,2,2\"/>\n"
      << "        <line id=\"4\" rows=\"0,1,2,1,0\"/>\n"
      << "        <line id=\"5\" rows=\"2,1,0,1,2\"/>\n"
      << "      </winLines>\n"
      << "      <denom>0.01</denom>\n"
      << "      <denominations>\n"
      << "        <denominationItem value=\"0.01\"/>\n"
      << "        <denominationItem value=\"0.05\"/>\n"
      << "        <denominationItem value=\"0.1\"/>\n"
      << "      </denominations>\n"
      << "    </slotgame>\n"
      << "    <view3d>\n"
      << "      <camera>\n"
      << "        <perspectiveLens><propertiesPerspective active=\"false\" far=\"100\" "
         "fieldOfView=\"45\" distance=\"20\"/></perspectiveLens>\n"
      << "        <orthographicLens><propertiesOrthographic active=\"true\" far=\"100\" "
         "projectionHeight=\"8\" distance=\"20\"/></orthographicLens>\n"
      << "      </camera>\n"
      << "    </view3d>\n"
      << "    <a3D>true</a3D>\n"
      << "    <assets>\n"
      << "      <asset type=\"Image\" name=\"bg\" url=\"replaceWithName/bg.png\" version=\"1\"/>\n"
      << "      <asset type=\"Image\" name=\"ui\" url=\"replaceWithName/ui.png\" version=\"1\"/>\n"
      << "      <asset type=\"Text\" name=\"uiXML\" url=\"replaceWithName/uiXML.xml\"/>\n"
      << "      <asset type=\"Sound\" name=\"spin\" url=\"replaceWithName/spin.wav\"/>\n"
      << "      <asset type=\"Sound\" subtype=\"Array\" name=\"reelStop\" "
         "url=\"replaceWithName/reelStop{1-3}.wav\"/>\n"
      << "      <asset type=\"AWD\" name=\"reel3dColor\" "
         "url=\"replaceWithName/reel3dColor.glb\"/>\n"
      << "      <asset type=\"AWD\" name=\"reel3dSymbol\" "
         "url=\"replaceWithName/reel3dSymbol.glb\"/>\n"
      << "      <asset type=\"AWD\" name=\"winLine3dSymbol\" "
         "url=\"replaceWithName/winLine3dSymbol.glb\"/>\n"
      << "      <asset type=\"Text\" name=\"korvaConfig\" "
         "url=\"replaceWithName/korvaConfig.json\"/>\n"
      << "      <asset type=\"Text\" name=\"animationConfig\" "
         "url=\"replaceWithName/animationConfig.json\"/>\n"
      << "    </assets>\n"
      << "  </config>\n"
      << "  <config type=\"GameHistory\">\n"
      << "    <assets>\n"
      << "      <asset type=\"Image\" name=\"bg\" url=\"replaceWithName/bg.png\" version=\"1\"/>\n"
      << "    </assets>\n"
      << "  </config>\n"
      << "</gameConfig>\n";
    return x.str();
}

}  // namespace

void writeSampleGame(const std::filesystem::path& out) {
    const auto root = out / "game";
    const std::string name = kGameName;
    writeText(root / (name + ".en-GB.xml"), configXml());

    const auto images = root / "Image" / name;
    background().writePng(images / "bg.png");
    const auto texts = root / "Text" / name;
    writeUi(images, texts);

    const auto sounds = root / "Sound" / name;
    writeBytes(sounds / "spin.wav", tone(660, 120));
    for (int i = 1; i <= 3; ++i)
        writeBytes(sounds / ("reelStop" + std::to_string(i) + ".wav"), tone(150 + 40 * i, 60));

    const auto models = root / "AWD" / name;
    writeBytes(models / "reel3dColor.glb", boxGlb("reel3dColor", 1.f, 3.f, 1.f));
    writeBytes(models / "reel3dSymbol.glb", boxGlb("reel3dSymbol", 1.f, 1.f, 0.1f));
    writeBytes(models / "winLine3dSymbol.glb", boxGlb("winLine3dSymbol", 5.f, 0.2f, 0.1f));

    writeText(texts / "korvaConfig.json",
              "{\n  \"sounds\": [\n"
              "    {\"name\": \"spin\", \"volume\": 0.8, \"loop\": false},\n"
              "    {\"name\": \"reelStop\", \"volume\": 1.0, \"loop\": false, \"count\": 3}\n"
              "  ]\n}\n");
    writeText(texts / "animationConfig.json",
              "{\n  \"animations\": [\n"
              "    {\"name\": \"coinSpin\", \"frames\": 8, \"fps\": 24, \"loop\": true}\n"
              "  ]\n}\n");
}

}  // namespace assetgen
