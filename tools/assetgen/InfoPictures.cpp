#include "InfoPictures.hpp"

#include <cmath>
#include <sstream>

namespace assetgen {

namespace {

void add(std::ostringstream& xml, const std::string& name, int x, int y, int w, int h) {
    xml << "  <SubTexture name=\"" << name << "\" x=\"" << x << "\" y=\"" << y << "\" width=\"" << w
        << "\" height=\"" << h << "\"/>\n";
}

// The reels' symbols again, for the paytable and the tip: the same colours.
struct Symbol {
    const char* id;
    Rgba colour;
};
constexpr Symbol kSymbols[] = {
    {"A", {220, 40, 40, 255}}, {"K", {230, 200, 30, 255}}, {"B", {40, 90, 230, 255}},
    {"V", {40, 180, 70, 255}}, {"W", {200, 40, 200, 255}}, {"S", {40, 200, 210, 255}},
};

// A five-pointed star filling its box.
void star(Canvas& c, int x, int y, int w, int h, Rgba colour) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, outer = std::min(w, h) / 2.0 - 2;
    const double inner = outer * 0.45, pi = 3.14159265358979323846;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
            const double r = std::hypot(dx, dy);
            double a = std::atan2(dx, -dy);
            if (a < 0)
                a += 2 * pi;
            const double sector = 2 * pi / 5;
            const double t = std::fabs(std::fmod(a, sector) - sector / 2) / (sector / 2);
            if (r <= inner + (outer - inner) * t)
                c.set(px, py, colour);
        }
}

// One strip of a scene animation: each frame a band at a height that moves with the frame.
void strip(Canvas& c, int x, int y, Rgba base, Rgba band) {
    const int frames = kClipStartFrames + kClipLoopFrames + kClipStopFrames;
    for (int f = 0; f < frames; ++f) {
        const int fx = x + f * kClipFrame;
        c.fillRect(fx, y, kClipFrame, kClipFrame, base);
        c.fillRect(fx, y + 4 + (f * 6) % (kClipFrame - 12), kClipFrame, 8, band);
    }
}

}  // namespace

std::string drawInfoPictures(Canvas& sheet, int y) {
    std::ostringstream xml;
    const Rgba gold{210, 170, 60, 255}, dark{120, 90, 30, 255};
    // The paytable's frame: two sides 720 high, a top and a bottom 978 wide.
    for (int side = 0; side < 2; ++side) {
        const int x = side * 14;
        sheet.fillRect(x, y, 12, 720, dark);
        sheet.fillRect(x + 3, y, 6, 720, gold);
        add(xml, side == 0 ? "infoBgLeft0000" : "infoBgRight0000", x, y, 12, 720);
    }
    for (int edge = 0; edge < 2; ++edge) {
        const int ey = y + edge * 14;
        sheet.fillRect(30, ey, 978, 12, dark);
        sheet.fillRect(30, ey + 3, 978, 6, gold);
        add(xml, edge == 0 ? "infoBgTop0000" : "infoBgBottom0000", 30, ey, 978, 12);
    }
    int x = 30;
    for (const Symbol& s : kSymbols) {
        const Rgba edgeColour{static_cast<std::uint8_t>(s.colour.r / 2),
                              static_cast<std::uint8_t>(s.colour.g / 2),
                              static_cast<std::uint8_t>(s.colour.b / 2), 255};
        sheet.fillRect(x, y + 30, 96, 96, edgeColour);
        sheet.fillRect(x + 4, y + 34, 88, 88, s.colour);
        sheet.disc(x + 48, y + 78, 18, {255, 255, 255, 255});
        add(xml, std::string(s.id) + "0000", x, y + 30, 96, 96);
        x += 100;
    }
    // The line badge: a light disc (drawn faint by the game).
    sheet.disc(656, y + 46, 15, {255, 255, 255, 255});
    add(xml, "winLineIdBg", 640, y + 30, 32, 32);
    // The multiplier badge's bar and its star.
    const char* bar[] = {"CreditsButtonLeft.png", "CreditsButtonCenter.png",
                         "CreditsButtonRight.png"};
    for (int p = 0; p < 3; ++p) {
        const int bx = 680 + p * 42;
        sheet.gradientRect(bx, y + 30, 40, 40, {200, 60, 40, 255}, {120, 20, 20, 255});
        sheet.fillRect(bx, y + 30, 40, 2, gold);
        add(xml, bar[p], bx, y + 30, 40, 40);
    }
    // The tip's plate: a dark panel with a gold rim.
    sheet.fillRect(30, y + 130, 420, 220, gold);
    sheet.gradientRect(34, y + 134, 412, 212, {40, 30, 90, 255}, {15, 10, 40, 255});
    add(xml, "tipBackground", 30, y + 130, 420, 220);
    star(sheet, 460, y + 130, 324, 364, {255, 230, 90, 255});
    add(xml, "star.png", 460, y + 130, 324, 364);
    // The scene animations' pictures, cut into frames by their own tables.
    strip(sheet, 30, y + 500, {60, 10, 20, 255}, {200, 40, 60, 255});
    add(xml, "curtain", 30, y + 500,
        kClipFrame * (kClipStartFrames + kClipLoopFrames + kClipStopFrames), kClipFrame);
    strip(sheet, 30, y + 570, {150, 120, 60, 255}, {230, 200, 120, 255});
    add(xml, "ArenoxSand", 30, y + 570,
        kClipFrame * (kClipStartFrames + kClipLoopFrames + kClipStopFrames), kClipFrame);
    return xml.str();
}

}  // namespace assetgen
