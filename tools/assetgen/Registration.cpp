#include "Registration.hpp"

namespace assetgen {

namespace {

// A button: a rounded bar in its colour with a light band, so that each reads apart in a
// screenshot.
Canvas button(int w, int h, Rgba colour) {
    Canvas c(w, h);
    const Rgba dark{std::uint8_t(colour.r / 2), std::uint8_t(colour.g / 2),
                    std::uint8_t(colour.b / 2), 255};
    c.gradientRect(h / 2, 0, w - h, h, colour, dark);
    c.disc(h / 2.0, h / 2.0, h / 2.0, colour);
    c.disc(w - h / 2.0, h / 2.0, h / 2.0, dark);
    c.fillRect(h / 2, h / 6, w - h, h / 8, {255, 255, 255, 160});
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

NamedArt registrationFrames() {
    const Rgba social{59, 89, 182, 255};
    const Rgba email{230, 126, 34, 255};
    const Rgba guest{39, 174, 96, 255};
    const Rgba gold{240, 190, 40, 255};
    const Rgba violet{142, 68, 173, 255};
    return {
        {"starsBackgroundForNotification.png", stars()},
        {"facebookButton.png", button(400, 70, social)},
        {"registerWithEmailButton.png", button(400, 60, email)},
        {"InviteFriendsButton.png", button(400, 60, social)},
        {"guestButton.png", button(190, 60, guest)},
        {"VeduzivEzodadButton.png", button(190, 60, gold)},
        {"orButton.png", button(60, 24, {200, 200, 200, 255})},
        {"promoCodeDivider.png", plain(400, 4, {200, 200, 255, 255})},
        {"copyrightButton.png", plain(300, 16, {120, 120, 160, 255})},
        {"returnToSelectionButton.png", button(480, 60, violet)},
        {"sendEmailLoginButton.png", button(140, 60, guest)},
        {"returnToLogin.png", button(480, 60, violet)},
        {"signUp.png", button(140, 60, email)},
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
