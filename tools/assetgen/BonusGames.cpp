// The pick games' sample files: the sample reels under each pick game's title with its bonus,
// and each pick game's own atlases, font, sounds and settings in its embedded folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Assetgen.hpp"
#include "Canvas.hpp"
#include "Wav.hpp"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// writeHostGame copies the folders and the sound configuration found under this name, so the
// sample game must already be written to the same output root.
constexpr const char* kSampleName = "FestolinP";
// Used both to count the samples of a tone and as the rate handed to monoWav; if the two differed,
// pitch and length would be off.
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// The name goes into the XML table unescaped, so it must not hold quotes, ampersands or angle
// brackets.
struct Picture {
    std::string name;
    Canvas canvas;
};

// Packs the pictures on shelves into one sheet and writes it with its XML frame table.
void writeAtlas(const fs::path& folder, const std::vector<Picture>& pictures,
                const std::string& image = "AtlasSprite.png",
                const std::string& table = "AtlasSpriteXML.xml") {
    // The width is fixed and the height grows with the content, so a long list of pictures does
    // not fail here; a single picture must not be wider than 1024.
    const int width = 1024;
    struct Place {
        int x, y;
    };
    // places[i] belongs to pictures[i]. Positions are worked out in a pass of their own because
    // the sheet can be created only once its final height is known.
    std::vector<Place> places;
    int x = 0, y = 0, shelf = 0;
    for (const Picture& p : pictures) {
        // In the Arenox atlas the first three pictures stand at x = 0, 258 and 560. The 200-wide
        // gate would then end at 862 + 200 = 1062, so it moves to a new shelf at y = 320 + 2 =
        // 322, below the tallest picture so far.
        if (x + p.canvas.width() > width) {
            x = 0;
            y += shelf + 2;
            shelf = 0;
        }
        places.push_back({x, y});
        x += p.canvas.width() + 2;
        shelf = std::max(shelf, p.canvas.height());
    }
    Canvas sheet(width, y + shelf);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas "
        "imagePath=\"" +
        image + "\">\n";
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        sheet.blit(pictures[i].canvas, places[i].x, places[i].y);
        xml += "  <SubTexture name=\"" + pictures[i].name + "\" x=\"" +
               std::to_string(places[i].x) + "\" y=\"" + std::to_string(places[i].y) +
               "\" width=\"" + std::to_string(pictures[i].canvas.width()) + "\" height=\"" +
               std::to_string(pictures[i].canvas.height()) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    sheet.writePng(folder / image);
    writeText(folder / table, xml);
}

// The game's font: its page goes into the atlas as "font_mobile.png".
Picture writeGameFont(const fs::path& folder, const fs::path& fontDir, const std::string& face) {
    // writeFont names its two files after the face, but the game folder needs the table as
    // FontXml.xml and the page inside the atlas. Both are therefore made in a scratch folder,
    // which may go only after the page is read and the table copied.
    const fs::path scratch = folder / ".font";
    writeFont(scratch, fontDir / "OpenSans-Bold.ttf", face, 32);
    Canvas page = Canvas::readPng(scratch / (face + ".png"));
    fs::copy_file(scratch / (face + ".xml"), folder / "FontXml.xml",
                  fs::copy_options::overwrite_existing);
    fs::remove_all(scratch);
    // The caller has to append this picture before it calls writeAtlas, or the atlas has no font
    // page.
    return {"font_mobile.png", page};
}

// Builds a sine wave whose volume falls in a straight line towards zero, so it ends without a
// click. The peak is 0.4 * 32767, about 13107, which fits a 16-bit sample with room to spare.
std::vector<std::uint8_t> tone(double hz, double ms) {
    // The fraction is dropped: 200 ms gives 4410 samples, and 111 ms gives 2447 out of 2447.55.
    const int count = static_cast<int>(ms * kRate / 1000);
    std::vector<std::int16_t> samples;
    for (int i = 0; i < count; ++i) {
        const double fade = 1.0 - double(i) / count;
        samples.push_back(static_cast<std::int16_t>(
            std::lround(std::sin(2 * kPi * hz * i / kRate) * 0.4 * fade * 32767)));
    }
    return monoWav(samples, kRate);
}

// Paints the whole box in the border colour and then covers all but a rim of the given thickness
// with a gradient that ends at half the fill's brightness, such as {90, 50, 20} down to {45, 25,
// 10}. The alpha stays that of the fill. The thickness must be less than half of the smaller side,
// or no inside is left.
Canvas panel(int w, int h, Rgba fill, Rgba border, int thickness) {
    Canvas c(w, h);
    c.fillRect(0, 0, w, h, border);
    c.gradientRect(
        thickness, thickness, w - 2 * thickness, h - 2 * thickness, fill,
        {std::uint8_t(fill.r / 2), std::uint8_t(fill.g / 2), std::uint8_t(fill.b / 2), fill.a});
    return c;
}

// ---- the weapons and shields ----

Canvas weaponPicture(Rgba head, int shape) {
    Canvas c(96, 200);
    // Drawn first, so the head painted next covers its upper end. The handle spans x = 44 to 52,
    // and the sword blade and the mace are centred on the same x = 48.
    c.fillRect(44, 60, 8, 136, {120, 80, 40, 255});  // the handle
    if (shape == 0) {                                // axe: a broad blade to one side
        c.fillRect(52, 20, 36, 56, head);
        c.disc(70, 48, 26, head);
    } else if (shape == 1) {  // sword: a long blade and a guard
        c.fillRect(40, 4, 16, 130, head);
        c.fillRect(20, 130, 56, 10, {200, 170, 60, 255});
    } else {  // mace: a round spiked head
        c.disc(48, 40, 34, head);
        for (int i = 0; i < 8; ++i)
            c.disc(48 + 38 * std::cos(i * kPi / 4), 40 + 38 * std::sin(i * kPi / 4), 6, head);
    }
    return c;
}

