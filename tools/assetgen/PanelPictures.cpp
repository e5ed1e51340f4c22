/*
 * Paints the slot panel's icons, bars and backgrounds onto the caller's sheet and records an atlas
 * line for each from the same coordinates. The pictures are laid out in rows from y downwards,
 * with a running row position that moves on by each row's height plus a two-pixel gap. Painting
 * and recording stay side by side, so a picture that moves must move in both calls. The collected
 * lines come back as text without a surrounding element, for the caller to place inside its atlas
 * document.
 */
#include "PanelPictures.hpp"

#include <cmath>
#include <sstream>

namespace assetgen {

namespace {

// Collects the atlas lines in call order. Names go in unescaped, so they must hold no XML special
// characters.
struct Frames {
    std::ostringstream xml;
    void add(const std::string& name, int x, int y, int w, int h) {
        xml << "  <SubTexture name=\"" << name << "\" x=\"" << x << "\" y=\"" << y << "\" width=\""
            << w << "\" height=\"" << h << "\"/>\n";
    }
};

// A round icon of the panel: a coloured disc with a light rim and a symbol in white.
void roundIcon(Canvas& c, int x, int y, int size, Rgba fill, int symbol) {
    const double r = size / 2.0;
    const double cx = x + r, cy = y + r;
    // The rim is what remains of the light disc once the fill, 4 pixels smaller in radius, covers
    // it, so the two discs must keep this order.
    c.disc(cx, cy, r - 1, {240, 240, 240, 255});
    c.disc(cx, cy, r - 5, fill);
    const Rgba white{255, 255, 255, 255};
    switch (symbol) {
        case 0:  // spin: a triangle pointing right
            // One column per step, each a pixel shorter than the last and centred on cy. For a
            // 96-pixel icon, r is 48: the heights run from 48 down to 1, starting 16 pixels left
            // of the centre.
            for (int i = 0; i < int(r); ++i) {
                const int h = int(r) - i;
                c.fillRect(int(cx - r / 3) + i / 1, int(cy) - h / 2, 1, h, white);
            }
            break;
        case 1:  // stop: a square
            c.fillRect(int(cx - r / 3), int(cy - r / 3), int(r * 2 / 3), int(r * 2 / 3), white);
            break;
        case 2:  // collect: a coin
            c.disc(cx, cy, r / 2.5, {255, 215, 60, 255});
            break;
        case 3:  // continue: two bars
            c.fillRect(int(cx - r / 3), int(cy - r / 3), int(r / 5), int(r * 2 / 3), white);
            c.fillRect(int(cx + r / 8), int(cy - r / 3), int(r / 5), int(r * 2 / 3), white);
            break;
        case 4:  // auto: a ring
            // The ring is a white disc with the fill colour painted over its middle, which works
            // because the fill also surrounds it.
            c.disc(cx, cy, r / 2.2, white);
            c.disc(cx, cy, r / 3.5, fill);
            break;
        default:  // a dot
            c.disc(cx, cy, r / 4, white);
            break;
    }
}

}  // namespace

std::string drawPanelPictures(Canvas& sheet, int y) {
    Frames f;
    // The play buttons, 96 px each (drawn at half size).
    const struct {
        const char* name;
        Rgba fill;
        int symbol;
    } play[] = {
        {"spin", {40, 170, 60, 255}, 0},      {"stop", {200, 50, 50, 255}, 1},
        {"collect", {220, 150, 30, 255}, 2},  {"continue", {40, 120, 200, 255}, 3},
        {"autoSpin", {120, 60, 180, 255}, 4}, {"quitAutoSpin", {200, 60, 150, 255}, 1},
    };
    // The literal count must follow the table above. The step of 98 leaves two clear pixels
    // between 96-pixel icons, so filtering at an edge does not pick up the neighbour.
    for (int i = 0; i < 6; ++i) {
        const int x = 1 + i * 98;
        roundIcon(sheet, x, y, 96, play[i].fill, play[i].symbol);
        f.add(play[i].name, x, y, 96, 96);
    }
    int row = y + 98;
    // Small icons, 48 px.
    const struct {
        const char* name;
        Rgba fill;
    } small[] = {
        {"bet", {230, 190, 40, 255}},       {"winlines", {60, 180, 220, 255}},
        {"info", {90, 90, 200, 255}},       {"freeSpinsCounter", {40, 160, 120, 255}},
        {"userLevels", {220, 80, 80, 255}}, {"gameLevels", {240, 160, 40, 255}},
        {"HomeIcon", {60, 60, 60, 255}},
    };
    for (int i = 0; i < 7; ++i) {
        const int x = 1 + i * 50;
        // Symbol 5 has no case of its own in roundIcon, so these icons get the default dot.
        roundIcon(sheet, x, row, 48, small[i].fill, 5);
        f.add(small[i].name, x, row, 48, 48);
    }
    row += 50;
    // Three-piece backgrounds: the standard one, the corner one and the lobby button's.
    const struct {
        const char* left;
        const char* middle;
        const char* right;
        Rgba top, bottom;
    } bars[] = {
        {"bgIconLeft", "bgIconMiddle", "bgIconRight", {70, 40, 110, 255}, {30, 15, 60, 255}},
        {"cornerButton_left",
         "cornerButton_middle",
         "cornerButton_right",
         {110, 60, 30, 255},
         {60, 30, 10, 255}},
        {"lobbyLeft", "lobbyMiddle", "lobbyRight", {40, 110, 70, 255}, {15, 60, 30, 255}},
    };
    for (int i = 0; i < 3; ++i) {
        // Three 40-pixel pieces at steps of 42 take 124 pixels, and the groups start 130 apart.
        // The second group has its pieces at 131, 173 and 215.
        const int x0 = 1 + i * 130;
        for (int p = 0; p < 3; ++p) {
            const int x = x0 + p * 42;
            sheet.gradientRect(x, row, 40, 80, bars[i].top, bars[i].bottom);
            sheet.fillRect(x, row, 40, 2, {200, 200, 220, 255});
            sheet.fillRect(x, row + 78, 40, 2, {200, 200, 220, 255});
        }
        f.add(bars[i].left, x0, row, 40, 80);
        f.add(bars[i].middle, x0 + 42, row, 40, 80);
        f.add(bars[i].right, x0 + 84, row, 40, 80);
    }
    row += 82;
    // The nine pieces of the wheel's background.
    const char* nine[] = {"bgIconTopLeft",    "bgIconTopMiddle",    "bgIconTopRight",
                          "bgIconMiddleLeft", "bgIconMiddleMiddle", "bgIconMiddleRight",
                          "bgIconBottomLeft", "bgIconBottomMiddle", "bgIconBottomRight"};
    for (int i = 0; i < 9; ++i) {
        const int x = 1 + i * 42;
        sheet.fillRect(x, row, 40, 40, {25, 20, 55, 255});
        sheet.fillRect(x, row, 40, 3, {180, 160, 240, 255});
        f.add(nine[i], x, row, 40, 40);
    }
    // The level bars and their fill.
    const int bx = 1 + 9 * 42;
    // These bars stand to the right of the nine tiles, from x 379. Three of them at steps of 14
    // end at row + 40, level with the tiles, so one advance of 42 clears both.
    sheet.gradientRect(bx, row, 120, 12, {250, 200, 60, 255}, {200, 120, 20, 255});
    f.add("levelMeterBg", bx, row, 120, 12);
    sheet.fillRect(bx, row + 14, 120, 12, {30, 30, 30, 200});
    f.add("gameLevel_bar", bx, row + 14, 120, 12);
    sheet.fillRect(bx, row + 28, 120, 12, {40, 20, 20, 200});
    f.add("userLevel_bar", bx, row + 28, 120, 12);
    row += 42;
    // The settings panel's backdrop.
    sheet.gradientRect(1, row, 96, 48, {20, 20, 50, 230}, {60, 20, 70, 230});
    f.add("InfoGradientBG", 1, row, 96, 48);
    // The credits counter's bar and the two counters' icons.
    const char* credits[] = {"creditsBg_left", "creditsBg_center", "creditsBG_right"};
    for (int p = 0; p < 3; ++p) {
        // 99 follows the 96-pixel backdrop and its gap. The pieces end at 223, which puts the two
        // icons at 225 and 275.
        const int x = 99 + p * 42;
        sheet.gradientRect(x, row, 40, 48, {20, 70, 40, 255}, {10, 35, 20, 255});
        sheet.fillRect(x, row, 40, 2, {210, 170, 60, 255});
        sheet.fillRect(x, row + 46, 40, 2, {210, 170, 60, 255});
        f.add(credits[p], x, row, 40, 48);
    }
    roundIcon(sheet, 225, row, 48, {230, 180, 30, 255}, 2);
    f.add("creditsButtonIcon", 225, row, 48, 48);
    roundIcon(sheet, 275, row, 48, {220, 90, 40, 255}, 2);
    f.add("totalWonIconBig", 275, row, 48, 48);
    // From y the rows take 98 + 50 + 82 + 42 + 48 = 320 pixels, exactly kPanelPicturesHeight. A
    // further row needs that constant raised, because the UI sheet places its next picture right
    // below.
    return f.xml.str();
}

}  // namespace assetgen
