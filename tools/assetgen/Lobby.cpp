#include "Lobby.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Canvas.hpp"
#include "CultureTexts.hpp"
#include "Registration.hpp"
#include "TextArt.hpp"
#include "WheelArt.hpp"
#include "platform/display/text/TrueTypeFont.hpp"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

const Rgba kGold{240, 190, 40, 255};
const Rgba kWhite{255, 255, 255, 255};

// Mono 16-bit PCM at 22050 Hz: a tone gliding from one pitch to another, with soft ends.
std::vector<std::uint8_t> tone(double fromHz, double toHz, double ms, double gain) {
    const int rate = 22050;
    const int count = int(ms * rate / 1000);
    std::vector<std::uint8_t> out;
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.push_back(std::uint8_t(v));
        out.push_back(std::uint8_t(v >> 8));
    };
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(t[i]));
    };
    out.reserve(44 + std::size_t(count) * 2);
    tag("RIFF");
    u32(36 + count * 2);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(count * 2);
    double phase = 0;
    const int ramp = std::max(1, count / 8);
    for (int i = 0; i < count; ++i) {
        const double hz = fromHz + (toHz - fromHz) * i / count;
        phase += 2 * kPi * hz / rate;
        double env = 1;
        if (i < ramp)
            env = double(i) / ramp;
        else if (i > count - ramp)
            env = double(count - i) / ramp;
        u16(std::uint16_t(std::int16_t(std::sin(phase) * env * gain * 32767)));
    }
    return out;
}

Canvas splash() {
    Canvas c(1136, 640);
    c.gradientRect(0, 0, 1136, 640, {30, 50, 140, 255}, {8, 10, 40, 255});
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        c.disc(568 + 420 * std::cos(a), 320 + 240 * std::sin(a), 10, {255, 230, 120, 200});
    }
    c.disc(568, 320, 150, {255, 210, 60, 255});
    c.disc(568, 320, 120, {200, 40, 60, 255});
    return c;
}

Canvas emblems() {
    // Two emblems, one above the other: the loading screen splits them in halves.
    Canvas c(200, 240);
    for (int half = 0; half < 2; ++half) {
        const int y = half * 120;
        c.disc(100, y + 60, 56, kGold);
        c.disc(100, y + 60, 44, half == 0 ? Rgba{200, 40, 60, 255} : Rgba{40, 160, 80, 255});
        c.disc(100, y + 60, 14, kWhite);
    }
    return c;
}

Canvas bar(int w, int h, Rgba top, Rgba bottom) {
    Canvas c(w, h);
    c.gradientRect(0, 0, w, h, top, bottom);
    return c;
}

Canvas caption(int w, Rgba colour) {
    Canvas c(w, 24);
    for (int i = 0; i < w / 16; ++i)
        c.disc(8 + i * 16, 12, 6, colour);
    return c;
}

Canvas icon(Rgba colour) {
    Canvas c(48, 48);
    c.disc(24, 24, 22, kWhite);
    c.disc(24, 24, 18, colour);
    return c;
}

// One corner of a button: a quarter disc of the colour, open towards the button's middle.
Canvas roundedCorner(int size, Rgba top, Rgba bottom, const std::string& which) {
    Canvas fill(size, size);
    fill.gradientRect(0, 0, size, size, top, bottom);
    Canvas c(size, size);
    const bool left = which.find("Left") != std::string::npos;
    const bool upper = which.find("top") != std::string::npos;
    const double cx = left ? size : 0, cy = upper ? size : 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= double(size) * size) {
                c.set(x, y, fill.get(x, y));
            }
        }
    }
    return c;
}

Canvas dashedLine(int w) {
    Canvas c(w, 4);
    for (int x = 0; x < w; x += 12) {
        c.fillRect(x, 1, std::min(8, w - x), 2, {200, 200, 200, 255});
    }
    return c;
}

// The nickname edit mark: a pencil-like wedge on a white disc.
Canvas editArrow() {
    Canvas c(40, 40);
    c.disc(20, 20, 19, kWhite);
    for (int i = 0; i < 20; ++i) {
        c.fillRect(10 + i, 28 - i, 4, 4, {60, 90, 170, 255});
    }
    return c;
}

Canvas trophy() {
    Canvas c(96, 96);
    c.disc(48, 36, 28, kGold);
    c.fillRect(40, 56, 16, 20, kGold);
    c.fillRect(26, 76, 44, 10, kGold);
    return c;
}

// A filled disc, or a ring when inner is above 0, centred in a size × size square.
Canvas ring(int size, double outer, double inner, Rgba colour) {
    Canvas c(size, size);
    const double middle = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - middle, y + 0.5 - middle);
            if (d <= outer && d >= inner) {
                c.set(x, y, colour);
            }
        }
    }
    return c;
}

Canvas menuIcon() {
    Canvas c(48, 48);
    for (int i = 0; i < 3; ++i)
        c.fillRect(8, 10 + i * 12, 32, 6, kWhite);
    return c;
}

// The side menu's hint pill: a left end pointing at the menu, a stretchable middle and a round
// right end, all of one height.
Canvas hintPillLeft(Rgba top, Rgba bottom) {
    constexpr int w = 40, h = 56;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) {
        // The point sits at the left on the middle row and widens to the full height at x = 20.
        const int from = int(std::abs(y + 0.5 - h / 2.0) * 20 / (h / 2.0));
        for (int x = from; x < w; ++x) {
            c.set(x, y, y < h / 2 ? top : bottom);
        }
    }
    return c;
}

