/*
 * Builds one of the castle's six rooms by its id and animates how it is entered and left.
 * construct loads the atlases, lets one builder lay out pictures, items and outcome views, and
 * leaves the room hidden and untouchable. start shows it, and touch comes on at once or, after an
 * entry tween, through shown, which first tells the controller. end turns touch off and then hides
 * the room, directly or when its exit tween completes. Child order matters throughout, since later
 * children are drawn over earlier ones. Endless tweens go into the shared list, because they never
 * finish by themselves.
 */
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Level.hpp"

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/tween/DisplayProperties.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Outcome.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

using platform::display::DisplayObject;
using platform::display::Image;
using platform::display::MovieClip;
namespace props = platform::tween::displayProperties;
namespace ease = platform::tween::ease;

namespace {

constexpr float kWidth = 1280, kHeight = 1024;
constexpr double kPi = 3.14159265358979323846;

// Joins a mirrored bounceOut for the first half to a plain one for the second. Both halves meet at
// 0.5, and the curve is symmetric: the values at t = 0.25 and t = 0.75 both use bounceOut(0.5) and
// add up to 1.
double bounceInOut(double t) {
    return t < 0.5 ? (1 - ease::bounceOut(1 - 2 * t)) / 2 : (1 + ease::bounceOut(2 * t - 1)) / 2;
}

// A tween property for rotation, in radians, used by the falling floor in end. It is static so
// that every tween shares one property object.
const props::DisplayProperty& turn() {
    static const props::DisplayProperty p(
        "rotation", [](const DisplayObject& o) { return double(o.rotation()); },
        [](DisplayObject& o, double v) { o.setRotation(float(v)); });
    return p;
}

double random() {
    return platform::core::Random::next();
}

std::shared_ptr<platform::display::TextureAtlas> atlasOf(ArcanelModel& model, const char* name,
                                                         const char* table) {
    try {
        // A failed load ends here as null, which picture and clip accept, so an unreadable atlas
        // does not stop the room from being built.
        return model.getAtlas(name, table);
    } catch (const std::exception& e) {
        // Blank pictures stand in: the game still plays.
        platform::core::trace(std::string("the castle's pictures cannot be read: ") + e.what());
        return nullptr;
    }
}

void animateOnLayer(const std::shared_ptr<MovieClip>& clip) {
    // With no bonus layer there is no juggler to join; the clip is then left as it is and building
    // goes on.
    if (auto layer = Main::displayFrameworkLayer())
        layer->juggler().add(clip);
}

std::shared_ptr<platform::display::TextField> outcomeText(float w, float h, float size) {
    auto text = std::make_shared<platform::display::TextField>(w, h, "", Assets::bitmapFont(), size,
                                                               0xFFFFFF);
    text->setHAlign(platform::display::text::HAlign::Center);
    text->setVAlign(platform::display::text::VAlign::Center);
    // The text lies over the area that takes the picks, so it must let touches through.
    text->setTouchable(false);
    return text;
}

}  // namespace

Level::Level(std::shared_ptr<ArcanelModel> model, std::shared_ptr<ArcanelController> controller,
             int id, std::shared_ptr<Tweens> tweens)
    : View(std::move(model), std::move(controller)), id_(id), tweens_(std::move(tweens)) {}

// The order is fixed: the atlases and blank_ must be ready before a builder runs, because picture,
// clip and hitArea use them. Rooms that grow on entry are set small around their centre here.
// Rooms 1 and 4 are not, since start gives them their place.
void Level::construct() {
    View::construct();
    if (auto m = std::static_pointer_cast<ArcanelModel>(model)) {
        atlas_ = atlasOf(*m, "Atlas", "AtlasXML");
        backgrounds_ = atlasOf(*m, "Background", "BackgroundXML");
    }
    blank_ = bonusMVC::blankTexture(4, 4);
    switch (id_) {
        case 1:
            buildDoors();
            break;
        case 2:
            buildCloths();
            placeAtCentre(0.8f);
            break;
        case 3:
            buildPans();
            placeAtCentre(0.5f);
            break;
        case 4:
            buildBarredRoom(0.6f);
            break;
        case 5:
            buildBarredRoom(0.8f);
            placeAtCentre(0.7f);
            break;
        default:
            buildStars();
            placeAtCentre(0.8f);
            break;
    }
    // Both switches are needed: start makes the room visible first and allows picks only later.
    hide();
    disableClick();
}

std::shared_ptr<Image> Level::picture(const std::string& name, float w, float h) {
    for (const auto& atlas : {atlas_, backgrounds_})
        if (atlas && atlas->getTexture(name))
            return bonusMVC::pictureOf(atlas, name, w, h);
    return bonusMVC::pictureOf(nullptr, name, w, h);
}

