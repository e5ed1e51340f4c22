#include "Registration.hpp"

#include <algorithm>
#include <cmath>

#include "TextArt.hpp"

namespace assetgen {

namespace {

// Cuts the picture to a pill: round ends of half its height, edges by coverage of 4x4 samples.
void capsule(Canvas& c) {
    const double r = c.height() / 2.0;
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
                    const double cx = std::clamp(px, r, c.width() - r);
                    inside += std::hypot(px - cx, py - r) <= r;
                }
            }
            Rgba p = c.get(x, y);
            p.a = std::uint8_t(p.a * inside / 16);
            c.set(x, y, p);
        }
    }
}

// Lightens the upper half towards white, most at the top, keeping each pixel's alpha, so the
// sheen follows the pill's outline and never shows what lies behind it.
void gloss(Canvas& c) {
    const int half = c.height() / 2;
    for (int y = 0; y < half; ++y) {
        const double t = 0.3 * (1.0 - double(y) / half);
        for (int x = 0; x < c.width(); ++x) {
            Rgba p = c.get(x, y);
            const auto up = [t](std::uint8_t v) { return std::uint8_t(v + (255 - v) * t); };
            c.set(x, y, {up(p.r), up(p.g), up(p.b), p.a});
        }
    }
}

// A button: a rounded bar in its colour with a sheen on its upper half, its label in white
// across the middle (the pictures carry their own text, as the window puts none over them).
Canvas button(int w, int h, Rgba colour, const std::filesystem::path& fontDir = {},
              const std::u32string& label = {}) {
    Canvas c(w, h);
    const Rgba dark{std::uint8_t(colour.r / 2), std::uint8_t(colour.g / 2),
                    std::uint8_t(colour.b / 2), 255};
    c.gradientRect(0, 0, w, h, colour, dark);
    capsule(c);
    gloss(c);
    if (!label.empty()) {
        const auto bold = fontDir / "OpenSans-Bold.ttf";
        // As large as fits in the bar, at most half its height.
        int size = h / 2;
        while (size > 8 && textWidth(bold, label, size) > w - h * 0.8)
            --size;
        drawText(c, bold, label, size, (w - textWidth(bold, label, size)) / 2,
                 h / 2.0 + size * 0.36, {255, 255, 255, 255});
    }
    return c;
}

Canvas plain(int w, int h, Rgba colour) {
    Canvas c(w, h);
    c.fillRect(0, 0, w, h, colour);
    return c;
}

Canvas stars() {
    Canvas c(228, 147);
    c.gradientRect(0, 0, 228, 147, {30, 20, 80, 255}, {10, 5, 40, 255});
    const int points[][2] = {{20, 20},   {60, 110},  {100, 40}, {150, 90}, {200, 25},
                             {210, 130}, {120, 130}, {40, 70},  {180, 60}, {90, 10}};
    for (const auto& p : points) {
        c.disc(p[0], p[1], 2, {255, 255, 220, 255});
    }
    return c;
}

Canvas cross(int size, Rgba colour) {
    Canvas c(size, size);
    c.disc(size / 2.0, size / 2.0, size / 2.0, colour);
    for (int i = size / 4; i < size * 3 / 4; ++i) {
        c.fillRect(i, i, 3, 3, {255, 255, 255, 255});
        c.fillRect(size - i - 3, i, 3, 3, {255, 255, 255, 255});
    }
    return c;
}

}  // namespace

NamedArt registrationFrames(const std::filesystem::path& fontDir) {
    const Rgba social{59, 89, 182, 255};
    const Rgba email{230, 126, 34, 255};
    const Rgba guest{39, 174, 96, 255};
    const Rgba gold{240, 190, 40, 255};
    const Rgba violet{142, 68, 173, 255};
    const auto& f = fontDir;
    // Only the text: the line shows over the window's stars.
    Canvas copyright(300, 16);
    drawText(copyright, f / "OpenSans-Regular.ttf", U"\u00A9 VELMORA", 12,
             (300 - textWidth(f / "OpenSans-Regular.ttf", U"\u00A9 VELMORA", 12)) / 2, 13,
             {255, 255, 255, 255});
    return {
        {"starsBackgroundForNotification.png", stars()},
        {"facebookButton.png", button(400, 70, social, f, U"LOG IN WITH FACEBOOK")},
        {"registerWithEmailButton.png", button(400, 60, email, f, U"SIGN UP WITH E-MAIL")},
        {"InviteFriendsButton.png", button(400, 60, social, f, U"INVITE FRIENDS")},
        {"guestButton.png", button(190, 60, guest, f, U"PLAY AS GUEST")},
        {"VeduzivEzodadButton.png", button(190, 60, gold, f, U"E-MAIL LOG IN")},
        {"orButton.png", button(60, 24, {200, 200, 200, 255}, f, U"OR")},
        {"promoCodeDivider.png", plain(400, 4, {200, 200, 255, 255})},
        {"copyrightButton.png", std::move(copyright)},
        {"returnToSelectionButton.png", button(480, 60, violet, f, U"BACK")},
        {"sendEmailLoginButton.png", button(140, 60, guest, f, U"LOG IN")},
        {"returnToLogin.png", button(480, 60, violet, f, U"BACK")},
        {"signUp.png", button(140, 60, email, f, U"SIGN UP")},
        {"startPlayingNow.png", button(480, 70, guest, f, U"START PLAYING NOW")},
        {"sendButton.png", button(140, 60, email, f, U"SEND")},
        {"textInputDeleteButton.png", cross(40, {200, 40, 40, 255})},
    };
}

NamedArt registrationSpriteFrames() {
    NamedArt frames;
    for (const char* piece : {"top_left", "top_middle", "top_right", "middle_left", "middle_middle",
                              "middle_right", "bottom_left", "bottom_middle", "bottom_right"}) {
        Canvas c(16, 16);
        c.gradientRect(0, 0, 16, 16, {90, 60, 20, 255}, {200, 150, 40, 255});
        frames.push_back({std::string("cashierBG_") + piece + ".png", c});
    }
    frames.push_back({"Close_button.png", cross(24, {200, 40, 40, 255})});
    return frames;
}

}  // namespace assetgen
