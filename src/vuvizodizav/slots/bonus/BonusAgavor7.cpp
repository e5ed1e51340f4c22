#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"

#include <cstdlib>
#include <cstring>

#include "platform/core/Xml.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"

namespace vuvizodizav::slots::bonus {

using platform::core::Xml;
using slotreels::intern::model::reel::ClickedPositionVO;

namespace {

// The stops are laid out 7 reels wide, whatever the reels model holds.
constexpr int kStopsWidth = 7;

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (!text.empty()) {
        const std::size_t to = text.find(';', from);
        parts.push_back(text.substr(from, to - from));
        if (to == std::string::npos)
            break;
        from = to + 1;
    }
    return parts;
}

// The first line element of the reply whose b names the kind.
pugi::xml_node lineOf(pugi::xml_node reply, const char* kind) {
    for (pugi::xml_node line : Xml::descendants(reply, "line"))
        if (std::strcmp(line.attribute("b").value(), kind) == 0)
            return line;
    return {};
}

// The reel the prize was written for, told by the reply itself: the first reel with a row on
// the "*FREESPINS" line.
int prizeReelOf(const std::string& positions) {
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] >= '1' && positions[i] <= '9')
            return int(i);
    return -1;
}

}  // namespace

void AgavorMarking::setLine(const std::string& positions) {
    for (char c : positions) {
        symbols_.push_back(c != '-');
        if (c != '-' && firstBonusItem_ < 0)
            firstBonusItem_ = int(symbols_.size()) - 1;
    }
}

std::optional<int> AgavorMarking::pickOf(int reel) const {
    if (reel < 0 || std::size_t(reel) >= symbols_.size() || !symbols_[std::size_t(reel)])
        return std::nullopt;
    return reel - firstBonusItem_ + 1;
}

std::vector<std::string> agavorRevealedStops(const std::string& stops,
                                             const std::string& freeSpinsLine, int reel,
                                             const std::string& prize) {
    std::vector<std::string> out = split(stops);
    if (reel < 0 || std::size_t(reel) >= freeSpinsLine.size())
        return out;
    const char c = freeSpinsLine[std::size_t(reel)];
    const int row = (c >= '1' && c <= '9') ? c - '0' : 0;
    const long index = long(row - 1) * kStopsWidth + reel;
    if (row > 0 && index >= 0 && std::size_t(index) < out.size())
        out[std::size_t(index)] = prize;
    return out;
}

BonusAgavor7::BonusAgavor7() = default;

BonusAgavor7::~BonusAgavor7() {
    *alive_ = false;
}

void BonusAgavor7::setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) {
    layer_ = std::move(layer);
}

void BonusAgavor7::setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
    atlas_ = std::move(atlas);
}

void BonusAgavor7::setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) {
    reels_ = std::move(reels);
}

void BonusAgavor7::setBonusXML(pugi::xml_node bonusConfig) {
    bonusXML_.reset();
    if (bonusConfig)
        bonusXML_.append_copy(bonusConfig);
}

std::shared_ptr<platform::display::Sprite> BonusAgavor7::game() {
    if (view_)
        return view_;
    view_ = std::make_shared<platform::display::Sprite>();
    // The message panel: its background from the atlas, placed by its centre where the
    // configuration says, hidden until a message comes.
    pugi::xml_node ui = Xml::firstElement(bonusXML_, "uiBonusConfig");
    auto panel = std::make_shared<platform::display::Sprite>();
    panel->setName("animatedMessage");
    if (atlas_)
        if (auto texture = atlas_->getTexture("animatedMessageBg0000")) {
            auto background = std::make_shared<platform::display::Image>(texture);
            const double scale = ui.attribute("scaleBg").as_double();
            if (scale != 0) {
                background->setScaleX(float(scale));
                background->setScaleY(float(scale));
            }
            background->setX(-background->width() / 2);
            background->setY(-background->height() / 2);
            panel->addChild(background);
        }
    // The text on the panel, 15 below the background's top edge.
    const float w = panel->numChildren() ? panel->width() : 300;
    const float h = panel->numChildren() ? panel->height() : 70;
    auto field =
        std::make_shared<platform::display::TextField>(w, 70, "", "bitmapFont", 12, 0xFFFFFF);
    field->setName("message");
    field->setHAlign(platform::display::text::HAlign::Center);
    field->setVAlign(platform::display::text::VAlign::Top);
    field->setAutoScale(true);
    field->setX(-w / 2);
    field->setY(-h / 2 + 15);
    field->setTouchable(false);
    panel->addChild(field);
    panel->setX(ui.attribute("x").as_float());
    panel->setY(ui.attribute("y").as_float());
    panel->setTouchable(false);
    panel->setVisible(false);
    view_->addChild(panel);
    // The view exists: a reply held for it is handled now.
    if (pugi::xml_document replay; untilView_.open(replay))
        handle(replay.document_element());
    return view_;
}

void BonusAgavor7::serverUpdate(pugi::xml_node reply) {
    handle(ReplyUntilView::root(reply));
}