std::shared_ptr<MovieClip> Level::clip(const std::string& prefix, float fps, float w, float h) {
    for (const auto& atlas : {atlas_, backgrounds_})
        if (atlas && !atlas->getTextures(prefix).empty())
            return bonusMVC::clipOf(atlas, prefix, fps, w, h);
    return bonusMVC::clipOf(nullptr, prefix, fps, w, h);
}

// A blank picture stretched to the size wanted, so the area that takes the touch does not depend
// on the artwork's size.
std::shared_ptr<Image> Level::hitArea(float w, float h) {
    auto hit = std::make_shared<Image>(blank_);
    hit->setWidth(w);
    hit->setHeight(h);
    return hit;
}

// Creates the item and records it in items_, but leaves placing it and adding it to the room to
// the builder. Items are created in rising id order, so items_ is sorted by id.
std::shared_ptr<ClickableObject> Level::item(int id, float hitW, float hitH,
                                             std::shared_ptr<MovieClip> animation, bool looping) {
    auto made = View::create<ClickableObject>(id, model, controller, hitArea(hitW, hitH),
                                              std::move(animation), looping, !looping);
    items_.push_back(made);
    return made;
}

std::shared_ptr<View> Level::outcomeFor(const std::shared_ptr<ClickableObject>& owner,
                                        bool textOnly) {
    std::shared_ptr<Outcome> view;
    if (textOnly) {
        view = View::create<Outcome>(owner->id(), outcomeText(120, 100, 22), nullptr, nullptr);
    } else {
        auto collect = clip("collect", 4, 100, 100);
        view = View::create<Outcome>(owner->id(), outcomeText(200, 100, 23), picture("heart.png"),
                                     collect);
    }
    // The owner gets the view to show its result; the caller still has to place it and add it to a
    // parent.
    owner->setOutcomeImg(view);
    return view;
}

// Sways an object without end between its present y and down units below it. The target is taken
// from the current y, so the object must be placed first: a cloth at 600 with down 20 moves
// between 600 and 620.
void Level::loop(const std::shared_ptr<DisplayObject>& object, double down, double seconds) {
    auto t = platform::tween::Tween::create(object, seconds, {props::y().to(object->y() + down)});
    t->repeat(-1).yoyo(true);
    // Kept in the shared list because a tween that repeats for ever has to be stopped from
    // outside.
    tweens_->push_back(platform::tween::TweenEngine::shared().start(t));
}

// Sets both sides on their own, so a picture of other proportions is distorted to fill the room:
// 320 x 256 grows by 4 each way.
void Level::stretch(const std::shared_ptr<DisplayObject>& object) {
    object->setWidth(kWidth);
    object->setHeight(kHeight);
}

// Puts pivot and position both at (640, 512), so scaling works from the middle and scale 1 fills
// the screen exactly. At 0.8 the left edge lies at 640 - 0.8 * 640 = 128.
void Level::placeAtCentre(float scale) {
    setPivotX(kWidth / 2);
    setPivotY(kHeight / 2);
    setX(kWidth / 2);
    setY(kHeight / 2);
    setScale(scale);
}

void Level::buildDoors() {
    // One clip of all five doors behind the castle front: whichever is picked, all open.
    auto doors = clip("dors", 24, 280, 128);
    doors->setX(87);
    doors->setY(410);
    doors->setWidth(1120);
    doors->setHeight(512);
    addChild(doors);
    auto front = picture("CasleLeyer01.png", 320, 256);
    stretch(front);
    // The front covers the whole room and must not take touches itself.
    front->setTouchable(false);
    addChild(front);
    for (int id = 1; id <= 5; ++id) {
        auto hit = hitArea(200, 400);
        // Areas 200 wide at steps of 210 leave gaps of 10: door 1 starts at 130, door 5 at 970.
        hit->setX(130.f + 210.f * float(id - 1));
        hit->setY(500);
        addChild(hit);
        auto door = View::create<ClickableObject>(id, model, controller, hit, doors, false);
        items_.push_back(door);
        // The outcome is a child of the room, not of the door, so it is placed in room
        // coordinates, at the middle of the 200 x 400 area.
        auto view = outcomeFor(door, true);
        view->setX(hit->x() + 100);
        view->setY(hit->y() + 200);
        addChild(view);
    }
    auto rain = clip("rein", 18, 160, 128);
    stretch(rain);
    // The rain is added last and covers everything, so without this it would take the touches
    // meant for the doors.
    rain->setTouchable(false);
    rain->setLoop(true);
    rain->play();
    animateOnLayer(rain);
    addChild(rain);
}