Canvas hintPillMiddle(Rgba top, Rgba bottom) {
    Canvas c(16, 56);
    c.fillRect(0, 0, 16, 28, top);
    c.fillRect(0, 28, 16, 28, bottom);
    return c;
}

Canvas hintPillRight(Rgba top, Rgba bottom) {
    constexpr int w = 28, h = 56;
    Canvas c(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (std::hypot(x + 0.5, y + 0.5 - h / 2.0) <= h / 2.0) {
                c.set(x, y, y < h / 2 ? top : bottom);
            }
        }
    }
    return c;
}

Canvas robotIcon() {
    Canvas c(52, 52);
    c.disc(26, 26, 25, kWhite);
    c.disc(26, 26, 21, {60, 70, 90, 255});
    c.disc(18, 22, 5, {120, 230, 255, 255});
    c.disc(34, 22, 5, {120, 230, 255, 255});
    c.fillRect(16, 34, 20, 4, {120, 230, 255, 255});
    return c;
}

// The tile's download hint: a green arrow pointing down onto a bar.
Canvas downloadArrow() {
    constexpr int w = 40, h = 48;
    Canvas c(w, h);
    const Rgba green{60, 220, 90, 255};
    c.fillRect(13, 0, 14, 20, kWhite);
    c.fillRect(15, 0, 10, 22, green);
    for (int y = 18; y < 40; ++y) {
        const int half = (40 - y) * 20 / 22;
        c.fillRect(20 - half, y, 2 * half, 1, y < 20 ? kWhite : green);
    }
    c.fillRect(2, 42, 36, 6, kWhite);
    return c;
}

// A server inbox notice: a banner with an accept button at the bottom middle and a close disc
// at the top right, where the notice's button records put their tap areas.
Canvas inboxPicture() {
    constexpr int w = 400, h = 250;
    Canvas c(w, h);
    c.gradientRect(0, 0, w, h, {120, 40, 160, 255}, {30, 10, 60, 255});
    c.fillRect(120, 175, 160, 50, kWhite);
    c.fillRect(124, 179, 152, 42, {40, 190, 80, 255});
    c.disc(370, 30, 22, kWhite);
    c.disc(370, 30, 18, {210, 50, 50, 255});
    return c;
}

// The casino's name in dark red on a gold plate, a red disc at each end. Narrow enough that,
// at the popups' 0.35, it ends before their centred title begins.
Canvas logo(const fs::path& fontDir) {
    constexpr int w = 200;
    Canvas c(w, 60);
    c.gradientRect(0, 0, w, 60, {255, 220, 90, 255}, {200, 120, 20, 255});
    c.disc(17, 30, 10, {200, 40, 60, 255});
    c.disc(w - 17, 30, 10, {200, 40, 60, 255});
    const fs::path bold = fontDir / "OpenSans-Bold.ttf";
    const std::u32string name = U"VELMORA";
    const int size = 26;
    drawText(c, bold, name, size, (w - textWidth(bold, name, size)) / 2, 39, {110, 20, 30, 255});
    return c;
}

// A game's picture: a rounded square of its colour with a light disc in the middle.
Canvas tilePicture(Rgba colour) {
    Canvas c(120, 120);
    c.fillRect(6, 6, 108, 108, colour);
    c.disc(60, 60, 36, {255, 255, 255, 200});
    c.disc(60, 60, 24, colour);
    return c;
}

// A soft round dot: alpha falls off with the square of the distance from the centre.
Canvas softDot(int size, Rgba colour) {
    Canvas c(size, size);
    const double middle = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double d = std::hypot(x + 0.5 - middle, y + 0.5 - middle) / middle;
            const double a = std::max(0.0, 1.0 - d * d);
            c.set(x, y,
                  {colour.r, colour.g, colour.b, std::uint8_t(std::lround(a * a * colour.a))});
        }
    }
    return c;
}

// The lobby's backdrop tile: deep blue with a few fixed pale stars, seamless enough at half size.
Canvas backgroundTile() {
    Canvas c = bar(128, 128, {20, 30, 90, 255}, {10, 12, 50, 255});
    const int stars[][2] = {{12, 20}, {70, 9}, {101, 54}, {38, 77}, {88, 110}, {20, 118}};
    for (const auto& s : stars) {
        c.disc(s[0], s[1], 1.5, {200, 210, 255, 255});
    }
    return c;
}

// One emitter description of the lobby's backdrop; every value not given here is zero.
struct Emitter {
    const char* name;
    int maxParticles;
    double lifespan, lifespanVariance;
    double angle, angleVariance;
    double speed, speedVariance;
    double sourceVarianceX, sourceVarianceY;
    double startSize, startSizeVariance, endSize;
    Rgba start, end;
    double duration;
    int blendDestination;
};