// A shield seen turning: frame 0 its painted front, the last frame its bare back on which the
// outcome is written.
Canvas shieldFrame(int frame, int frames) {
    Canvas c(96, 120);
    // Runs from 0 on the first frame to 1 on the last, so at least two frames are needed to avoid
    // dividing by zero.
    const double turn = double(frame) / (frames - 1);
    // The cosine narrows the shield to its edge at half a turn and widens it again, never below 4
    // pixels to either side. With eight frames, frame 0 has a half width of 44, frames 3 and 4
    // about 9.8, and frame 7 is back at 44 but shows the back.
    const double half = std::max(4.0, 44 * std::fabs(std::cos(turn * kPi)));
    const bool back = turn > 0.5;
    const Rgba rim = {210, 170, 60, 255};
    const Rgba face = back ? Rgba{70, 50, 110, 255} : Rgba{170, 30, 30, 255};
    for (int y = 4; y < 116; ++y) {
        const double t = (y - 4) / 112.0;
        // Rows down to y = 71 keep the full width; below that the square root rounds the sides in
        // towards a point at the bottom.
        const double w = half * (t < 0.6 ? 1.0 : std::sqrt(std::max(0.0, 1 - (t - 0.6) / 0.4)));
        c.fillRect(int(48 - w), y, std::max(1, int(2 * w)), 1, rim);
        // The face is inset 4 pixels from the rim on both sides. Rows too narrow to hold it stay
        // plain rim, which closes the tip.
        if (w > 5)
            c.fillRect(int(48 - w + 4), y, std::max(1, int(2 * w - 8)), 1, face);
    }
    // The boss shows only on the front and only while the shield is wide enough for it: of eight
    // frames, on frames 0 to 2.
    if (!back && half > 20)
        c.disc(48, 50, half / 3, rim);
    return c;
}

// Collects the pictures in memory, adds the font page, and writes them as one atlas; the settings
// and sounds follow as separate files in the same folder. A new picture has to be pushed before
// the writeAtlas call to end up on the sheet.
void writeArenox(const fs::path& out, const fs::path& fontDir) {
    const fs::path folder = out / "embedded" / "gbonusMobile";
    std::vector<Picture> pictures;
    {
        Canvas bg(256, 160);
        bg.gradientRect(0, 0, 256, 160, {60, 40, 30, 255}, {20, 14, 10, 255});
        pictures.push_back({"BonusBackground.png", bg});
    }
    pictures.push_back(
        {"MessagePanel.png", panel(300, 200, {90, 50, 20, 255}, {220, 180, 70, 255}, 8)});
    {
        Canvas far(300, 320);
        far.gradientRect(0, 0, 300, 200, {250, 170, 80, 255}, {180, 90, 40, 255});
        far.fillRect(0, 200, 300, 120, {140, 110, 70, 255});
        pictures.push_back({"Arenox_Bonus03.png", far});
    }
    {
        Canvas gate(200, 320);
        gate.fillRect(0, 0, 200, 320, {90, 60, 30, 255});
        for (int i = 0; i < 6; ++i)
            gate.fillRect(12 + i * 32, 0, 10, 320, {50, 35, 20, 255});
        gate.fillRect(0, 60, 200, 12, {60, 60, 70, 255});
        gate.fillRect(0, 240, 200, 12, {60, 60, 70, 255});
        pictures.push_back({"DoorOnly.png", gate});
    }
    {
        // The arena wall, open where the gate stands.
        Canvas frame(512, 288);
        frame.gradientRect(0, 0, 512, 288, {120, 110, 100, 255}, {70, 64, 58, 255});
        for (int y = 0; y < 288; y += 24)
            frame.fillRect(0, y, 512, 2, {50, 45, 40, 255});
        frame.fillRect(176, 40, 160, 248, {0, 0, 0, 0});
        pictures.push_back({"Arenox_Bonus02.png", frame});
    }
    {
        Canvas holder(480, 60);
        holder.gradientRect(0, 0, 480, 60, {150, 100, 50, 255}, {90, 60, 30, 255});
        pictures.push_back({"WeaponHolder.png", holder});
    }
    pictures.push_back({"Axe.png", weaponPicture({190, 190, 200, 255}, 0)});
    pictures.push_back({"Sword.png", weaponPicture({220, 230, 240, 255}, 1)});
    pictures.push_back({"Mace.png", weaponPicture({110, 110, 120, 255}, 2)});
    // shieldFrame needs the same total that bounds the loop, otherwise the turn would stop short
    // of the bare back or run past it.
    const int frames = 8;
    for (int i = 0; i < frames; ++i) {
        char name[40];
        // Numbered from 0 with four digits, so sorting the names as text also puts the frames in
        // order.
        std::snprintf(name, sizeof name, "RotatingScutum_%04d", i);
        pictures.push_back({name, shieldFrame(i, frames)});
    }
    pictures.push_back(writeGameFont(folder, fontDir, "ArenoxFont"));
    writeAtlas(folder, pictures);

    // The numbers are written as JSON strings. Values such as ".5" depend on that, since a bare
    // JSON number may not begin with a dot.
    writeText(folder / "ConfigJSON.json", R"({"config": {
  "levels": {"id": "2", "columns": "8"},
  "messageSettings": [
    {"name": "bonusMsg0", "message": "Welcome to Arenox Bonus Game"},
    {"name": "bonusMsg1level1", "message": "CHOOSE YOUR WEAPON"},
    {"name": "bonusMsg1level2Score", "message": "SCORE"},
    {"name": "bonusMsg1level2TotalScore", "message": "TOTAL SCORE"},
    {"name": "bonusMsg1level2End", "message": "Congratulations you have won "},
    {"name": "bonusMsg1level2EndPoints", "message": " credits."}
  ],
  "animations": [
    {"name": "startScreen", "time": ".5", "delay": "2.5"},
    {"name": "weaponBackground", "time": "1", "delay": "1.5"},
    {"name": "gate", "time": "1.5", "delay": "2.2"},
    {"name": "background", "time": "1.5", "delay": "3"},
    {"name": "endScreen", "time": ".5", "delay": "2"}
  ]
}}
)");
    // A row is one file: its name without the extension, then pitch and length. The two background
    // tones differ only slightly in pitch, 220 and 247 Hz, and run longer than the effects.
    const struct {
        const char* name;
        double hz, ms;
    } sounds[] = {{"BackgroundLevel1Sound", 220, 800},
                  {"BackgroundLevel2Sound", 247, 800},
                  {"Advance", 880, 200},
                  {"DoorOpenSound", 110, 400},
                  {"ShieldRotateSound", 660, 150},
                  {"ShieldCollectSound", 330, 300},
                  {"ShieldBonusSound", 990, 200}};
    for (const auto& s : sounds)
        writeBytes(folder / (std::string(s.name) + ".wav"), tone(s.hz, s.ms));
}