void Level::buildCloths() {
    auto room = picture("2ndlevel_room.png", 320, 256);
    // Measured before stretch: afterwards the width would be 1280 and the factor 1. A room picture
    // 320 wide gives 4, which brings the bookshelf to the room's scale.
    const float sx = kWidth / room->width(), sy = kHeight / room->height();
    level2DoorImage = picture("2ndlevel_bookshelf.png", 70, 110);
    level2DoorImage->setX(500);
    level2DoorImage->setY(200);
    level2DoorImage->setScaleX(sx);
    level2DoorImage->setScaleY(sy);
    // Added before the room, so it lies behind the room picture and shows only where that is
    // transparent.
    addChild(level2DoorImage);
    stretch(room);
    addChild(room);
    for (int id = 6; id <= 10; ++id) {
        auto cloth = clip("cloth", 24, 80, 100);
        cloth->setScale(2);
        auto it = item(id, 150, 200, cloth);
        // Ids 6 to 10 land at x 200, 352, 504, 656 and 808.
        it->setX(200.f + 152.f * float(id - 6));
        it->setY(600);
        addChild(it);
        auto view = outcomeFor(it, false);
        // Read before the view becomes a child, so the view's own size cannot shift the middle.
        view->setX(it->width() / 2);
        it->addChild(view);
        // Called after setY, whose value loop starts from. The random depth of 15 to 45 and time
        // of 1 to 3 seconds keep the cloths from swaying in step.
        loop(it, 15 + 30 * random(), 1 + 2 * random());
    }
}

void Level::buildPans() {
    auto room = picture("3rdlevel_room.png", 320, 256);
    const float sx = kWidth / room->width(), sy = kHeight / room->height();
    stretch(room);
    addChild(room);
    level3floorImage = picture("3rdlevel_floorparts.png", 100, 30);
    // The pivot is set while the scale is still 1, so it is in the picture's own units. It makes
    // the floor piece turn about its middle when end drops it.
    level3floorImage->setPivotX(level3floorImage->width() / 2);
    level3floorImage->setPivotY(level3floorImage->height() / 2);
    level3floorImage->setScaleX(sx);
    level3floorImage->setScaleY(sy);
    level3floorImage->setX(1048);
    level3floorImage->setY(1020);
    addChild(level3floorImage);
    const float places[6][2] = {{130, 690}, {300, 660}, {470, 630},
                                {640, 600}, {850, 700}, {980, 780}};
    for (int id = 11; id <= 16; ++id) {
        const auto& at = places[id - 11];
        // The pan stands in the room, in front of its item.
        auto pan = clip("pan", 24, 120, 120);
        pan->setScale(0.7f);
        pan->setX(at[0]);
        pan->setY(at[1]);
        pan->setLoop(true);
        // Pans start on different frames so they do not run in step. The remainder keeps the index
        // inside a short clip: 7 with 5 frames gives frame 2.
        pan->setCurrentFrame(int(random() * 10) % pan->numFrames());
        addChild(pan);
        auto it = item(id, 150, 200, pan, true);
        it->setX(at[0]);
        it->setY(at[1]);
        addChild(it);
        // The pan was added before its item, so it has to be raised above it again.
        setChildIndex(pan.get(), numChildren() - 1);
        auto view = outcomeFor(it, false);
        view->setX(it->width() / 1.5f);
        view->setY(-150);
        it->addChild(view);
    }
}