std::string emitterXml(const Emitter& e) {
    const auto colour = [](const char* tag, Rgba c) {
        std::ostringstream o;
        o << "  <" << tag << " red=\"" << c.r / 255.0 << "\" green=\"" << c.g / 255.0
          << "\" blue=\"" << c.b / 255.0 << "\" alpha=\"" << c.a / 255.0 << "\"/>\n";
        return o.str();
    };
    std::ostringstream x;
    x << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<particleEmitterConfig>\n"
      << "  <emitterType value=\"0\"/>\n"
      << "  <sourcePosition x=\"0\" y=\"0\"/>\n"
      << "  <sourcePositionVariance x=\"" << e.sourceVarianceX << "\" y=\"" << e.sourceVarianceY
      << "\"/>\n"
      << "  <maxParticles value=\"" << e.maxParticles << "\"/>\n"
      << "  <duration value=\"" << e.duration << "\"/>\n"
      << "  <particleLifeSpan value=\"" << e.lifespan << "\"/>\n"
      << "  <particleLifespanVariance value=\"" << e.lifespanVariance << "\"/>\n"
      << "  <angle value=\"" << e.angle << "\"/>\n"
      << "  <angleVariance value=\"" << e.angleVariance << "\"/>\n"
      << "  <speed value=\"" << e.speed << "\"/>\n"
      << "  <speedVariance value=\"" << e.speedVariance << "\"/>\n"
      << "  <startParticleSize value=\"" << e.startSize << "\"/>\n"
      << "  <startParticleSizeVariance value=\"" << e.startSizeVariance << "\"/>\n"
      << "  <finishParticleSize value=\"" << e.endSize << "\"/>\n"
      << colour("startColor", e.start) << colour("finishColor", e.end)
      << "  <blendFuncSource value=\"770\"/>\n"
      << "  <blendFuncDestination value=\"" << e.blendDestination << "\"/>\n"
      << "</particleEmitterConfig>\n";
    return x.str();
}

// Slow stars drifting out of the middle, fog patches over them and, for launches, fast streaks
// from the centre outwards. Positions are relative to the screen's centre at twice its size.
void writeBackgroundParticles(const fs::path& dir) {
    const Emitter emitters[] = {
        {"particle",
         160,
         6,
         2,
         0,
         180,
         30,
         20,
         600,
         340,
         6,
         3,
         8,
         {255, 255, 255, 230},
         {200, 220, 255, 0},
         -1,
         1},
        {"particleLarge",
         24,
         8,
         2,
         0,
         180,
         20,
         10,
         600,
         340,
         14,
         4,
         18,
         {255, 240, 200, 255},
         {255, 255, 255, 0},
         -1,
         1},
        {"particleFog",
         10,
         10,
         3,
         0,
         180,
         12,
         6,
         560,
         320,
         360,
         80,
         420,
         {110, 60, 170, 90},
         {60, 40, 140, 0},
         -1,
         771},
        {"particleFogBlack",
         8,
         12,
         3,
         0,
         180,
         10,
         5,
         560,
         320,
         320,
         80,
         380,
         {0, 0, 10, 110},
         {0, 0, 0, 0},
         -1,
         771},
        {"particleWarp",
         400,
         0.3,
         0.1,
         0,
         180,
         1800,
         300,
         30,
         30,
         50,
         10,
         80,
         {220, 230, 255, 255},
         {120, 160, 255, 0},
         2,
         1},
    };
    for (const Emitter& e : emitters) {
        writeText(dir / (std::string(e.name) + ".xml"), emitterXml(e));
    }
}

void writeEmbedded(const fs::path& dir) {
    splash().writePng(dir / "afterSplashBackground.png");
    emblems().writePng(dir / "IconsForAfterSplash.png");
    bar(600, 60, {250, 220, 120, 255}, {180, 120, 20, 255}).writePng(dir / "net.png");
    bar(600, 60, {180, 120, 20, 255}, {250, 220, 120, 255}).writePng(dir / "net2.png");
    caption(160, kWhite).writePng(dir / "loading.png");
    caption(120, kGold).writePng(dir / "loading2.png");
    icon({200, 40, 40, 255}).writePng(dir / "noconnection.png");
    icon({230, 180, 30, 255}).writePng(dir / "connecting.png");
    icon({40, 180, 60, 255}).writePng(dir / "connected.png");
    downloadArrow().writePng(dir / "downloadArrow.png");
    writeBytes(dir / "starShine.wav", tone(1200, 2400, 600, 0.3));
}

struct Frame {
    std::string name;
    Canvas art;
    // More names for the same picture.
    std::vector<std::string> alsoNamed = {};
};

// Shelf packing, tallest frames first, so that the short ones share rows.
void writeAtlas(const fs::path& dir, const std::string& name, const std::vector<Frame>& frames,
                int width = 1024, int height = 1024) {
    std::vector<const Frame*> order;
    for (const Frame& f : frames)
        order.push_back(&f);
    std::stable_sort(order.begin(), order.end(), [](const Frame* a, const Frame* b) {
        return a->art.height() > b->art.height();
    });
    Canvas sheet(width, height);
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << name
        << ".png\">\n";
    int x = 1, y = 1, shelf = 0;
    for (const Frame* f : order) {
        if (x + f->art.width() + 1 > width) {
            x = 1;
            y += shelf + 1;
            shelf = 0;
        }
        if (y + f->art.height() + 1 > height)
            throw std::runtime_error(name + " atlas too small");
        sheet.blit(f->art, x, y);
        std::vector<std::string> names{f->name};
        names.insert(names.end(), f->alsoNamed.begin(), f->alsoNamed.end());
        for (const std::string& n : names) {
            xml << "  <SubTexture name=\"" << n << "\" x=\"" << x << "\" y=\"" << y << "\" width=\""
                << f->art.width() << "\" height=\"" << f->art.height() << "\"/>\n";
        }
        x += f->art.width() + 1;
        shelf = std::max(shelf, f->art.height());
    }
    xml << "</TextureAtlas>\n";
    sheet.writePng(dir / (name + ".png"));
    writeText(dir / (name + ".xml"), xml.str());
}