// ---- the crypt ----

// A stone: closed (frame 0) to open (the last frame, a bright hollow on which the content is
// written).
Canvas stoneFrame(double open) {
    Canvas c(180, 200);
    const Rgba rim = {110, 100, 90, 255};
    c.disc(90, 100, 86, rim);
    // open must lie between 0 and 1. The hollow then brightens from {30, 50, 60} when closed to
    // {90, 110, 180} when open; much larger values would no longer fit a byte.
    const std::uint8_t g = std::uint8_t(60 + 120 * open);
    c.disc(90, 100, 74, {std::uint8_t(g / 2), std::uint8_t(g / 2 + 20), g, 255});
    // Of the four opening frames, with open at 0, 1/3, 2/3 and 1, the first two still show the
    // seam.
    if (open < 0.5)
        c.fillRect(40, 96, 100, 8, {60, 55, 50, 255});  // the seam of a closed stone
    return c;
}

// Takes the same steps as writeArenox up to the atlas, but writes no settings file. The fire stays
// outside the atlas, as a picture of its own next to its emitter description.
void writeNilomar(const fs::path& out, const fs::path& fontDir) {
    const fs::path folder = out / "embedded" / "mCryptMobile2";
    std::vector<Picture> pictures;
    {
        Canvas crypt(320, 180);
        crypt.gradientRect(0, 0, 320, 180, {40, 30, 60, 255}, {15, 10, 25, 255});
        for (int x = 0; x < 320; x += 40)
            crypt.fillRect(x, 0, 4, 180, {30, 22, 45, 255});
        pictures.push_back({"crypt.png", crypt});
    }
    pictures.push_back(
        {"msg_panel.png", panel(400, 220, {30, 60, 50, 255}, {120, 200, 160, 255}, 8)});
    {
        Canvas collect(180, 200);
        collect.disc(90, 100, 86, {110, 100, 90, 255});
        collect.disc(90, 100, 74, {90, 20, 20, 255});
        pictures.push_back({"collect.png", collect});
    }
    // The opening, in name order; its last frame is also the picture of an opened stone.
    for (int i = 1; i <= 4; ++i)
        pictures.push_back({"cstone_glow" + std::to_string(i) + ".png", stoneFrame((i - 1) / 3.0)});
    // A closed stone under a glow that spreads as it fades: the radius goes 40, 50, 60, 70 while
    // alpha goes 130, 100, 70, 40. From a sixth frame on, 160 - 30 * i would be negative and wrap
    // to a nearly opaque value.
    for (int i = 1; i <= 4; ++i) {
        Canvas glow = stoneFrame(0);
        glow.disc(90, 100, 30.0 + 10 * i, {255, 220, 120, std::uint8_t(160 - 30 * i)});
        pictures.push_back({"urn_glow" + std::to_string(i) + ".png", glow});
    }
    pictures.push_back(writeGameFont(folder, fontDir, "CryptFont"));
    writeAtlas(folder, pictures);

    // The fire: an orange glow particle rising.
    Canvas flame(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The half pixel measures from pixel centres, which keeps the spot symmetric in an
            // even-sized picture. dx and dy run from just above -1 to just below 1.
            const double dx = (x + 0.5 - 16) / 16, dy = (y + 0.5 - 16) / 16;
            // Falls from nearly 1 in the middle to 0 at the circle's edge and is held at 0 in the
            // corners. Squared for the alpha, it makes a soft edge; the colour itself is the same
            // in all pixels.
            const double a = std::max(0.0, 1.0 - (dx * dx + dy * dy));
            flame.set(x, y, {255, 160, 40, static_cast<std::uint8_t>(std::lround(a * a * 255))});
        }
    flame.writePng(folder / "fire.png");
    // The texture entry names the picture written just above, so the two file names have to change
    // together.
    writeText(folder / "fire.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<particleEmitterConfig>
  <texture name="fire.png"/>
  <emitterType value="0"/>
  <sourcePosition x="0" y="0"/>
  <sourcePositionVariance x="30" y="6"/>
  <maxParticles value="80"/>
  <duration value="-1"/>
  <particleLifeSpan value="0.9"/>
  <particleLifespanVariance value="0.3"/>
  <angle value="270"/>
  <angleVariance value="15"/>
  <speed value="160"/>
  <speedVariance value="40"/>
  <gravity x="0" y="-40"/>
  <radialAcceleration value="0"/>
  <radialAccelVariance value="0"/>
  <tangentialAcceleration value="0"/>
  <tangentialAccelVariance value="0"/>
  <startParticleSize value="90"/>
  <startParticleSizeVariance value="20"/>
  <finishParticleSize value="20"/>
  <FinishParticleSizeVariance value="5"/>
  <rotationStart value="0"/>
  <rotationStartVariance value="0"/>
  <rotationEnd value="0"/>
  <rotationEndVariance value="0"/>
  <startColor red="1" green="0.7" blue="0.2" alpha="0.9"/>
  <startColorVariance red="0" green="0.1" blue="0" alpha="0"/>
  <finishColor red="1" green="0.2" blue="0" alpha="0"/>
  <finishColorVariance red="0" green="0" blue="0" alpha="0"/>
  <blendFuncSource value="770"/>
  <blendFuncDestination value="1"/>
  <maxRadius value="100"/>
  <maxRadiusVariance value="0"/>
  <minRadius value="0"/>
  <rotatePerSecond value="0"/>
  <rotatePerSecondVariance value="0"/>
</particleEmitterConfig>
)");
    // The pitch and length of the tones; the name becomes the file name, so renaming a row renames
    // the sound the game finds in this folder.
    const struct {
        const char* name;
        double hz, ms;
    } sounds[] = {
        {"Intro", 196, 900}, {"BonusHit", 1046, 200}, {"Stone", 523, 150}, {"Collect", 262, 300}};
    for (const auto& s : sounds)
        writeBytes(folder / (std::string(s.name) + ".wav"), tone(s.hz, s.ms));
}

