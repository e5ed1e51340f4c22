/*
 * Builds the castle game's screen and moves it from room to room. createObjects() makes the six
 * rooms, the message box, the win lines and the hearts; init() then adds the backdrop and connects
 * the model's tween signal. Model events arrive in update(), which redraws the hearts, switches
 * clicking on or off and passes level changes to showLevel(). The rooms are given one shared tween
 * list, which killTweens() empties at game over. Room numbers start at 1 throughout, while levels_
 * is indexed from 0.
 */
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Arcanel_Display2DLayer.hpp"

#include <algorithm>
#include <sstream>

#include "platform/core/NumberText.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/tween/Tween.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Info.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/MessageWindow.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/ArcanelModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/arcanelMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

using platform::display::Image;
using platform::display::Quad;
using platform::display::TextField;
using platform::display::text::HAlign;
using platform::display::text::VAlign;

namespace {

std::shared_ptr<TextField> label(float w, float h, const std::string& text, float size,
                                 std::uint32_t colour, HAlign align) {
    auto field = std::make_shared<TextField>(w, h, text, Assets::bitmapFont(), size, colour);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

std::shared_ptr<platform::display::TextureAtlas> itemsAtlas(const std::shared_ptr<Model>& model) {
    try {
        // getAtlas() throws for a missing or unreadable asset; turning that into null lets the
        // caller go on and pass the null atlas to pictureOf().
        return model ? model->getAtlas("Atlas", "AtlasXML") : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

Arcanel_Display2DLayer::Arcanel_Display2DLayer(std::shared_ptr<ArcanelModel> model,
                                               std::shared_ptr<ArcanelController> controller)
    : Display2DLayer(std::move(model), std::move(controller)) {}

void Arcanel_Display2DLayer::createObjects() {
    auto m = std::static_pointer_cast<ArcanelModel>(model);
    auto c = std::static_pointer_cast<ArcanelController>(controller);
    // A game size of zero means it was not set, and the native size stands in for it.
    const float W = m && m->gameWidth ? float(m->gameWidth) : NATIVE_WIDTH;
    const float H = m && m->gameHeight ? float(m->gameHeight) : NATIVE_HEIGHT;
    auto atlas = itemsAtlas(model);

    // Children are added from back to front: black ground, rooms, message box, bottom line, win
    // lines, hearts. Changing the order changes what covers what.
    _objectsLayer = std::make_shared<platform::display::Sprite>();
    _objectsLayer->setClipRect(platform::display::Rect{0, 0, NATIVE_WIDTH, NATIVE_HEIGHT});
    addChild(_objectsLayer);
    auto black = std::make_shared<Quad>(NATIVE_WIDTH, NATIVE_HEIGHT, 0x000000);
    black->setTouchable(false);
    _objectsLayer->addChild(black);

    _levelContainer = std::make_shared<platform::display::Sprite>();
    for (int n = 1; n <= 6; ++n) {
        // The rooms receive the same tweens_ list, so a single pass over it can stop the tweens of
        // them all.
        auto room = View::create<Level>(m, c, n, tweens_);
        _levelContainer->addChild(room);
        levels_.push_back(room);
    }
    _objectsLayer->addChild(_levelContainer);
    // The uniform scale fits the height first; setting the width afterwards changes only the
    // horizontal scale, so the rooms may be stretched. With a game twice the native height the
    // scale is 2.
    _levelContainer->setScale(H / NATIVE_HEIGHT);
    // The rooms together span the game's width.
    if (_levelContainer->width() > 0)
        _levelContainer->setWidth(W);
    _levelContainer->setX(0);

    // The message box.
    auto tip = bonusMVC::pictureOf(atlas, "tip.png", 256, 205);
    tip->setWidth(W / 1.75f);
    tip->setHeight(H / 1.75f);
    // The text takes 80 percent of the box each way, and centring leaves a margin of 10 percent on
    // each side.
    auto text = std::make_shared<TextField>(tip->width() * 0.8f, tip->height() * 0.8f, "",
                                            Assets::bitmapFont(), 35, 0xFFFFFF);
    text->setHAlign(HAlign::Center);
    text->setVAlign(VAlign::Center);
    text->setX((tip->width() - text->width()) / 2);
    text->setY((tip->height() - text->height()) / 2);
    _messageWindow = std::make_shared<MessageWindow>(text, tip);
    _messageWindow->setX((W - tip->width()) / 2);
    _messageWindow->setY((H - tip->height()) / 2);
    _objectsLayer->addChild(_messageWindow);

    bottomMessage_txt = label(NATIVE_WIDTH, 30, "", 40, 0xFFFFFF, HAlign::Center);
    bottomMessage_txt->setVAlign(VAlign::Bottom);
    bottomMessage_txt->setAlpha(0.7f);
    bottomMessage_txt->setY(0.9f * NATIVE_HEIGHT);
    _objectsLayer->addChild(bottomMessage_txt);

    auto baseWin = label(250, 30, "", 23, 0xFFFFFF, HAlign::Right);
    auto bonusWin = label(250, 30, "", 23, 0xFFFFFF, HAlign::Right);
    info_ = View::create<Info>(baseWin, bonusWin, nullptr);
    auto baseLabel = label(200, 30, "BASE WIN", 23, 0xFF3333, HAlign::Left);
    baseLabel->setX(20);
    auto bonusLabel = label(200, 30, "BONUS WIN", 23, 0xFF3333, HAlign::Left);
    bonusLabel->setX(20);
    bonusLabel->setY(30);
    // The values are right-aligned in fields 250 wide starting at 150, so both rows end at 400,
    // which the scale of 2 turns into 800.
    baseWin->setX(150);
    bonusWin->setX(150);
    bonusWin->setY(30);
    for (const auto& part : {baseLabel, bonusLabel, baseWin, bonusWin})
        info_->addChild(part);
    info_->setScale(2);
    info_->setTouchable(false);
    _objectsLayer->addChild(info_);

    for (int i = 0; i < 4; ++i) {
        auto heart = bonusMVC::pictureOf(atlas, "heart.png", 40, 36);
        heart->setScale(1.5f);
        // The four hearts stand at 750, 800, 850 and 900, in the order of hearts_, on which
        // updateHearts() relies.
        heart->setX(750.f + 50.f * float(i));
        heart->setY(10);
        heart->setTouchable(false);
        _objectsLayer->addChild(heart);
        hearts_.push_back(heart);
    }
    // Needed at once: the hearts would otherwise all stay visible until the first outcome
    // completes.
    updateHearts();
}

void Arcanel_Display2DLayer::addEventListeners() {
    Display2DLayer::addEventListeners();
    listenTo(GameEvent::SHOW_LEVEL);
    listenTo(GameEvent::OBJECT_CLICKED);
    listenTo(GameEvent::SHOW_BOTTOM_MESSAGE);
}

void Arcanel_Display2DLayer::init() {
    if (platform::display::Stage* s = stage()) {
        _bg = std::make_shared<Quad>(s->stageWidth(), s->stageHeight(), 0x000000);
        _bg->setTouchable(false);
        // Index 0 puts the backdrop behind whatever the layer already holds.
        addChildAt(_bg, 0);
    }
    // The steps after the base init() use these copies, which keep the model and the controller
    // alive even if the members change there.
    auto state = model;
    auto game = controller;
    Display2DLayer::init();
    if (platform::display::Stage* s = stage())
        s->setColor(0x000000);
    if (auto m = std::static_pointer_cast<ArcanelModel>(state))
        killTweens_ = m->killTweens->addOnce([this] { killTweens(); });
    // A game left waiting for the way into its next room asks for it once, at any room.
    if (state && game && state->actionType() == "GameResumed" &&
        state->gameState() == "BonusGameAdvancePending" && state->bonusLevel() > 0)
        game->bonusGameAdvancePending();
}

void Arcanel_Display2DLayer::onResize(platform::core::Event& event) {
    platform::display::Stage* s = stage();
    // setStageSize() below can raise another resize event; resizing_ stops that one from starting
    // the work again. A game height of zero could not be divided by.
    if (!s || !model || model->gameHeight == 0 || resizing_)
        return;
    float height = s->stageHeight();
    // The height carried by the event wins over the one the stage reports.
    if (auto* sized = dynamic_cast<StageResizeEvent*>(&event))
        height = sized->height;
    if (height <= 0)
        return;
    // For a game of 1024 by 768 on a height of 384, the scale is 0.5 and the stage becomes 512 by
    // 384.
    const float scale = height / float(model->gameHeight);
    setScale(scale);
    // The game area fills the whole viewport the host set, stretched to its shape.
    resizing_ = true;
    s->setStageSize(height * float(model->gameWidth) / float(model->gameHeight), height);
    resizing_ = false;
    if (_bg) {
        // The backdrop is a child of this scaled layer, so its size is divided by the scale: 512 /
        // 0.5 gives 1024, which covers the stage again.
        _bg->setWidth(s->stageWidth() / scale);
        _bg->setHeight(s->stageHeight() / scale);
    }
}

void Arcanel_Display2DLayer::update(GameEvent& event) {
    const std::string& type = event.type();
    if (type == GameEvent::SHOW_OUTCOME_COMPLETE) {
        updateHearts();
        // Clicking returns only while the game waits for a pick; after an outcome that ends or
        // leaves the room it stays off.
        if (model && model->gameState() == "BonusGameSelectionPending")
            enableClick();
    } else if (type == GameEvent::OBJECT_CLICKED) {
        disableClick();
    } else if (type == GameEvent::SHOW_BOTTOM_MESSAGE) {
        showBottomMessage(event.text);
    } else if (type == GameEvent::SHOW_LEVEL) {
        showLevel(event.value, event.resume);
    } else if (type != GameEvent::SHOW_OUTCOME_START) {
        Display2DLayer::update(event);
    }
}

void Arcanel_Display2DLayer::showBottomMessage(const std::string& text) {
    bottomMessage_txt->setText(text);
    bottomMessage_txt->setVisible(true);
}

void Arcanel_Display2DLayer::updateHearts() {
    auto m = std::static_pointer_cast<ArcanelModel>(model);
    // The count is held between 0 and the number of hearts, so an odd count from the replies
    // cannot upset the display.
    const int held = std::clamp(m ? m->shields() : 0, 0, int(hearts_.size()));
    for (std::size_t i = 0; i < hearts_.size(); ++i)
        hearts_[i]->setVisible(int(hearts_.size() - i) <= held);
}

void Arcanel_Display2DLayer::killTweens() {
    for (auto& t : *tweens_)
        if (t)
            t->kill();
    tweens_->clear();
}

void Arcanel_Display2DLayer::toFront(int room) {
    // The last child is drawn on top, so in a run of toFront() calls the room named last ends up
    // in front.
    _levelContainer->setChildIndex(levels_[std::size_t(room - 1)].get(),
                                   _levelContainer->numChildren() - 1);
}

void Arcanel_Display2DLayer::showLevel(int n, bool resume) {
    if (n < 1 || n > int(levels_.size()))
        return;
    auto room = [this](int k) { return levels_[std::size_t(k - 1)]; };
    level_ = room(n);
    if (resume) {
        for (auto& l : levels_)
            l->end(false);
        if (n == 1) {
            room(2)->show();
            room(1)->start(false);
            toFront(1);
        } else if (n == 4 || n == 5) {
            // The next room waits behind, seen through the window.
            room(n)->show();
            room(n + 1)->show();
            toFront(n + 1);
            toFront(n);
        } else {
            toFront(n);
        }
        level_->start(false);
        level_->setScale(1);
        // Without a model, a reply or the attribute the text is empty, and the loop below does not
        // run.
        std::istringstream entries(model ? model->responseNode().attribute("bonSelItm").value()
                                         : "");
        auto game = controller;
        // Entries are parted by semicolons, their fields by commas. In room 3, "3,7,BONUS,x,250"
        // resumes item 7 with type BONUS and value 250, while an entry starting with 2 is skipped.
        // The fourth field is not used, and a missing or unreadable fifth counts as 0.
        for (std::string entry; std::getline(entries, entry, ';');) {
            std::istringstream fields(entry);
            std::string f[5];
            for (auto& part : f)
                std::getline(fields, part, ',');
            const auto at = platform::core::wholeNumber(f[0]);
            const auto id = platform::core::wholeNumber(f[1]);
            if (!at || !id || *at != n || !game)
                continue;
            const auto value = platform::core::wholeNumber(f[4]);
            game->resumeOutcome(int(*id), f[2], value ? double(*value) : 0);
        }
        enableClick();
        return;
    }
    // In play the room being left goes to the front, with the one being entered right behind it,
    // so the old room covers the new until it gives way.
    switch (n) {
        case 1:
            for (auto& l : levels_)
                l->end(false);
            room(2)->show();
            room(1)->start(false);
            toFront(1);
            break;
        case 2:
            toFront(2);
            toFront(1);
            room(1)->end(true);
            room(2)->start(true);
            break;
        case 3:
            room(3)->start(true);
            room(2)->end(true);
            toFront(3);
            toFront(2);
            break;
        case 4: {
            room(3)->end(true);
            room(4)->start(true);
            toFront(5);
            toFront(4);
            toFront(3);
            // Room 5 is shown 2.2 seconds after room 4 starts. The weak pointer lets the delayed
            // call do nothing if the room is gone by then.
            std::weak_ptr<Level> next = room(5);
            if (controller)
                controller->later(2.2, [next] {
                    if (auto l = next.lock())
                        l->show();
                });
            break;
        }
        case 5:
            room(4)->end(true);
            room(5)->start(true);
            // Room 6 is shown at once and ends up third, behind rooms 4 and 5.
            room(6)->show();
            toFront(6);
            toFront(5);
            toFront(4);
            break;
        // The range check above leaves only room 6 for this case, and no further room has to wait
        // behind it.
        default:
            room(5)->end(true);
            room(6)->start(true);
            toFront(6);
            toFront(5);
            break;
    }
    enableClick();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