// The credit store's rows: the strip, a coin pile per pack growing with the pack, the sale
// badge and each pack's price button in nine pieces (its centre shared by all).
std::vector<Frame> shopFrames() {
    std::vector<Frame> frames;
    frames.push_back({"itemBackground.png", bar(600, 72, {70, 40, 130, 255}, {35, 15, 80, 255})});
    frames.push_back({"sale_background.png", ring(44, 21, 0, {220, 40, 40, 255})});
    const Rgba priceTop{70, 190, 80, 255}, priceBottom{20, 110, 40, 255};
    for (int n = 1; n <= 6; ++n) {
        Canvas coins(48, 32);
        for (int i = 0; i < n; ++i) {
            coins.disc(8 + i * 6, 20 - (i % 2) * 4, 7, kGold);
        }
        frames.push_back({"cre_" + std::to_string(n) + ".png", std::move(coins)});
        for (const char* piece : {"top-left", "top-middle", "top-right", "middle-left",
                                  "middle-right", "bottom-left", "bottom-middle", "bottom-right"}) {
            frames.push_back({"level" + std::to_string(n) + "-priceButton-" + piece + ".png",
                              bar(8, 8, priceTop, priceBottom)});
        }
    }
    frames.push_back({"levelAll-priceButton-center.png", bar(8, 8, priceTop, priceBottom)});
    Canvas close = ring(72, 34, 0, kWhite);
    close.disc(36, 36, 29, {200, 40, 40, 255});
    frames.push_back({"Close_button.png", std::move(close)});
    return frames;
}

// The lobby's fonts, one glyph page under six names.
const char* const kLobbyFonts[] = {"OpenSans-Regular", "NickNameFont", "profilefont",
                                   "WOFFont",          "font",         "CreditsViewNumber"};

