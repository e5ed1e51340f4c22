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
#include "PanelPictures.hpp"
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
    Canvas sheet(640, 64 + kPanelPicturesHeight);
    sheet.gradientRect(1, 1, 60, 28, {90, 200, 90, 255}, {30, 120, 30, 255});
    sheet.gradientRect(63, 1, 60, 28, {200, 90, 90, 255}, {120, 30, 30, 255});
    sheet.disc(16, 46, 14, {250, 210, 60, 255});
    const std::string panel = drawPanelPictures(sheet, 64);
    sheet.writePng(images / "ui.png");
    writeText(texts / "uiXML.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<TextureAtlas imagePath=\"ui.png\">\n"
              "  <SubTexture name=\"spin_up\" x=\"1\" y=\"1\" width=\"60\" height=\"28\"/>\n"
              "  <SubTexture name=\"spin_down\" x=\"63\" y=\"1\" width=\"60\" height=\"28\"/>\n"
              "  <SubTexture name=\"coin\" x=\"2\" y=\"32\" width=\"28\" height=\"28\"/>\n" +
                  panel + "</TextureAtlas>\n");
}

std::string configXml() {
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<gameConfig gameId=\"" << kGameId << "\">\n"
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
      << "    <freeSpinSettings subGame=\"freeSpin\"/>\n"
      << "    <bonusSettings subGame=\"bonusGame\"/>\n"
      << "    <mobileVersion isMobile=\"true\"/>\n"
      << "    <winnings>\n"
      << "      <win range=\"0-100\" rhythm=\"small\" duration=\"1\"/>\n"
      << "      <win range=\"101-500\" rhythm=\"nice\" duration=\"2\"/>\n"
      << "      <win range=\"501-2000\" rhythm=\"big\" duration=\"3\"/>\n"
      << "      <win range=\"2001-1000000\" rhythm=\"huge\" duration=\"4\"/>\n"
      << "      <win range=\"0-0\" rhythm=\"freespin\" duration=\"2\"/>\n"
      << "      <totalWin range=\"0-500\" rhythm=\"small\" duration=\"1\"/>\n"
      << "      <totalWin range=\"501-1000000\" rhythm=\"big\" duration=\"3\"/>\n"
      << "    </winnings>\n"
      << "    <winLines numberOfLines=\"5\" selectable=\"true\" showIDs=\"false\" "
         "showLines=\"true\">\n"
      << "      <line l=\"1\" p=\"22222\"/>\n"
      << "      <line l=\"2\" p=\"11111\"/>\n"
      << "      <line l=\"3\" p=\"33333\"/>\n"
      << "      <line l=\"4\" p=\"12321\"/>\n"
      << "      <line l=\"5\" p=\"32123\"/>\n"
      << "    </winLines>\n"
      << "    <reels rows=\"3\" numReels=\"5\" numItemsOnReel=\"30\" numItemsDisplayed=\"5\" "
         "width=\"160\" height=\"140\" scale=\"0.9\" reelsXPosition=\"0\" reelsYPosition=\"20\" "
         "reelSpacing=\"12\"/>\n"
      << "    <symbols>\n"
      << "      <symbol id=\"S01\" name=\"cherry\" totalFrames=\"1\"/>\n"
      << "      <symbol id=\"S02\" name=\"lemon\" totalFrames=\"1\"/>\n"
      << "      <symbol id=\"S03\" name=\"bell\" animated=\"true\" totalFrames=\"8\">\n"
      << "        <animate id=\"standard\" frames=\"1-8\" order=\"all\"/>\n"
      << "      </symbol>\n"
      << "      <symbol id=\"S04\" name=\"seven\" animated=\"true\" totalFrames=\"8\" "
         "rhythm=\"sevenLand\" duration=\"0.5\"/>\n"
      << "      <symbol id=\"S05\" name=\"wild\" animated=\"true\" totalFrames=\"8\" "
         "expanded=\"true\">\n"
      << "        <expand delayOnReel=\"0.1\" delayBetweenReels=\"0.3\" nitialDelay=\"0.5\"/>\n"
      << "        <animate id=\"reel\">\n"
      << "          <aniReel reel=\"1\" frames=\"1-4\" freeSpins=\"false\"/>\n"
      << "          <aniReel reel=\"1\" frames=\"5-8\" freeSpins=\"true\"/>\n"
      << "        </animate>\n"
      << "      </symbol>\n"
      << "      <symbol id=\"S06\" name=\"scatter\" animated=\"true\" totalFrames=\"8\"/>\n"
      << "    </symbols>\n"
      << "    <backgrounds>\n"
      << "      <background id=\"reelBg\" name=\"normal\"/>\n"
      << "      <background id=\"reelBgFree\" name=\"freeSpin\"/>\n"
      << "    </backgrounds>\n"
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
      << "      <message id=\"gameSuggestionLines\">Play more lines!</message>\n"
      << "      <message id=\"gameSuggestionBet\">Raise your bet!</message>\n"
      << "    </messages>\n"
      << "    <view3d>\n"
      << "      <camera>\n"
      << "        <perspectiveLens><propertiesPerspective active=\"false\" far=\"100\" "
         "fieldOfView=\"45\" distance=\"20\"/></perspectiveLens>\n"
      << "        <orthographicLens><propertiesOrthographic active=\"true\" far=\"100\" "
         "projectionHeight=\"8\" distance=\"20\"/></orthographicLens>\n"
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
      << "        <infoSymbol id=\"S04\" x=\"60\" y=\"80\" multiplier=\"linesMult\">\n"
      << "          <symbolPay label=\"5\" value=\"500\"/>\n"
      << "          <symbolPay label=\"4\" value=\"100\"/>\n"
      << "          <symbolPay label=\"3\" value=\"25\" tfSize=\"16\"/>\n"
      << "        </infoSymbol>\n"
      << "        <infoSymbol id=\"S01\" x=\"360\" y=\"80\">\n"
      << "          <symbolPay label=\"5\" value=\"50\"/>\n"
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
      << "      <layer name=\"menu\" fontSize=\"22\" offsetY=\"1\" selectorWidth=\"120\">\n"
      << "        <button name=\"spin\" x=\"900\" y=\"700\" hAlign=\"center\"/>\n"
      << "        <button name=\"autoSpin\" x=\"780\" y=\"700\"/>\n"
      << "        <button name=\"bet\" x=\"300\" y=\"700\" minWidth=\"80\" fontSize=\"24\"/>\n"
      << "        <button name=\"winlines\" x=\"150\" y=\"700\" minWidth=\"80\"/>\n"
      << "        <selector name=\"betScrollable\" x=\"300\" y=\"600\"/>\n"
      << "        <text name=\"betLabel\" text=\"BET\" x=\"300\" y=\"680\" hAlign=\"center\" "
         "pivotX=\"center\"/>\n"
      << "      </layer>\n"
      << "      <layer name=\"hideableMenu\" hideable=\"true\" fontSize=\"20\">\n"
      << "        <button name=\"info\" x=\"40\" y=\"100\" hidden=\"true\"/>\n"
      << "        <button name=\"bgMusic\" x=\"40\" y=\"160\" hidden=\"true\"/>\n"
      << "      </layer>\n"
      << "      <layer name=\"gameSuggestionMessage\"/>\n"
      << "      <layer name=\"gameStateMessage\" x=\"0\" y=\"640\" hAlign=\"center\" "
         "width=\"600\" height=\"40\" size=\"24\"/>\n"
      << "      <layer name=\"creditsCounter\" x=\"20\" y=\"20\" minWidth=\"160\" "
         "marginLeft=\"4\" marginRight=\"4\" scale=\"1\"/>\n"
      << "      <layer name=\"wonCounter\" x=\"20\" y=\"60\" minWidth=\"160\" fontSize=\"20\"/>\n"
      << "      <layer name=\"winLinesID\"/>\n"
      << "      <layer name=\"winLineCredits\" fontSize=\"20\" fontName=\"bitmapFont\" "
         "showOn=\"2\" offsetX=\"0\" offsetY=\"0\">\n"
      << "        <position row=\"1\" x=\"512\" y=\"200\"/>\n"
      << "        <position row=\"2,3\" x=\"512\" y=\"400\"/>\n"
      << "      </layer>\n"
      << "      <imageLayer name=\"logo\">\n"
      << "        <image id=\"coin\" x=\"960\" y=\"20\" scale=\"1\"/>\n"
      << "      </imageLayer>\n"
      << "    </ui>\n"
      << "    <assets>\n"
      << "      <asset type=\"Image\" name=\"bg\" url=\"replaceWithName/bg.png\" version=\"1\"/>\n"
      << "      <asset type=\"Image\" name=\"ui\" url=\"replaceWithName/ui.png\" version=\"1\"/>\n"
      << "      <asset type=\"Text\" name=\"uiXML\" url=\"replaceWithName/uiXML.xml\"/>\n"
      << "      <asset type=\"Sound\" name=\"spin\" url=\"replaceWithName/spin.wav\" "
         "component=\"game\"/>\n"
      << "      <asset type=\"Sound\" subtype=\"Array\" name=\"reelStop\" "
         "url=\"replaceWithName/reelStop{1-3}.wav\" component=\"slotReels\"/>\n"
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
