/*
 * Makes the clips, hit areas and close control that an overlay adds to itself, and starts or rests
 * the clips on a clock. Missing art is carried as a null clip, which play() and rest() accept, so
 * a showing can go on without it. Closing and Owned hold what a showing leaves pending: the
 * auto-close timer, and the tweens and delayed calls that have to end with the overlay.
 */
#include "vuvizodizav/slots/intern/view/notification/OverlayParts.hpp"

namespace vuvizodizav::slots::intern::view::notification::parts {

namespace display = platform::display;

Clip clipOf(std::initializer_list<Atlas> atlases, const std::string& prefix, bool loop, float fps) {
    std::vector<std::shared_ptr<display::Texture>> frames;
    for (const Atlas& atlas : atlases)
        if (atlas)
            for (auto& frame : atlas->getTextures(prefix))
                frames.push_back(std::move(frame));
    // Callers get null here, not an empty clip, and have to test for it before reading a width or
    // position.
    if (frames.empty())
        return nullptr;
    auto clip = std::make_shared<display::MovieClip>(std::move(frames), fps);
    clip->setLoop(loop);
    clip->stop();
    clip->setVisible(false);
    return clip;
}

std::shared_ptr<display::Quad> box(float width, float height, std::uint32_t colour,
                                   bool touchable) {
    auto quad = std::make_shared<display::Quad>(width, height, colour);
    quad->setAlpha(0);
    quad->setTouchable(touchable);
    return quad;
}

// With x = 400 the hit square covers 400 to 472 across and 5 to 77 down, and the image fills its
// top right quarter from 436, 5. The square goes in first, so a missing texture still leaves
// something to tap.
void addCloseButton(display::Sprite& overlay, const Atlas& textureAtlas, float x) {
    constexpr float kSize = 36;
    auto area = box(2 * kSize, 2 * kSize, 0xFFFFFF, true);
    area->setName("closeButton");
    area->setX(x);
    area->setY(5);
    overlay.addChild(area);
    auto texture = textureAtlas ? textureAtlas->getTexture("Close_button.png") : nullptr;
    if (!texture)
        return;
    auto image = std::make_shared<display::Image>(std::move(texture));
    image->setWidth(kSize);
    image->setHeight(kSize);
    image->setX(x + kSize);
    image->setY(5);
    image->setName("closeButton");
    overlay.addChild(image);
}

bool closeTapped(const display::TouchEvent& event) {
    if (event.touches().size() != 1)
        return false;
    const display::Touch& touch = event.touches().front();
    if (touch.phase != display::TouchPhase::ENDED)
        return false;
    // The touch holds its target weakly, so the target may be gone by now; that counts as no tap.
    auto target = touch.target.lock();
    return target && target->name() == "closeButton";
}

void play(const Clip& clip, const std::shared_ptr<display::Juggler>& clock) {
    if (!clip)
        return;
    clip->setVisible(true);
    if (clock)
        clock->add(clip);
    clip->play();
}

void rest(const Clip& clip, const std::shared_ptr<display::Juggler>& clock, bool offClock) {
    if (!clip)
        return;
    clip->stop();
    clip->setVisible(false);
    if (offClock && clock)
        clock->remove(clip.get());
}

// One timer object serves all showings: it is made on first use, then reset and given the new
// delay.
void Closing::autoCloseAfter(std::int64_t ms) {
    stop();
    if (!timer_)
        timer_ = std::make_unique<platform::core::Timer>(platform::core::Timebase::scheduler(), ms);
    timer_->setDelay(ms);
    timer_->onTick = [this] { close(); };
    timer_->start();
}

void Closing::stop() {
    if (timer_)
        timer_->reset();
}

// The timer is reset before the signal goes out, so a listener that starts a new auto close keeps
// it running.
void Closing::close() {
    stop();
    closeNotification_.dispatch();
}

void Owned::keep(std::shared_ptr<platform::tween::Tween> tween) {
    // Dropping null and finished entries on each call keeps the list from growing over repeated
    // showings.
    std::erase_if(tweens_, [](const auto& t) { return !t || !t->active(); });
    tweens_.push_back(std::move(tween));
}

void Owned::cancel() {
    for (auto& tween : tweens_)
        if (tween)
            tween->kill();
    tweens_.clear();
}

}  // namespace vuvizodizav::slots::intern::view::notification::parts