void writeLobbyAtlas(const fs::path& dir, const fs::path& fontDir, const fs::path& bitmapFonts) {
    std::vector<Frame> frames;
    // The glyph page lives in the atlas, so that text draws in the same batch as the pictures.
    frames.push_back({kLobbyFonts[0],
                      Canvas::readPng(bitmapFonts / "OpenSans-Regular.png"),
                      {std::begin(kLobbyFonts) + 1, std::end(kLobbyFonts)}});
    // Tall enough for the player-level caption's two lines at size 18.
    frames.push_back({"HomeButtonLeft.png", bar(24, 56, kGold, {160, 110, 10, 255})});
    frames.push_back({"HomeButtonCenter.png", bar(32, 56, kGold, {160, 110, 10, 255})});
    frames.push_back({"HomeButtonRight.png", bar(24, 56, kGold, {160, 110, 10, 255})});
    // The popups' frame pieces ("cashierBG_...") come with the registration art below.
    frames.push_back({"creditsButton.png", icon(kGold)});
    frames.push_back({"lobbyButton.png", icon({60, 120, 220, 255})});
    frames.push_back({"freeCreditsButton.png", icon({40, 180, 60, 255})});
    frames.push_back({"backgroundTile.png", backgroundTile()});
    frames.push_back({"particleTexture.png", softDot(16, kWhite)});
    frames.push_back({"textureFog.png", softDot(64, kWhite)});
    frames.push_back({"warpTexture.png", softDot(16, {200, 220, 255, 255})});
    frames.push_back({"lobbyBackground.png", bar(256, 144, {40, 60, 160, 255}, {10, 10, 50, 255})});
    frames.push_back({"menuMainButton.png", menuIcon()});
    frames.push_back({"freeCreditsIcon.png", icon({40, 180, 60, 255})});
    frames.push_back({"Logo.png", logo(fontDir)});
    for (const char* piece : {"left", "middle", "right"}) {
        frames.push_back({std::string("no-network-button_") + piece + ".png",
                          bar(24, 40, {200, 40, 40, 255}, {120, 10, 10, 255})});
    }
    frames.push_back({"iconFrame.png", ring(200, 96, 0, kWhite)});
    frames.push_back({"iconFrame_outer.png", ring(200, 96, 88, {120, 200, 255, 255})});
    frames.push_back({"iconFrame_inner.png", ring(200, 84, 78, {60, 120, 220, 255})});
    frames.push_back({"iconFrame_progress.png", ring(200, 74, 70, kGold)});
    frames.push_back({"locked.png", icon({90, 90, 90, 255})});
    frames.push_back({"game_level.png", ring(64, 30, 0, {250, 210, 120, 255})});
    for (const char* piece : {"left", "middle", "right"}) {
        frames.push_back({std::string("freeCreditPerLevel-bg-") + piece + ".png",
                          bar(12, 40, {60, 200, 90, 255}, {20, 120, 40, 255})});
    }
    frames.push_back({"circle.png", ring(20, 10, 0, kWhite)});
    // The settings screens' switches: green when on, grey when off.
    for (const auto& [state, colours] :
         std::initializer_list<std::pair<const char*, std::pair<Rgba, Rgba>>>{
             {"ON", {{70, 200, 90, 255}, {20, 120, 40, 255}}},
             {"OFF", {{180, 180, 180, 255}, {110, 110, 110, 255}}}}) {
        frames.push_back(
            {std::string("left") + state + ".png", bar(24, 56, colours.first, colours.second)});
        frames.push_back(
            {std::string("center") + state + ".png", bar(32, 56, colours.first, colours.second)});
        frames.push_back(
            {std::string("right") + state + ".png", bar(24, 56, colours.first, colours.second)});
    }
    const std::pair<const char*, std::pair<Rgba, Rgba>> hints[] = {
        {"FB", {{70, 110, 200, 255}, {40, 70, 150, 255}}},
        {"WoF", {{150, 70, 200, 255}, {100, 40, 150, 255}}}};
    for (const auto& [kind, colours] : hints) {
        const std::string stem = std::string("notification_") + kind;
        frames.push_back({stem + "_left.png", hintPillLeft(colours.first, colours.second)});
        frames.push_back({stem + "_center.png", hintPillMiddle(colours.first, colours.second)});
        frames.push_back({stem + "_right.png", hintPillRight(colours.first, colours.second)});
    }
    frames.push_back({"notification_Robot_icon.png", robotIcon()});
    // Drawn at half size, the lines and the bar span the content area's 564 units.
    frames.push_back({"net.png", bar(1128, 8, {250, 220, 120, 255}, {180, 120, 20, 255})});
    frames.push_back({"net2.png", bar(1128, 8, {180, 120, 20, 255}, {250, 220, 120, 255})});
    frames.push_back({"promoBar.png", bar(1128, 40, {60, 40, 120, 255}, {20, 10, 60, 255})});
    frames.push_back({"promoLeftButton.png", bar(300, 60, {60, 90, 200, 255}, {20, 40, 120, 255})});
    frames.push_back({"promoMiddleButton.png", ring(80, 38, 0, kGold)});
    frames.push_back({"promoMiddleButton2.png", ring(80, 38, 30, kWhite)});
    frames.push_back(
        {"promoRightButton.png", bar(300, 60, {200, 60, 90, 255}, {120, 20, 40, 255})});
    // The tiles' pictures, one colour per game.
    const std::vector<std::pair<const char*, Rgba>> games = {
        {"14", {88, 129, 232, 255}},  {"42", {39, 174, 96, 255}},  {"24", {200, 77, 64, 255}},
        {"23", {242, 204, 49, 255}},  {"20", {206, 125, 46, 255}}, {"21", {92, 158, 133, 255}},
        {"6", {222, 155, 43, 255}},   {"10", {52, 73, 94, 255}},   {"18", {53, 204, 153, 255}},
        {"9", {230, 126, 33, 255}},   {"7", {141, 130, 113, 255}}, {"16", {89, 255, 115, 255}},
        {"17", {255, 209, 220, 255}}, {"8", {44, 62, 80, 255}},    {"15", {176, 54, 54, 255}},
        {"19", {51, 153, 204, 255}},  {"22", {51, 153, 204, 255}}, {"25", {24, 160, 133, 255}}};
    for (const auto& [id, colour] : games) {
        frames.push_back({std::string(id) + ".png", tilePicture(colour)});
    }
    // The profile screen: its button pieces, dividers, edit arrow and trophy.
    const std::pair<const char*, std::pair<Rgba, Rgba>> buttonColours[] = {
        {"whiteButton", {{250, 250, 250, 255}, {225, 225, 225, 255}}},
        {"blueButton", {{80, 120, 200, 255}, {50, 80, 150, 255}}},
        {"redButton", {{222, 80, 78, 255}, {170, 50, 48, 255}}},
        {"orangeButton", {{221, 153, 43, 255}, {170, 110, 20, 255}}}};
    for (const auto& [stem, colours] : buttonColours) {
        for (const char* piece : {"_topLeft", "_topRight", "_bottomLeft", "_bottomRight"}) {
            frames.push_back({std::string(stem) + piece + ".png",
                              roundedCorner(24, colours.first, colours.first, piece)});
        }
        frames.push_back(
            {std::string(stem) + "_Middle.png", bar(24, 24, colours.first, colours.first)});
    }
    frames.push_back({"dashedLine177.png", dashedLine(354)});
    frames.push_back({"dashedLine257.png", dashedLine(514)});
    frames.push_back({"Arrow.png", editArrow()});
    frames.push_back({"BigRoundCornerButtonMiddleBlue.png",
                      bar(32, 32, {80, 120, 200, 255}, {40, 70, 140, 255})});
    frames.push_back({"achievements.png", trophy()});
    // The friends' rows: a divider and two small icons the rows place but do not show.
    frames.push_back({"Divider.png", bar(4, 120, {90, 90, 90, 255}, {60, 60, 60, 255})});
    frames.push_back({"IconCredits.png", ring(32, 15, 0, kGold)});
    frames.push_back({"IconFootprints.png", ring(32, 15, 8, {190, 190, 190, 255})});
    for (auto& [name, art] : registrationSpriteFrames()) {
        frames.push_back({name, std::move(art)});
    }
    for (auto& frame : shopFrames()) {
        frames.push_back(std::move(frame));
    }
    writeAtlas(dir, "sprites", frames, 2048, 1024);
}

// The store's promotion styles: the style bar over a row and a badge per pack, style "0" being
// the one the loopback server's catalogue names.
void writePromoStylesAtlas(const fs::path& dir) {
    std::vector<Frame> frames;
    frames.push_back({"bar-style0.png", bar(120, 20, {230, 60, 160, 255}, {140, 20, 90, 255})});
    // A badge covers the whole carousel: clear but for its tag in the top right corner.
    for (int n = 1; n <= 6; ++n) {
        Canvas badge(80, 132);
        badge.disc(66, 14, 11, {230, 60, 160, 255});
        frames.push_back({"badge-style0-product" + std::to_string(n) + ".png", std::move(badge)});
    }
    writeAtlas(dir, "promoStyles", frames, 512, 256);
}