// Builds room 4 with seven chests, ids 17 to 23, or room 5 with eight frogs, ids 24 to 31. The
// darkness is the alpha of the black quad behind the bars, which end fades away.
void Level::buildBarredRoom(float darkness) {
    auto room = picture(id_ == 4 ? "level4.png" : "level5.png", 320, 256);
    const float sx = kWidth / room->width(), sy = kHeight / room->height();
    bars = picture("bars.png", 100, 80);
    bars->setScaleX(sx);
    bars->setScaleY(sy);
    // The width already includes the scale: bars 100 x 80 at 4 times measure 400 x 320, which
    // gives x 440, and y 352 in room 4 or 192 in room 5.
    bars->setX((kWidth - bars->width()) / 2);
    // Room 4's window is in its middle, room 5's above its middle line.
    bars->setY(id_ == 4 ? (kHeight - bars->height()) / 2 : kHeight / 2 - bars->height());
    quad = std::make_shared<platform::display::Quad>(bars->width(), bars->height(), 0x000000);
    quad->setAlpha(darkness);
    quad->setX(bars->x());
    quad->setY(bars->y());
    // From back to front come quad, bars and room, so the dark and the bars show only through
    // transparent parts of the room picture.
    addChild(quad);
    addChild(bars);
    stretch(room);
    addChild(room);
    const bool chests = id_ == 4;
    const int first = chests ? 17 : 24, count = chests ? 7 : 8;
    for (int id = first; id < first + count; ++id) {
        auto animation = chests ? clip("chest", 24, 150, 130) : clip("frog", 24, 120, 110);
        animation->setScale(chests ? 1.f : 0.75f);
        auto it = item(id, 150, 200, animation);
        // Chests stand 160 apart from 130 to 1090, frogs 140 apart from 80 to 1060.
        it->setX(chests ? 130.f + 160.f * float(id - first) : 80.f + 140.f * float(id - first));
        it->setY(float(700 + 50 * random()));
        addChild(it);
        auto view = std::static_pointer_cast<Outcome>(outcomeFor(it, false));
        view->setX(it->width() / (chests ? 2.2f : 2.f));
        view->setY(-150);
        // The heart is optional in an outcome; where there is one, it is raised by its own height.
        if (view->heart())
            view->heart()->setY(view->heart()->y() - view->heart()->height());
        it->addChild(view);
        if (!chests)
            loop(it, 5 + 7 * random(), 1 + random());
    }
}

void Level::buildStars() {
    auto hall = picture("LSBackLeyer00.png", 320, 256);
    stretch(hall);
    addChild(hall);
    auto book = picture("book.png", 100, 70);
    book->setX(600);
    book->setY(450);
    book->setScale(1.5f);
    addChild(book);
    auto wizard = picture("wizard.png", 160, 220);
    // Centred before scaling, so that the pivot is in unscaled units and (640, 700) is the
    // wizard's middle.
    wizard->setPivotX(wizard->width() / 2);
    wizard->setPivotY(wizard->height() / 2);
    wizard->setX(640);
    wizard->setY(700);
    wizard->setScale(1.5f);
    addChild(wizard);
    {
        auto t = platform::tween::Tween::create(std::static_pointer_cast<DisplayObject>(wizard),
                                                1.8, {props::y().to(735)});
        // The same endless sway as loop gives, 35 down in 1.8 seconds, and kept in the list for
        // the same reason.
        t->repeat(-1).yoyo(true);
        tweens_->push_back(platform::tween::TweenEngine::shared().start(t));
    }
    for (int i = 0; i < 2; ++i) {
        auto pan = clip("pan", 24, 120, 120);
        pan->setX(i == 0 ? 170 : 870);
        pan->setY(580);
        pan->setTouchable(false);
        pan->setLoop(true);
        // Only the second pan gets a random first frame, which is enough to keep the two out of
        // step.
        if (i == 1)
            pan->setCurrentFrame(int(random() * 10) % pan->numFrames());
        pan->play();
        animateOnLayer(pan);
        addChild(pan);
    }
    for (int id = 32; id <= 40; ++id) {
        auto star = clip("star", 24, 100, 100);
        star->setLoop(true);
        star->setCurrentFrame(int(random() * 20) % star->numFrames());
        auto it = item(id, 100, 100, star, true);
        it->setPivotX(it->width() / 2);
        it->setPivotY(it->height() / 2);
        // Nine stars stand on the upper half of an ellipse, an eighth of a half turn apart. k = 0
        // gives (987, 555), k = 4 about (642, 309) and k = 8 (297, 555). The sine is subtracted
        // because y grows downwards.
        const double k = id - 32;
        it->setX(float(642 + 345 * std::cos(k * kPi / 8)));
        it->setY(float(555 - (345 / 1.4) * std::sin(k * kPi / 8)));
        addChild(it);
        auto view = std::static_pointer_cast<Outcome>(outcomeFor(it, false));
        if (view->heart()) {
            view->setX(view->heart()->width());
            view->setY(view->heart()->height());
        }
        it->addChild(view);
    }
}