// ---- the lucky shells ----

// A scallop seen opening: frame 0 closed, the last wide open on its pearl, under which the
// outcome is written. Each half is a fan of ribs from the hinge at the bottom.
Canvas shellFrame(int frame, int frames) {
    Canvas c(100, 110);
    // From 0 on the first frame to 1 on the last; fewer than two frames would divide by zero. Six
    // frames give steps of 0.2.
    const double open = double(frame) / (frames - 1);
    const Rgba light = {250, 190, 140, 255}, dark = {220, 120, 90, 255};
    // Fills half an ellipse on one side of the hinge point (hx, hy): above it when up is true,
    // otherwise below. Dividing the height by squash turns the plain circle test into one for an
    // ellipse radius * squash high, so the lower half reaches 44 * 0.35 = 15.4 pixels down.
    auto fan = [&](double hx, double hy, double radius, double squash, bool up) {
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                const double dx = x + 0.5 - hx, dy = (y + 0.5 - hy) / squash;
                if ((up && dy > 0) || (!up && dy < 0) || dx * dx + dy * dy > radius * radius)
                    continue;
                // Seven ribs, light and dark in turn.
                const double a = std::atan2(std::fabs(dy), dx) / kPi;
                // The angle from the hinge is scaled so that a half turn is 1, and int(a * 7)
                // numbers the ribs 0 to 6. Even ones are light, so both outer ribs are light.
                // Using the absolute height lets the same sum serve both halves.
                c.set(x, y, int(a * 7) % 2 ? dark : light);
            }
    };
    // The lower half, flat, stays; the upper half rises as it opens.
    fan(50, 92, 44, 0.35, false);
    // Drawn between the two halves, so it lies over the lower one and the upper one can still
    // cover it. With six frames it first appears on frame 2, as frame 1 is exactly at 0.2; by the
    // last frame its radius has grown to 14.
    if (open > 0.2)
        c.disc(50, 88 - 10 * open, 6 + 8 * open, {250, 250, 255, 255});  // the pearl
    // Closed, this half covers y = 48 to 92. Wide open, its hinge has moved up to y = 42 and it is
    // squashed to 22 pixels, which leaves the pearl in view.
    fan(50, 92 - 50 * open, 44, 1.0 - 0.5 * open, true);
    return c;
}

// Follows the same path as the other pick games: pictures, font page, one atlas, then the sounds.
// It writes neither settings nor particles.
void writeStatuan(const fs::path& out, const fs::path& fontDir) {
    const fs::path folder = out / "embedded" / "statuanBonusMobile";
    std::vector<Picture> pictures;
    {
        // A deep blue sea over sand.
        Canvas sea(320, 180);
        sea.gradientRect(0, 0, 320, 150, {20, 90, 160, 255}, {10, 30, 80, 255});
        sea.gradientRect(0, 150, 320, 30, {200, 170, 110, 255}, {150, 120, 70, 255});
        pictures.push_back({"background.png", sea});
    }
    pictures.push_back(
        {"msg_panel.png", panel(400, 220, {20, 110, 120, 255}, {240, 200, 150, 255}, 8)});
    const int frames = 6;
    for (int i = 0; i < frames; ++i) {
        char name[40];
        // The names count from 1 while shellFrame counts from 0, so "kx0001.png" is the closed
        // shell and "kx0006.png" the open one.
        std::snprintf(name, sizeof name, "kx%04d.png", i + 1);
        pictures.push_back({name, shellFrame(i, frames)});
    }
    pictures.push_back(writeGameFont(folder, fontDir, "ShellFont"));
    writeAtlas(folder, pictures);
    const struct {
        const char* name;
        double hz, ms;
    } sounds[] = {{"Intro", 294, 900},
                  {"LevelHit", 784, 200},
                  {"BonusHit", 1175, 200},
                  {"Collect", 330, 300}};
    for (const auto& s : sounds)
        writeBytes(folder / (std::string(s.name) + ".wav"), tone(s.hz, s.ms));
}

// ---- the wizard's castle ----

// Clears a box to full transparency: the openings through which the room behind shows.
void cut(Canvas& c, int x, int y, int w, int h) {
    // Covers columns x to x + w - 1 and rows y to y + h - 1; a width or height of zero leaves the
    // picture unchanged.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            c.set(i, j, {0, 0, 0, 0});
}

// A room picture at a quarter of the 1280 x 1024 it is stretched to: a wall with stones.
Canvas roomWall(Rgba top, Rgba bottom, Rgba mortar) {
    Canvas c(320, 256);
    c.gradientRect(0, 0, 320, 256, top, bottom);
    for (int y = 0; y < 256; y += 16) {
        c.fillRect(0, y, 320, 1, mortar);
        // The upright joints are 24 pixels apart and start at 12 in even courses and at 0 in odd
        // ones, so the stones are offset by half their length from course to course.
        for (int x = (y / 16) % 2 ? 0 : 12; x < 320; x += 24)
            c.fillRect(x, y, 1, 16, mortar);
    }
    return c;
}

// Two discs of a quarter of the width form the lobes, and rows that shrink evenly form the point.
// For 40 x 36 the radius is 10: row 10 is the full 40 wide and row 35 just one pixel. The height
// must be greater than a quarter of the width, or the slope divides by zero or turns round.
Canvas heartPicture(int w, int h, Rgba colour) {
    Canvas c(w, h);
    const double r = w / 4.0;
    c.disc(r, r, r, colour);
    c.disc(3 * r, r, r, colour);
    for (int y = int(r); y < h; ++y) {
        const double half = (w / 2.0) * (1.0 - double(y - r) / (h - r));
        c.fillRect(int(w / 2.0 - half), y, std::max(1, int(2 * half)), 1, colour);
    }
    return c;
}