// The pictures the player info names for the store's carousel and its style, as the resource
// root publishes them below "promotions/".
void writeShopPromotions(const fs::path& root) {
    const fs::path dir = root / "promotions";
    bar(312, 516, {250, 150, 30, 255}, {170, 60, 10, 255}).writePng(dir / "shop_promo_1.png");
    bar(312, 516, {40, 170, 220, 255}, {10, 70, 140, 255}).writePng(dir / "shop_promo_2.png");
    bar(120, 20, {230, 60, 160, 255}, {140, 20, 90, 255}).writePng(dir / "shop_style_1.png");
    ring(40, 18, 0, {230, 60, 160, 255}).writePng(dir / "shop_product_1.png");
}

// A coin turning about its upright axis: a gold ellipse narrowing and widening, frame by frame.
void writeCoinAtlas(const fs::path& dir) {
    std::vector<Frame> frames;
    const int size = 120;
    for (int i = 0; i < 12; ++i) {
        Canvas c(size, size);
        const double half = 56 * std::max(0.08, std::fabs(std::cos(i * kPi / 12)));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const double dx = (x + 0.5 - size / 2.0) / half, dy = (y + 0.5 - size / 2.0) / 56;
                const double d = dx * dx + dy * dy;
                if (d <= 1) {
                    c.set(x, y, d > 0.6 ? Rgba{200, 140, 20, 255} : kGold);
                }
            }
        }
        char name[64];
        std::snprintf(name, sizeof name, "Duzider_Final Color Output%04d", i);
        frames.push_back({name, std::move(c)});
    }
    writeAtlas(dir, "coinTexture", frames, 1024, 256);
}

// The daily wheel: 36 sectors told apart by hue, a rim, and the small parts around it.
Canvas wheelPicture() {
    using namespace wheel;
    Canvas c(kWheelSize, kWheelSize);
    const double r = kWheelSize / 2.0;
    for (int y = 0; y < kWheelSize; ++y) {
        for (int x = 0; x < kWheelSize; ++x) {
            const double dx = x + 0.5 - r, dy = y + 0.5 - r;
            const double d = std::hypot(dx, dy);
            if (d > r - 0.5) {
                continue;
            }
            const double a = std::atan2(dy, dx) * 180 / kPi;
            const double inSector = std::fmod(std::fmod(-a, 10.0) + 10.0, 10.0);
            if (d > r - kRimWidth) {
                c.set(x, y, {120, 70, 20, 255});
            } else if (inSector < 0.4 || inSector > 9.6) {
                c.set(x, y, kWhite);
            } else {
                const Colour s = sectorColour(sectorAtAngle(a));
                c.set(x, y, {s.r, s.g, s.b, 255});
            }
        }
    }
    return c;
}

// The pointer, its tip to the left: the picture whose alpha gives the pointer's body too.
Canvas pointerPicture() {
    using namespace wheel;
    Canvas c(kPointerWidth, kPointerHeight);
    const double cy = kPointerHeight / 2.0, bx = kPointerWidth - 26.0, br = 20;
    for (int y = 0; y < kPointerHeight; ++y) {
        for (int x = 0; x < kPointerWidth; ++x) {
            // A triangle from the tip to the round back.
            const double px = x + 0.5, py = y + 0.5;
            const double t = (px - 2) / (bx - 2);
            if (t >= 0 && t <= 1 && std::fabs(py - cy) <= br * t) {
                c.set(x, y, t < 0.3 ? Rgba{230, 30, 30, 255} : Rgba{200, 20, 20, 255});
            }
        }
    }
    c.disc(bx, cy, br, {200, 20, 20, 255});
    c.disc(bx, cy, 7, kGold);
    return c;
}

void writeWheelAtlas(const fs::path& dir, const fs::path& embedded) {
    std::vector<Frame> frames;
    frames.push_back({"wheel.png", wheelPicture()});
    frames.push_back({"pointer.png", pointerPicture()});
    Canvas bolt(20, 20);
    bolt.disc(10, 10, 9.5, {90, 90, 100, 255});
    bolt.disc(9, 9, 6.5, {220, 220, 230, 255});
    frames.push_back({"bolt.png", bolt});
    Canvas logo(220, 220);
    logo.disc(110, 110, 109, {120, 70, 20, 255});
    logo.disc(110, 110, 96, kGold);
    logo.disc(110, 110, 40, {150, 70, 200, 255});
    frames.push_back({"LogoOnWheel.png", logo});
    Canvas backing(130, 100);
    backing.disc(65, 50, 49, {40, 30, 60, 255});
    backing.disc(65, 50, 40, {70, 50, 100, 255});
    frames.push_back({"pointerBg.png", backing});
    writeAtlas(dir, "wheelOfFortuneSprite", frames, 1536, 1024);
    pointerPicture().writePng(embedded / "Pointer.png");
}

// The game overlays' celebrations, a few frames each: a title band that fills up, bursts of
// dots flying apart and sparkles turning round, in each overlay's own colours.
Canvas celebrationBand(int w, int h, Rgba light, Rgba dark, double fill) {
    Canvas c(w, h);
    c.gradientRect(0, 0, w, h, light, dark);
    c.fillRect(6, h - 18, int((w - 12) * fill), 10, kWhite);
    for (int i = 0; i < 5; ++i)
        c.disc(w * (i + 1) / 6.0, h * 0.14, h * 0.07, kWhite);
    return c;
}