// Room 1, and any room when animate is false, appears at once and takes picks without a call to
// shown, so the controller gets no showLevelComplete. Otherwise the room tweens in and stays
// untouchable until that tween completes.
void Level::start(bool animate) {
    show();
    if (id_ == 1 || !animate) {
        if (id_ == 1) {
            setX(0);
            setY(0);
            setScale(1.01f);
        } else if (id_ == 2) {
            setScale(1);
        }
        enableClick();
        return;
    }
    // The callback holds the room weakly, so a waiting tween's callback does not keep it alive,
    // and it does nothing once the room is gone.
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    auto done = [weak] {
        if (auto self = std::static_pointer_cast<Level>(weak.lock()))
            self->shown();
    };
    auto self = shared_from_this();
    std::shared_ptr<platform::tween::Tween> t;
    switch (id_) {
        case 2:
            t = props::start(self, 0.5, {props::scale().to(1)}, &ease::quadOut, 1);
            break;
        case 3:
            t = props::start(self, 0.4, {props::alpha().to(1), props::scale().to(1)},
                             &ease::quadOut, 1.5);
            break;
        case 4:
            // Room 4 has no centred pivot. It starts transparent and below the 1024 high screen,
            // then rises to y 0.
            setX(0);
            setY(2000);
            setAlpha(0);
            t = props::start(self, 0.3, {props::y().to(0), props::alpha().to(1)}, &ease::quadOut,
                             2);
            break;
        case 5:
            t = props::start(self, 0.5, {props::alpha().to(1), props::scale().to(1)},
                             &ease::quadOut, 3);
            break;
        default:
            t = props::start(self, 0.5, {props::scale().to(1)}, &ease::quadOut, 3);
            break;
    }
    t->onComplete(done);
}

// Runs when the entry tween completes. The controller is told before touch comes on, so no pick
// can arrive ahead of showLevelComplete.
void Level::shown() {
    if (auto game = std::static_pointer_cast<ArcanelController>(controller))
        game->showLevelComplete();
    enableClick();
}

void Level::end(bool animate) {
    // Comes first, so that no item can be picked while the room is on its way out.
    disableClick();
    if (!animate) {
        hide();
        return;
    }
    // Room 6 has no exit animation: an animated end leaves it visible, only without touch.
    if (id_ == 6)
        return;
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    auto hidden = [weak] {
        if (auto self = weak.lock())
            self->setVisible(false);
    };
    auto self = shared_from_this();
    std::shared_ptr<platform::tween::Tween> t;
    switch (id_) {
        // Room 1 scales from its top left corner, so it must also move. At 25 times, x = -12 *
        // 1280 keeps the middle column in place, as 640 - 25 * 640 = -15360. The -15 for y aims
        // lower, at about 635 of 1024.
        case 1:
            // A zoom into the middle of the castle front.
            t = props::start(self, 0.5,
                             {props::alpha().to(0.5), props::scale().to(25),
                              props::x().to(-12 * width()), props::y().to(-15 * height())},
                             &ease::linear, 1);
            break;
        case 2:
            Assets::playSound("DoorSnd");
            // The bookshelf slides left by 0.8 of its width: 280 wide at x 500, it ends at 276.
            // Room 2 then needs only a scale to zoom in, as its pivot is at the centre.
            if (level2DoorImage)
                props::start(level2DoorImage, 2,
                             {props::x().to(level2DoorImage->x() - 0.8 * level2DoorImage->width())},
                             &ease::sineOut);
            t = props::start(self, 1.8, {props::scale().to(25)}, &ease::linear, 1.5);
            break;
        case 3:
            Assets::playSound("FloorSnd");
            // The floor piece turns by -110 degrees, given in radians, and falls 1200 units, out
            // of the room's height. The room itself moves far up, which looks like a drop through
            // the floor.
            if (level3floorImage) {
                props::start(level3floorImage, 2, {turn().to(-110 * kPi / 180)}, &bounceInOut, 0.5);
                props::start(level3floorImage, 1.5, {props::y().to(level3floorImage->y() + 1200)},
                             &ease::linear, 1.5);
            }
            t = props::start(self, 0.8, {props::y().to(-3500)}, &ease::linear, 1.5);
            break;
        // Only rooms 4 and 5 get here, as room 6 has returned above. The dark fades while the bars
        // rise by 0.7 of their height, before the zoom that depends on the room's pivot.
        default: {
            Assets::playSound("BarsSnd");
            if (quad)
                props::start(quad, 1.8, {props::alpha().to(0)}, &ease::linear);
            if (bars)
                props::start(bars, 1.8, {props::y().to(bars->y() - 0.7 * bars->height())},
                             &ease::sineOut);
            // Room 4 has its pivot at the corner and needs the same shift as room 1; room 5 is
            // centred, so scaling is enough.
            if (id_ == 4)
                t = props::start(self, 0.5,
                                 {props::scale().to(25), props::x().to(-12 * width()),
                                  props::y().to(-15 * height())},
                                 &ease::linear, 3);
            else
                t = props::start(self, 0.5, {props::scale().to(25), props::alpha().to(0)},
                                 &ease::sineOut, 3);
            break;
        }
    }
    t->onComplete(hidden);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