// A five-pointed star, its glow pulsing with the frame.
Canvas starFrame(int frame, int frames) {
    Canvas c(100, 100);
    // One full sine wave over all frames, so the clip can loop without a jump. With 20 frames, the
    // glow has radius 38 on frame 0, is largest at 44 on frame 5 and smallest at 32 on frame 15.
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * frame / frames);
    c.disc(50, 50, 32 + 12 * pulse, {255, 240, 150, std::uint8_t(40 + 60 * pulse)});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double dx = x + 0.5 - 50, dy = y + 0.5 - 50;
            // Turned by a quarter so that 0 means straight up, since y grows downwards in the
            // picture.
            const double a = std::atan2(dy, dx) + kPi / 2;
            // Folds the angle into one of five 72-degree sectors and measures the distance from
            // the sector's middle: 0 there, 1 at its borders. fmod keeps the sign of its argument,
            // so 10 * kPi is added to keep it positive; that is exactly 25 sectors and does not
            // shift the pattern.
            const double arm =
                std::fabs(std::fmod(a + 10 * kPi, 2 * kPi / 5) - kPi / 5) / (kPi / 5);
            // The outline lies 44 pixels from the centre at the middle of a sector and 18 at its
            // borders, with a linear change between, which gives the points and notches.
            const double reach = 18 + 26 * (1 - arm);
            if (std::sqrt(dx * dx + dy * dy) < reach)
                c.set(x, y, {255, 215, 40, 255});
        }
    return c;
}