Canvas burst(int w, int h, Rgba colour, double spread) {
    Canvas c(w, h);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        c.disc(w / 2.0 + std::cos(a) * spread * w / 2.2, h / 2.0 + std::sin(a) * spread * h / 2.2,
               4 + 6 * (1 - spread), colour);
    }
    return c;
}

std::string frameName(const std::string& prefix, int i) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", i);
    return prefix + digits;
}

void writeWinCelebration(const fs::path& dir, const std::string& name, Rgba light, Rgba dark) {
    std::vector<Frame> title;
    for (int i = 0; i < 6; ++i)
        title.push_back(
            {frameName(name + "_", i), celebrationBand(360, 140, light, dark, (i + 1) / 6.0)});
    writeAtlas(dir, name, title);
    std::vector<Frame> particles;
    for (int i = 0; i < 4; ++i)
        particles.push_back(
            {frameName(name + "_Particles_", i), burst(150, 110, light, (i + 1) / 4.0)});
    for (int i = 0; i < 3; ++i)
        particles.push_back(
            {frameName(name + "_Particles_Loop_", i), burst(150, 110, kWhite, 0.5 + 0.15 * i)});
    writeAtlas(dir, name + "_Particles", particles);
}

// An explosion over two atlases, the loop in the second.
void writeExplosion(const fs::path& dir, const std::string& first, const std::string& second,
                    const std::string& explosion, const std::string& loop, Rgba light, Rgba dark) {
    std::vector<Frame> one, two;
    for (int i = 0; i < 5; ++i)
        (i < 3 ? one : two)
            .push_back(
                {frameName(explosion, i), celebrationBand(400, 300, light, dark, (i + 1) / 5.0)});
    for (int i = 0; i < 3; ++i)
        two.push_back({frameName(loop, i), celebrationBand(400, 300, dark, light, (i + 1) / 3.0)});
    writeAtlas(dir, first, one);
    writeAtlas(dir, second, two);
}

void writeOverlayArt(const fs::path& binary, const fs::path& sound) {
    writeWinCelebration(binary, "BigWin", {250, 200, 40, 255}, {160, 90, 10, 255});
    writeWinCelebration(binary, "HugeWin", {230, 70, 210, 255}, {110, 20, 120, 255});
    writeExplosion(binary, "levelup_game1", "levelup_game2", "LvupGame_", "LoopGame_",
                   {90, 220, 90, 255}, {20, 100, 30, 255});
    writeExplosion(binary, "levelup_quillo1", "levelup_quillo2", "LvupQuillo_", "LoopQuillo_",
                   {90, 160, 250, 255}, {20, 50, 140, 255});
    writeExplosion(binary, "Congrats_1", "Congrats_2", "Congrats_", "Congrats_Loop",
                   {250, 140, 40, 255}, {140, 60, 10, 255});
    writeBytes(sound / "LevelUp_Game.wav", tone(523, 1046, 500, 0.3));
    writeBytes(sound / "LevelUp_Quillo.wav", tone(659, 1318, 500, 0.3));
}

void writeRegistrationAtlas(const fs::path& dir, const fs::path& fontDir) {
    std::vector<Frame> frames;
    for (auto& [name, art] : registrationFrames(fontDir)) {
        frames.push_back({name, std::move(art)});
    }
    writeAtlas(dir, "registration", frames);
}

// The glyph table alone: its page is the atlas frame of the same name.
void copyFontTable(const fs::path& fonts, const fs::path& dir, const std::string& as) {
    fs::create_directories(dir);
    fs::copy_file(fonts / "OpenSans-Regular.xml", dir / (as + ".xml"),
                  fs::copy_options::overwrite_existing);
    // A page file left by an older pack would be taken before the atlas frame.
    fs::remove(dir / (as + ".png"));
}

// A resource root as the server publishes it: the versioned configuration and its files.
void writeResourceRoot(const fs::path& root) {
    struct Listed {
        std::string path, file, extension, version;
    };
    const std::vector<Listed> files = {
        {"assets/Binary/lobby/mobileLobby/", "lobbyBanner", "png", "3"},
        {"assets/Text/lobby/mobileLobby/culture/", "tips", "txt", "2"},
        {"assets/Sound/lobby/mobileLobby/", "bonusChime", "wav", "1"},
    };
    bar(512, 128, {200, 40, 60, 255}, {60, 10, 20, 255})
        .writePng(root / "assets/Binary/lobby/mobileLobby/lobbyBanner.png");
    writeText(root / "assets/Text/lobby/mobileLobby/culture/tips.txt",
              "Spin the wheel every day for free credits.\n");
    writeBytes(root / "assets/Sound/lobby/mobileLobby/bonusChime.wav", tone(880, 1320, 250, 0.3));
    std::ostringstream json;
    json << "{\n  \"version\": \"1\",\n  \"files\": [\n";
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Listed& f = files[i];
        json << "    {\"file\": \"" << f.file << "\", \"extension\": \"" << f.extension
             << "\", \"path\": \"" << f.path << "\", \"version\": \"" << f.version << "\"}"
             << (i + 1 < files.size() ? "," : "") << "\n";
    }
    json << "  ]\n}\n";
    writeText(root / "assets/Text/lobby/mobileLobby/assetManager/config_from_v_0_0_5.json",
              json.str());
}

