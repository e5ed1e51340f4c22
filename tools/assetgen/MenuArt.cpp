/*
 * Draws ten small pictograms in hard-edged white and writes each as a PNG into one folder. Each
 * picture has a function that builds its own canvas, and where clear pixels cut a hole they are
 * painted after the white, so the order of the drawing calls shapes the result. The pictures share
 * no state, and writeMenuArt fixes the file name each one gets.
 */
#include "MenuArt.hpp"

#include <cmath>
#include <functional>

#include "Canvas.hpp"

namespace assetgen {

namespace {

// The shapes below use literal coordinates around a centre of 24, so changing this size does not
// scale them.
constexpr int kSize = 48;
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// Sets every pixel whose centre passes inside.
void shape(Canvas& c, Rgba colour, const std::function<bool(double, double)>& inside) {
    // Pixels that fail the test keep their old colour, which lets several shapes stack on one
    // canvas.
    for (int y = 0; y < c.height(); ++y) {
        for (int x = 0; x < c.width(); ++x) {
            if (inside(x + 0.5, y + 0.5)) {
                c.set(x, y, colour);
            }
        }
    }
}

bool inDisc(double x, double y, double cx, double cy, double r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

Canvas house() {
    Canvas c(kSize, kSize);
    // Roof: a triangle over the body.
    shape(c, kWhite, [](double x, double y) {
        // The half width grows by 1.1 per unit below the apex at y 6. At y 24 it is 19.8, so the
        // roof overhangs the body, which spans x 11 to 37.
        return y >= 6 && y <= 24 && std::abs(x - 24) <= (y - 6) * 1.1;
    });
    c.fillRect(11, 24, 26, 18, kWhite);
    c.fillRect(20, 30, 8, 12, kClear);
    return c;
}

Canvas social() {
    Canvas c(kSize, kSize);
    shape(c, kWhite, [](double x, double y) {
        // Distance from an inner square of half side 14. Allowing 6 beyond it gives a rounded
        // square from 4 to 44.
        const double dx = std::max(0.0, std::abs(x - 24) - 14),
                     dy = std::max(0.0, std::abs(y - 24) - 14);
        return dx * dx + dy * dy <= 36;
    });
    // The letter, cut out.
    c.fillRect(24, 14, 5, 30, kClear);
    c.fillRect(24, 12, 11, 5, kClear);
    c.fillRect(19, 22, 15, 5, kClear);
    return c;
}

Canvas trophy() {
    Canvas c(kSize, kSize);
    // The disc reaches above the canvas and down to y 24; the cut at 22 gives the cup a flat base.
    shape(c, kWhite, [](double x, double y) { return y <= 22 && inDisc(x, y, 24, 10, 14); });
    c.fillRect(10, 6, 28, 6, kWhite);
    c.fillRect(21, 22, 6, 10, kWhite);
    c.fillRect(14, 32, 20, 4, kWhite);
    c.fillRect(12, 36, 24, 6, kWhite);
    return c;
}

Canvas flag() {
    Canvas c(kSize, kSize);
    c.fillRect(10, 6, 4, 38, kWhite);
    shape(c, kWhite, [](double x, double y) {
        // The notch opens once (x - 30) * 0.9 exceeds 1, just past x 31, and is 16 high at x 40.
        return x >= 14 && x <= 40 && y >= 8 && y <= 26 &&
               !(x > 30 && std::abs(y - 17) < (x - 30) * 0.9 - 1);
    });
    return c;
}

Canvas gear(double outer, double inner, double hole, int teeth) {
    Canvas c(kSize, kSize);
    shape(c, kWhite, [&](double x, double y) {
        const double dx = x - 24, dy = y - 24, r = std::sqrt(dx * dx + dy * dy);
        // The angle counted in teeth. The floor below also handles negative angles: -0.25 has the
        // fraction 0.75 and falls in a gap.
        const double a = std::atan2(dy, dx) * teeth / (2 * M_PI);
        const bool tooth = a - std::floor(a) < 0.5;
        return r >= hole && (r <= inner || (tooth && r <= outer));
    });
    return c;
}

Canvas gamepad() {
    Canvas c(kSize, kSize);
    shape(c, kWhite, [](double x, double y) {
        return (y >= 14 && y <= 34 && x >= 12 && x <= 36) || inDisc(x, y, 13, 26, 9) ||
               inDisc(x, y, 35, 26, 9);
    });
    // The cross and the two buttons, cut out.
    c.fillRect(10, 22, 10, 3, kClear);
    c.fillRect(13, 19, 3, 10, kClear);
    shape(c, kClear, [](double x, double y) {
        return inDisc(x, y, 33, 21, 2.5) || inDisc(x, y, 37, 27, 2.5);
    });
    return c;
}

Canvas phone() {
    Canvas c(kSize, kSize);
    c.fillRect(14, 4, 20, 40, kWhite);
    c.fillRect(17, 9, 14, 28, kClear);
    shape(c, kClear, [](double x, double y) { return inDisc(x, y, 24, 40.5, 2); });
    return c;
}

Canvas info() {
    Canvas c(kSize, kSize);
    shape(c, kWhite, [](double x, double y) { return inDisc(x, y, 24, 24, 20); });
    shape(c, kClear, [](double x, double y) { return inDisc(x, y, 24, 14, 3.2); });
    c.fillRect(21, 20, 6, 17, kClear);
    return c;
}

Canvas arrow() {
    Canvas c(32, 32);
    // Points right; the menu turns it down when its group opens.
    shape(c, kWhite,
          [](double x, double y) { return x >= 8 && std::abs(y - 16) <= (26 - x) * 0.75; });
    return c;
}

Canvas wheel() {
    Canvas c(kSize, kSize);
    shape(c, kWhite, [](double x, double y) {
        const double dx = x - 24, dy = y - 24, r = std::sqrt(dx * dx + dy * dy);
        // The angle in eighths of a turn, so whole numbers are the eight spokes. A tolerance of
        // 0.12 is 5.4 degrees to either side.
        const double a = std::atan2(dy, dx) * 4 / M_PI;
        const bool spoke = std::abs(a - std::round(a)) < 0.12;
        return (r >= 16 && r <= 21) || r <= 5 || (spoke && r <= 21);
    });
    return c;
}

}  // namespace

void writeMenuArt(const std::filesystem::path& dir) {
    house().writePng(dir / "Side_menu_03.png");
    social().writePng(dir / "facebook.png");
    trophy().writePng(dir / "achievements.png");
    flag().writePng(dir / "tournaments.png");
    gear(20, 15, 7, 8).writePng(dir / "settings.png");
    gamepad().writePng(dir / "gameSettings.png");
    phone().writePng(dir / "appSettings.png");
    info().writePng(dir / "aboutUs.png");
    arrow().writePng(dir / "arrow.png");
    wheel().writePng(dir / "wofIcon.png");
}

}  // namespace assetgen