void BonusAgavor7::handle(pugi::xml_node reply) {
    if (endedOnce_)
        return;
    if (!untilView_.admit(reply, [this] { readyToAdd_->dispatch(); }))
        return;
    pugi::xml_node response = Xml::firstElement(reply, "response");
    const std::string subGame = response.attribute("subGame").value();
    const std::string bonLevel = response.attribute("bonLevel").value();
    if (subGame == "*FREESPINS") {
        end();
        return;
    }
    if (bonLevel == "0") {
        sendDraft(0);
        currentState_ = AgavorBonusState::LEVEL_0;
    } else if (bonLevel == "1" && subGame == "FreeSpinsSelection") {
        currentState_ = AgavorBonusState::LEVEL_1_FREE_SPIN_SELECTION;
        listenForClick();
        showMessage(subGame, "");
        marking_.setLine(lineOf(reply, "FreeSpinsSelection").attribute("p").value());
    } else if (bonLevel == "1" && subGame == "COLLECT") {
        currentState_ = AgavorBonusState::LEVEL_1_COLLECT;
        const std::string positions = lineOf(reply, "*FREESPINS").attribute("p").value();
        // A resumed COLLECT has no pick of this run: the reply tells the reel.
        const int reel =
            reelClicked_.empty() ? prizeReelOf(positions) : std::atoi(reelClicked_.c_str());
        const std::string prize = response.attribute("bonValue").value();
        if (reels_) {
            reels_->saveNextStopValues(
                agavorRevealedStops(response.attribute("stops").value(), positions, reel, prize),
                split(response.attribute("extraStops").value()));
            reels_->applyNextStopValuesImmediately();
        }
        showMessage(subGame, prize);
        sendDraft(3);
    }
}

void BonusAgavor7::sendDraft(double delaySeconds) {
    auto send = [requests = requests_] {
        pugi::xml_document doc;
        pugi::xml_node r = doc.append_child("request");
        r.append_attribute("objectId") = "0";
        r.append_attribute("bonLevel") = "0";
        r.append_attribute("action") = "BONUS";
        requests->dispatch(r);
    };
    if (delaySeconds <= 0) {
        send();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    platform::tween::delayedCall(platform::tween::Delay::seconds(delaySeconds), [alive, send] {
        if (auto a = alive.lock(); a && *a)
            send();
    });
}

void BonusAgavor7::sendPick(int item) {
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("request");
    r.append_attribute("objectId") = std::to_string(item).c_str();
    r.append_attribute("bonLevel") = "1";
    r.append_attribute("action") = "BONUS";
    requests_->dispatch(r);
}

void BonusAgavor7::listenForClick() {
    if (!reels_)
        return;
    auto handler = [this](const std::shared_ptr<ClickedPositionVO>& tap) { onPick(tap); };
    if (reels_->reelClicked())
        clicked_ = reels_->reelClicked()->add(handler);
    if (reels_->reelTapped())
        tapped_ = reels_->reelTapped()->add(
            [this](const std::shared_ptr<slotreels::intern::model::reel::TappedPositionVO>& tap) {
                onPick(tap);
            });
}

void BonusAgavor7::onPick(const std::shared_ptr<ClickedPositionVO>& tap) {
    // One tap at a time: the next is heard again only after a wrong one.
    clicked_.disconnect();
    tapped_.disconnect();
    if (!tap)
        return;
    const int reel = std::atoi(tap->id().c_str());
    if (auto item = marking_.pickOf(reel)) {
        reelClicked_ = tap->id();
        sendPick(*item);
        hideMessage();
        return;
    }
    listenForClick();
}

void BonusAgavor7::showMessage(const std::string& subGame, const std::string& value) {
    pugi::xml_node messages = Xml::firstElement(bonusXML_, "bonusMessages");
    using intern::model::message::replaceFirst;
    if (subGame == "COLLECT") {
        messageText_ =
            replaceFirst(replaceFirst(Xml::firstElement(messages, "collectMessage").text().get(),
                                      "${newLine}", "\n"),
                         "${multiplier}", value);
        // The prize shows for 2 s.
        std::weak_ptr<bool> alive = alive_;
        platform::tween::delayedCall(platform::tween::Delay::seconds(2), [this, alive] {
            if (auto a = alive.lock(); a && *a)
                hideMessage();
        });
    } else if (subGame == "FreeSpinsSelection") {
        messageText_ = replaceFirst(Xml::firstElement(messages, "selectMessage").text().get(),
                                    "${newLine}", "\n");
    } else {
        return;
    }
    messageShown_ = true;
    if (view_)
        if (auto panel = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                view_->getChildByName("animatedMessage"))) {
            if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(
                    panel->getChildByName("message")))
                field->setText(messageText_);
            panel->setVisible(true);
        }
}

void BonusAgavor7::hideMessage() {
    messageShown_ = false;
    if (view_)
        if (auto panel = view_->getChildByName("animatedMessage"))
            panel->setVisible(false);
}

void BonusAgavor7::end() {
    endedOnce_ = true;
    clicked_.disconnect();
    tapped_.disconnect();
    hideMessage();
    ended_->dispatch();
}

}  // namespace vuvizodizav::slots::bonus