// A face-like photo: a coloured background with a head and shoulders.
Canvas samplePhoto(int seed) {
    const Rgba back{std::uint8_t(60 + (seed * 53) % 180), std::uint8_t(60 + (seed * 97) % 180),
                    std::uint8_t(60 + (seed * 31) % 180), 255};
    Canvas c(100, 100);
    c.fillRect(0, 0, 100, 100, back);
    c.disc(50, 38, 20, {240, 210, 180, 255});
    c.disc(50, 110, 42, {250, 250, 250, 255});
    return c;
}

// The desktop social sandbox's sample account, its 60 friends and everyone's photo, where the
// server publishes them: social/<id>/picture.
void writeSocialSandbox(const fs::path& root) {
    constexpr int kFriends = 60;
    nlohmann::ordered_json friends = nlohmann::ordered_json::array();
    for (int i = 1; i <= kFriends; ++i) {
        char id[16];
        std::snprintf(id, sizeof id, "sf-%02d", i);
        char name[32];
        std::snprintf(name, sizeof name, "Friend %02d", i);
        friends.push_back({{"id", id}, {"name", name}, {"username", std::string("nick") + id}});
        samplePhoto(i).writePng(root / "social" / id / "picture");
    }
    samplePhoto(0).writePng(root / "social/sandbox-player/picture");
    nlohmann::ordered_json account = {
        {"id", "sandbox-player"},         {"name", "Sandy Player"}, {"email", "sandy@example.com"},
        {"accessToken", "sandbox-token"}, {"friends", friends},     {"score", 1200}};
    writeText(root / "social/social-sandbox.json", account.dump(2) + "\n");
}

}  // namespace

void writeLobby(const fs::path& out, const fs::path& fontDir) {
    writeEmbedded(out / "embedded");

    const fs::path binary = out / "assets/Binary/lobby/mobileLobby";
    const fs::path text = out / "assets/Text/lobby/mobileLobby";
    const fs::path sound = out / "assets/Sound/lobby/mobileLobby";
    writeLobbyAtlas(binary, fontDir, out / "fonts");
    writeRegistrationAtlas(binary, fontDir);
    writeCoinAtlas(binary);
    writePromoStylesAtlas(binary);
    writeOverlayArt(binary, sound);
    writeWheelAtlas(binary, out / "embedded");
    writeBackgroundParticles(text / "particles");
    for (const char* font : kLobbyFonts) {
        copyFontTable(out / "fonts", binary / "fonts", font);
    }
    writeBytes(sound / "openLobby.wav", tone(523, 784, 300, 0.3));
    // The wheel's peg clicks.
    writeBytes(sound / "WhellSound_03.wav", tone(2400, 1800, 30, 0.4));
    writeBytes(sound / "WhellSound_04.wav", tone(2000, 1500, 35, 0.4));
    writeBytes(sound / "gameChosen.wav", tone(660, 990, 200, 0.3));
    writeBytes(sound / "openView.wav", tone(440, 660, 120, 0.3));
    writeBytes(sound / "settingsTextFly.wav", tone(900, 600, 150, 0.3));
    writeBytes(sound / "slide.wav", tone(300, 500, 100, 0.3));
    writeBytes(sound / "collect.wav", tone(1000, 1500, 200, 0.3));
    writeBytes(sound / "startGame.wav", tone(392, 784, 400, 0.3));
    writeBytes(sound / "starShine.wav", tone(1200, 2400, 600, 0.3));

    writeText(text / "gameAssetsMisc/gameATFAssetsPath.json",
              "{\n  \"atfPath\": [\n"
              "    {\"appPath\": \"assets/Binary/game/slotGame/spriteSheet/{gameName}/\", "
              "\"file\": \"ui\", \"ext\": \".txt\"},\n"
              "    {\"appPath\": \"assets/Binary/game/slotGame/spriteSheet/{gameName}/\", "
              "\"file\": \"winLine\", \"ext\": \".txt\"},\n"
              "    {\"appPath\": \"assets/Binary/game/slotGame/spriteSheet/{gameName}/\", "
              "\"file\": \"fruits\", \"ext\": \".txt\"}\n  ]\n}\n");
    writeText(text / "culture/en-GB.json",
              "{\n  \"culture\": \"en-GB\",\n  \"loading\": \"Loading...\",\n"
              "  \"errorDownloadingAssets\": \"The lobby could not be loaded.\",\n"
              "  \"errorDownloadingAssetsRetry\": \"Loading again, attempt {x}\"\n}\n");
    // Shipped, not listed for download: the download pass saves no JSON files.
    writeCultureTexts(text / "culture");
    writeText(text / "culture/de-DE.json",
              "{\n  \"culture\": \"de-DE\",\n  \"loading\": \"Wird geladen...\",\n"
              "  \"errorDownloadingAssets\": \"Die Lobby konnte nicht geladen werden.\",\n"
              "  \"errorDownloadingAssetsRetry\": \"Neuer Versuch {x}\"\n}\n");

    // The built-in server root; a "serverURL" store overrides it. The keyboard test mode sends
    // "DEMO" spins, which a real server refuses: off here, the demo turns it on for itself.
    writeText(out / "settings.json",
              "{\n  \"serverRoot\": \"https://games.vuvizodizav.invalid/CasinoService1Sim/web\",\n"
              "  \"socialPictureRoot\": \"social/\",\n"
              "  \"keyboardTestMode\": false\n}\n");

    writeResourceRoot(out / "server/lobbyresources/iOS");
    writeShopPromotions(out / "server/lobbyresources/iOS");
    writeSocialSandbox(out / "server");
    inboxPicture().writePng(out / "server/inbox/inboxWelcome.png");
}

}  // namespace assetgen