// Unlike the other pick games it writes two atlases, one for the rooms and one for the items, and
// keeps the font page as a picture of its own. Several room pictures have openings cut into them,
// whose sizes and positions go with pieces drawn further down, so change those pairs together.
void writeArcanel(const fs::path& out, const fs::path& fontDir) {
    const fs::path folder = out / "embedded" / "arcanelMobile";
    const Rgba wood = {120, 70, 30, 255}, darkWood = {70, 40, 15, 255};
    const Rgba iron = {70, 70, 80, 255};

    // The room backgrounds, bars, floor part and rain.
    std::vector<Picture> rooms;
    {
        // The castle front under a night sky: five door openings where the doors clip shows.
        Canvas castle(320, 256);
        castle.gradientRect(0, 0, 320, 90, {15, 15, 45, 255}, {40, 40, 80, 255});
        Canvas wall = roomWall({100, 100, 120, 255}, {70, 70, 90, 255}, {50, 50, 60, 255});
        // Copies just the lower part of a full wall picture, so the sky above stays and the
        // courses keep the rhythm they have in the other rooms.
        for (int y = 90; y < 256; ++y)
            for (int x = 0; x < 320; ++x)
                castle.set(x, y, wall.get(x, y));
        // They end at row 90, where the wall begins, and so appear to grow out of it.
        for (int i = 0; i < 6; ++i)
            castle.fillRect(8 + i * 54, 70, 30, 20, {100, 100, 120, 255});  // the battlements
        // The openings repeat every 52 pixels, like the doors in the clip below. Laid at (22, 103)
        // of this picture, the clip's first door at (11, 23) meets the first opening at (33, 126),
        // and the other four follow.
        for (int i = 0; i < 5; ++i)
            cut(castle, 33 + i * 52, 126, 50, 100);
        rooms.push_back({"CasleLeyer01.png", castle});
    }
    {
        // The library: the bookshelf behind its opening.
        Canvas room = roomWall({120, 80, 45, 255}, {70, 45, 25, 255}, {60, 35, 20, 255});
        room.fillRect(0, 220, 320, 36, {90, 55, 30, 255});
        // The opening is 60 x 100 and the bookshelf picture 70 x 110, so at equal scale the shelf
        // can cover it with a margin.
        cut(room, 130, 55, 60, 100);
        rooms.push_back({"2ndlevel_room.png", room});
    }
    {
        // The kitchen, a hole in its floor under the floor part.
        Canvas room = roomWall({60, 95, 70, 255}, {30, 55, 40, 255}, {25, 45, 30, 255});
        room.fillRect(0, 200, 320, 56, {80, 60, 40, 255});
        // The hole reaches the lower edge of the picture: 240 + 16 = 256. The floor part, at 100 x
        // 30, is larger than the hole.
        cut(room, 215, 240, 90, 16);
        rooms.push_back({"3rdlevel_room.png", room});
    }
    {
        // The dungeon, its barred window in the middle.
        Canvas room = roomWall({70, 45, 85, 255}, {35, 20, 45, 255}, {30, 15, 35, 255});
        // The bars picture, 100 x 80, exceeds this 90 x 70 window by 10 each way. The tower has a
        // window of the same size 40 pixels higher.
        cut(room, 115, 93, 90, 70);
        rooms.push_back({"level4.png", room});
    }
    {
        // The tower, its barred window above the middle line.
        Canvas room = roomWall({35, 80, 90, 255}, {15, 40, 50, 255}, {10, 30, 35, 255});
        cut(room, 115, 53, 90, 70);
        rooms.push_back({"level5.png", room});
    }
    {
        Canvas hall(320, 256);
        hall.gradientRect(0, 0, 320, 256, {80, 30, 110, 255}, {20, 5, 40, 255});
        // The remainders scatter the dots over the upper 140 rows without a random generator, so
        // repeated runs give the same picture. Dot 4, for example, sits at (68, 72).
        for (int i = 0; i < 30; ++i)
            hall.disc((i * 97) % 320, (i * 53) % 140, 1.5, {255, 255, 220, 200});
        rooms.push_back({"LSBackLeyer00.png", hall});
    }
    {
        Canvas shelf(70, 110);
        shelf.fillRect(0, 0, 70, 110, darkWood);
        const Rgba books[] = {
            {160, 30, 30, 255}, {30, 90, 160, 255}, {40, 130, 50, 255}, {180, 150, 40, 255}};
        for (int row = 0; row < 4; ++row) {
            shelf.fillRect(4, 6 + row * 26, 62, 20, {40, 20, 8, 255});
            // Adding the row to the book number shifts the colours by one from shelf to shelf, so
            // equal colours do not stand above each other.
            for (int b = 0; b < 7; ++b)
                shelf.fillRect(6 + b * 8, 8 + row * 26, 6, 18, books[(row + b) % 4]);
        }
        rooms.push_back({"2ndlevel_bookshelf.png", shelf});
    }
    {
        Canvas floor(100, 30);
        floor.fillRect(0, 0, 100, 30, wood);
        for (int x = 0; x < 100; x += 20)
            floor.fillRect(x, 0, 2, 30, darkWood);
        rooms.push_back({"3rdlevel_floorparts.png", floor});
    }
    {
        Canvas bars(100, 80);
        for (int x = 4; x < 100; x += 16)
            bars.fillRect(x, 0, 6, 80, iron);
        bars.fillRect(0, 8, 100, 5, iron);
        bars.fillRect(0, 66, 100, 5, iron);
        rooms.push_back({"bars.png", bars});
    }
    for (int f = 0; f < 4; ++f) {
        Canvas rain(160, 128);
        for (int i = 0; i < 40; ++i) {
            // A drop falls 32 pixels and drifts 11 sideways per frame, wrapping at the edges. Four
            // frames make 128 pixels, the height of the picture, so the fall continues evenly when
            // the clip starts again.
            const int x = (i * 37 + f * 11) % 160, y = (i * 23 + f * 32) % 128;
            rain.fillRect(x, y, 1, 6, {180, 190, 230, 140});
        }
        char name[16];
        std::snprintf(name, sizeof name, "rein%04d", f);
        rooms.push_back({name, rain});
    }
    // Both atlases go into the same folder, so each is given its own file names; with the default
    // names the second would overwrite the first.
    writeAtlas(folder, rooms, "Background.png", "BackgroundXML.xml");

    // The items and their clips, the heart, the message background, the wizard and his book.
    std::vector<Picture> items;
    for (int f = 0; f < 6; ++f) {
        // The five doors as they stand behind the castle front's openings, opening together.
        Canvas doors(280, 128);
        // Divided by 5.0 and not 5, as whole-number division would leave the doors shut until the
        // last frame.
        const double open = f / 5.0;
        for (int i = 0; i < 5; ++i) {
            const int x = 11 + i * 52, y = 23;
            doors.fillRect(x, y, 50, 100, {20, 10, 5, 255});
            // The dark doorway is painted first and shows as the door narrows from 50 pixels to a
            // strip of 2. The knob sits 6 pixels from the moving edge and is dropped once the door
            // is no wider than that.
            const int w = std::max(2, int(50 * (1 - open)));
            doors.fillRect(x, y, w, 100, wood);
            if (w > 6)
                doors.fillRect(x + w - 6, y + 50, 3, 8, {210, 180, 60, 255});
        }
        char name[16];
        std::snprintf(name, sizeof name, "dors%04d", f);
        items.push_back({name, doors});
    }
    for (int f = 0; f < 4; ++f) {
        Canvas cloth(80, 100);
        // The cloth's lower edge rises 20 pixels per frame, leaving 94, 74, 54 and 34 pixels
        // hanging, while the rod and the gold hem stay in place.
        const int lift = f * 20;
        cloth.fillRect(0, 0, 80, 6, darkWood);
        cloth.fillRect(4, 6, 72, 94 - lift, {150, 30, 60, 255});
        cloth.fillRect(4, 6, 72, 4, {200, 160, 40, 255});
        char name[16];
        std::snprintf(name, sizeof name, "cloth%04d", f);
        items.push_back({name, cloth});
    }
    for (int f = 0; f < 10; ++f) {
        Canvas pan(120, 120);
        pan.disc(60, 80, 40, {60, 60, 65, 255});
        pan.fillRect(20, 60, 80, 20, {60, 60, 65, 255});
        pan.disc(60, 62, 36, {120, 200, 90, 255});  // the brew
        // The three bubbles rise 4 pixels per frame and start again after 40, so ten frames make
        // one seamless loop. The b * 13 term starts them at different heights.
        for (int b = 0; b < 3; ++b)
            pan.disc(40 + b * 20, 50 - (f * 4 + b * 13) % 40, 5, {220, 240, 210, 160});
        char name[16];
        std::snprintf(name, sizeof name, "pan%04d", f);
        items.push_back({name, pan});
    }
    for (int f = 0; f < 4; ++f) {
        Canvas chest(150, 130);
        chest.fillRect(10, 60, 130, 70, wood);
        chest.fillRect(10, 60, 130, 6, {200, 170, 60, 255});
        // In the sum below this works out as the lid's top row: 50, 36, 22 and 8 over the four
        // frames.
        const int lid = 50 - f * 14;
        chest.fillRect(10, 60 - 10 - (50 - lid), 130, 12, darkWood);
        // No glow while the chest is closed; afterwards its radius grows 10, 20, 30.
        if (f > 0)
            chest.disc(75, 64, 10.0 * f, {255, 220, 80, 200});
        char name[16];
        std::snprintf(name, sizeof name, "chest%04d", f);
        items.push_back({name, chest});
    }
    for (int f = 0; f < 4; ++f) {
        Canvas frog(120, 110);
        // Body and eyes take the same offset and so move as one. At the highest jump, 24, the tops
        // of the eyes reach row 40 - 24 - 12 = 4, still inside the picture.
        const int jump = f * 8;
        frog.disc(60, 75 - jump, 38, {60, 150, 50, 255});
        frog.disc(40, 40 - jump, 12, {60, 150, 50, 255});
        frog.disc(80, 40 - jump, 12, {60, 150, 50, 255});
        frog.disc(40, 40 - jump, 5, {0, 0, 0, 255});
        frog.disc(80, 40 - jump, 5, {0, 0, 0, 255});
        char name[16];
        std::snprintf(name, sizeof name, "frog%04d", f);
        items.push_back({name, frog});
    }
    for (int f = 0; f < 20; ++f) {
        char name[16];
        std::snprintf(name, sizeof name, "star%04d", f);
        // The count passed here must equal the loop's, or the glow would not complete its pulse.
        items.push_back({name, starFrame(f, 20)});
    }
    for (int f = 0; f < 4; ++f) {
        // Doom: a dark skull glowing red.
        Canvas doom(100, 100);
        // The halo grows from 40 to 46 while its alpha rises from 120 to 210; a sixth frame would
        // push the alpha past 255.
        doom.disc(50, 50, 40 + f * 2, {160, 20, 20, std::uint8_t(120 + f * 30)});
        doom.disc(50, 45, 28, {30, 25, 25, 255});
        doom.fillRect(38, 62, 24, 16, {30, 25, 25, 255});
        doom.disc(40, 42, 7, {230, 40, 30, 255});
        doom.disc(60, 42, 7, {230, 40, 30, 255});
        char name[16];
        std::snprintf(name, sizeof name, "collect%04d", f);
        items.push_back({name, doom});
    }
    items.push_back({"heart.png", heartPicture(40, 36, {230, 30, 50, 255})});
    items.push_back({"tip.png", panel(256, 205, {60, 30, 90, 255}, {220, 180, 70, 255}, 6)});
    {
        Canvas wizard(160, 220);
        for (int y = 60; y < 220; ++y) {
            // Multiplied before dividing, because 50 / 160 in whole numbers is 0 and the robe
            // would not widen. It goes from 20 on either side at the shoulders to 49 at the hem.
            const int half = 20 + (y - 60) * 50 / 160;
            wizard.fillRect(80 - half, y, 2 * half, 1, {50, 40, 150, 255});  // the robe
        }
        wizard.disc(80, 50, 22, {240, 200, 170, 255});
        for (int y = 0; y < 34; ++y)
            wizard.fillRect(80 - y, 34 - y + 0, std::max(1, 2 * y), 1, {50, 40, 150, 255});
        wizard.fillRect(60, 62, 40, 40, {230, 230, 235, 255});  // the beard
        items.push_back({"wizard.png", wizard});
    }
    {
        Canvas book(100, 70);
        book.fillRect(0, 10, 100, 60, {120, 30, 30, 255});
        book.fillRect(4, 4, 44, 60, {240, 230, 200, 255});
        book.fillRect(52, 4, 44, 60, {240, 230, 200, 255});
        items.push_back({"book.png", book});
    }
    writeAtlas(folder, items, "Atlas.png", "AtlasXML.xml");

    {
        // The same scratch-folder steps as in writeGameFont, except that the page is copied out as
        // Font.png and does not enter an atlas. The folder can be removed only after both copies.
        const fs::path scratch = folder / ".font";
        writeFont(scratch, fontDir / "OpenSans-Bold.ttf", "ArcanelFont", 32);
        fs::copy_file(scratch / "ArcanelFont.png", folder / "Font.png",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(scratch / "ArcanelFont.xml", folder / "FontXML.xml",
                      fs::copy_options::overwrite_existing);
        fs::remove_all(scratch);
    }

    // A short tone and a longer, lower one per room, both rising with the room number: room 1 gets
    // 460 and 130 Hz, room 6 gets 760 and 230 Hz.
    for (int room = 1; room <= 6; ++room) {
        writeBytes(folder / ("Level" + std::to_string(room) + ".wav"), tone(400 + 60 * room, 200));
        writeBytes(folder / ("Level" + std::to_string(room) + "Loop.wav"),
                   tone(110 + 20 * room, 900));
    }
    const struct {
        const char* name;
        double hz, ms;
    } sounds[] = {{"Shield", 784, 250},      {"Shielded", 587, 300}, {"BonusHit", 1046, 200},
                  {"Multiplier", 1318, 250}, {"Advance", 880, 300},  {"Collect", 196, 500},
                  {"DoorSnd", 150, 600},     {"FloorSnd", 90, 600},  {"BarsSnd", 240, 500}};
    for (const auto& snd : sounds)
        writeBytes(folder / (std::string(snd.name) + ".wav"), tone(snd.hz, snd.ms));
}

// The sample reels under a pick game's title and id, with its bonus built in.
void writeHostGame(const fs::path& out, const std::string& title, const std::string& gameId,
                   const std::string& configText = "") {
    // Needs the sample game in place under out/game, since all but the configuration is copied
    // from it. The copies overwrite, so a second run works, but files left from an earlier run are
    // not removed.
    const fs::path game = out / "game";
    // An empty configText means the plain sample configuration with a bonus named after the title;
    // a caller with more to say passes the whole text.
    writeText(game / (title + ".en-GB.xml"),
              !configText.empty() ? configText
                                  : sampleGameConfig(gameId,
                                                     "    <hasBonus type=\"library\"/>\n"
                                                     "    <bonusConfig name=\"" +
                                                         title + "\"/>\n"));
    for (const char* type : {"Image", "Sound", "Text", "AWD"}) {
        // An asset type for which the sample has no folder is skipped, whereas the sprite sheets
        // and the sound configuration further down must exist, or the copy throws.
        const fs::path from = game / type / kSampleName;
        if (fs::is_directory(from)) {
            fs::create_directories(game / type / title);
            fs::copy(from, game / type / title,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    const fs::path sheets = game / "Binary" / kSpriteSheetFolder;
    // Makes the missing parent folders too. The copy that follows then puts the sample's files
    // directly into this folder, not into a subfolder.
    fs::create_directories(sheets / title);
    fs::copy(sheets / kSampleName, sheets / title,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const fs::path korva = game / "Text/game/slotGame/korva";
    fs::copy_file(korva / (std::string(kSampleName) + ".KORVA.txt"), korva / (title + ".KORVA.txt"),
                  fs::copy_options::overwrite_existing);
}

}  // namespace

// A game whose bonus plays on its reels: the sample reels with the bonus's configuration (its
// message panel and texts), the free spins it ends in, and a sprite sheet of its own with the
// panel's background.
void writeOnReelsGame(const fs::path& out, const std::string& title, const std::string& gameId,
                      const std::string& selectMessage, const std::string& extraSymbols,
                      bool bonusSounds = false, int reels = 5) {
    // ${newLine} and ${multiplier} are ordinary text to C++ and go into the file unchanged. Title
    // and message are inserted without escaping, so they must already be valid XML.
    const std::string section =
        "    <hasBonus type=\"library\"/>\n"
        "    <bonusConfig name=\"" +
        title +
        "\">\n"
        "      <uiBonusConfig x=\"512\" y=\"104\" scaleBg=\"1\"/>\n"
        "      <bonusMessages>\n"
        "        <selectMessage>" +
        selectMessage +
        "</selectMessage>\n"
        "        <collectMessage>Free spins${newLine}at x${multiplier}</collectMessage>\n"
        "      </bonusMessages>\n"
        "    </bonusConfig>\n";
    // "replaceWithName" is written out literally, while the matching files are stored at the end
    // of this function in folders named after the title.
    std::string assets =
        "      <asset type=\"Binary\" name=\"uiBonus\" "
        "url=\"game/slotGame/spriteSheet/replaceWithName/uiBonus.txt\"/>\n"
        "      <asset type=\"Text\" name=\"uiBonusXML\" url=\"replaceWithName/uiBonusXML.xml\"/>\n";
    if (bonusSounds)
        // The bonus's own sounds; the collect's variants are numbered from 2.
        assets +=
            "      <asset type=\"Sound\" name=\"freeSpinBonus\" "
            "url=\"replaceWithName/freeSpinBonus.wav\" component=\"bonus\"/>\n"
            "      <asset type=\"Sound\" name=\"multi\" url=\"replaceWithName/multi.wav\" "
            "component=\"bonus\"/>\n"
            "      <asset type=\"Sound\" subtype=\"Array\" name=\"collectBonus\" "
            "url=\"replaceWithName/collectBonus{2-3}.wav\" component=\"bonus\"/>\n";
    // Has to run before the rest: it makes the title's copy of the sound configuration that is
    // edited below. "*FREESPINS" takes the place of the default free-spin sub-game.
    writeHostGame(out, title, gameId,
                  sampleGameConfig(gameId, section, "*FREESPINS", extraSymbols, assets, reels));
    if (bonusSounds) {
        const fs::path sounds = out / "game" / "Sound" / title;
        // The four file names must match the asset entries above; {2-3} there covers collectBonus2
        // and collectBonus3.
        writeBytes(sounds / "freeSpinBonus.wav", tone(660, 111));
        writeBytes(sounds / "multi.wav", tone(990, 133));
        writeBytes(sounds / "collectBonus2.wav", tone(330, 177));
        writeBytes(sounds / "collectBonus3.wav", tone(392, 199));
        // The sound configuration binds them to the bonus's own signals.
        const fs::path korva = out / "game" / "Text/game/slotGame/korva" / (title + ".KORVA.txt");
        // Reads the title's own copy, so the sample's configuration stays as it was. If the file
        // cannot be opened the text is empty, and the first insertAfter throws.
        std::ifstream in(korva);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        // Inserts behind the first match, directly after an opening brace. The added entries end
        // in a comma, so the object must already hold at least one entry for the JSON to stay
        // valid. The search is exact, down to the space after the colon.
        auto insertAfter = [&](const std::string& at, const std::string& what) {
            const std::size_t pos = text.find(at);
            if (pos == std::string::npos)
                throw std::runtime_error("the sample sound configuration has no " + at);
            text.insert(pos + at.size(), what);
        };
        // Declares the component name that the three sounds inserted next refer to.
        insertAfter("\"components\": {",
                    "\n    \"bonus\": \"com.vuvizodizav.slots.wyrmel.bonus.signal\",");
        insertAfter("\"sounds\": {",
                    "\n    \"freeSpinBonus\": {\"component\": \"bonus\", \"onSignal\": "
                    "\"korva::FreeSpinsWon\", \"mutes\": \"self\"},"
                    "\n    \"multi\": {\"component\": \"bonus\", \"onSignal\": "
                    "\"korva::MultiplyWon\", \"mutes\": \"self\"},"
                    "\n    \"collectBonus\": {\"component\": \"bonus\", \"onSignal\": "
                    "\"korva::CollectWon\", \"mutes\": \"self\"},");
        writeText(korva, text);
    }
    // The message panel: a dark plate with a gold rim.
    const int w = 420, h = 96;
    // One transparent pixel is left on each side, which is why the table gives the plate's
    // position as (1, 1).
    Canvas sheet(w + 2, h + 2);
    sheet.fillRect(1, 1, w, h, {210, 170, 60, 255});
    // Starts 4 pixels inside the plate and is 8 smaller each way, so a gold rim 4 pixels wide
    // remains.
    sheet.gradientRect(5, 5, w - 8, h - 8, {60, 20, 70, 235}, {20, 8, 40, 235});
    // The content is a PNG although the name ends in .txt; path and name have to match the uiBonus
    // asset entry above.
    sheet.writePng(out / "game" / "Binary" / kSpriteSheetFolder / title / "uiBonus.txt");
    writeText(out / "game" / "Text" / title / "uiBonusXML.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas "
              "imagePath=\"uiBonus.png\">\n  <SubTexture name=\"animatedMessageBg0000\" x=\"1\" "
              "y=\"1\" width=\"" +
                  std::to_string(w) + "\" height=\"" + std::to_string(h) +
                  "\"/>\n</TextureAtlas>\n");
}

// Expects the finished sample game under out, as the host games are copies of it. The games do not
// depend on one another, apart from the server copy, which needs Statuan's configuration.
void writeBonusGames(const fs::path& out, const fs::path& fontDir) {
    // The prizes game 15 writes onto its picked reel; no strip carries them. Its reels are seven
    // wide, as its bonus lays out the stops.
    writeOnReelsGame(out, "Agavor7", "15", "Pick a glowing reel${newLine}for your multiplier",
                     "      <symbol id=\"2\" name=\"prize\" totalFrames=\"1\"/>\n"
                     "      <symbol id=\"3\" name=\"prize\" totalFrames=\"1\"/>\n"
                     "      <symbol id=\"5\" name=\"prize\" totalFrames=\"1\"/>\n",
                     false, 7);
    // The final true asks for the bonus's own sounds; the reel count stays at its default of five.
    writeOnReelsGame(out, "Wyrmel", "19", "Tap the tiles${newLine}to win free spins", "", true);
    writeHostGame(out, "Arenox", "42");
    writeArenox(out, fontDir);
    writeHostGame(out, "Nilomar", "18");
    writeNilomar(out, fontDir);
    writeHostGame(out, "Statuan", "14");
    writeStatuan(out, fontDir);
    // Game 14 is the lobby's first tile: a server started on the resource root serves it too.
    fs::create_directories(out / "server/game");
    // Must come after Statuan's writeHostGame call, which creates the source file. copy_file does
    // not create folders, so the target folder is made first.
    fs::copy_file(out / "game/Statuan.en-GB.xml", out / "server/game/Statuan.en-GB.xml",
                  fs::copy_options::overwrite_existing);
    writeHostGame(out, "Arcanel", "10");
    writeArcanel(out, fontDir);
}

}  // namespace assetgen
