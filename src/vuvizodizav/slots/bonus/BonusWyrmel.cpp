#include "vuvizodizav/slots/bonus/BonusWyrmel.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/core/ClassRegistry.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/text/TextLayout.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/scene3d/Material.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"

namespace vuvizodizav::slots::bonus {

using platform::core::Xml;
using slotreels::intern::model::reel::ClickedPositionVO;
namespace text = platform::display::text;

namespace {

namespace korva = wyrmel::bonus::signal::korva;

constexpr int kTilePx = 128;
constexpr const char* kSignalPackage = "com.vuvizodizav.slots.wyrmel.bonus.signal.korva::";

const platform::core::ClassRegistrar<korva::FreeSpinsWon, platform::signals::SignalBase>
    freeSpinsWonClass(std::string(kSignalPackage) + "FreeSpinsWon", true);
const platform::core::ClassRegistrar<korva::MultiplyWon, platform::signals::SignalBase>
    multiplyWonClass(std::string(kSignalPackage) + "MultiplyWon", true);
const platform::core::ClassRegistrar<korva::CollectWon, platform::signals::SignalBase>
    collectWonClass(std::string(kSignalPackage) + "CollectWon", true);
constexpr const char* kCovered = "K";

std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (!s.empty()) {
        const std::size_t to = s.find(by, from);
        parts.push_back(s.substr(from, to - from));
        if (to == std::string::npos)
            break;
        from = to + 1;
    }
    return parts;
}

// A whole number at the start of the text (as the server writes counts), else none.
std::optional<int> wholeNumber(const std::string& s) {
    if (s.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (end == s.c_str() || errno == ERANGE || v > INT_MAX / 2 || v < INT_MIN / 2)
        return std::nullopt;
    return int(v);
}

std::optional<int> cellOf(const std::string& s) {
    auto cell = wholeNumber(s);
    if (!cell || std::to_string(*cell) != s || *cell < 1 ||
        *cell > BonusWyrmel::kReels * BonusWyrmel::kRows)
        return std::nullopt;
    return cell;
}

std::string messageOf(const pugi::xml_node config, const char* name) {
    return intern::model::message::replaceFirst(Xml::firstElement(config, name).text().get(),
                                                "${newLine}", "\n");
}

// Lays the text out in a box and draws its coverage into the alpha plane at (x, y).
void drawText(std::vector<float>& alpha, const std::string& s, float size, float x, float y) {
    auto font = platform::display::Fonts::find("Arial");
    if (!font)
        return;
    text::TextFormat format;
    format.size = size;
    format.bold = true;
    format.width = 100;
    format.height = float(kTilePx) - y;
    format.hAlign = text::HAlign::Center;
    format.wordWrap = true;
    const text::TextLayout layout = text::layoutText(*font, s, format);
    if (!layout.source)
        return;
    for (const text::PlacedGlyph& g : layout.glyphs) {
        const text::GlyphPage* page = layout.source->pagePixels(g.page);
        if (!page || g.dest.width <= 0 || g.dest.height <= 0)
            continue;
        const float sx = g.source.width / g.dest.width, sy = g.source.height / g.dest.height;
        for (int py = 0; py < int(g.dest.height); ++py)
            for (int px = 0; px < int(g.dest.width); ++px) {
                const int tx = int(x + g.dest.x) + px, ty = int(y + g.dest.y) + py;
                const int gx = int(g.source.x + float(px) * sx),
                          gy = int(g.source.y + float(py) * sy);
                if (tx < 0 || ty < 0 || tx >= kTilePx || ty >= kTilePx || gx < 0 || gy < 0 ||
                    gx >= page->width || gy >= page->height)
                    continue;
                float& a = alpha[std::size_t(ty * kTilePx + tx)];
                a = std::max(a, page->alpha[std::size_t(gy * page->width + gx)] / 255.f);
            }
    }
}

}  // namespace

void WyrmelWinning::updateFreeSpins(const std::string& value) {
    freeSpins_ += wholeNumber(value).value_or(0);
}

void WyrmelWinning::updateMultiplier(const std::string& value) {
    multiplier_ += wholeNumber(value).value_or(0);
}

std::vector<WyrmelPick> wyrmelPicks(const std::string& bonSelItm) {
    std::vector<WyrmelPick> picks;
    for (const std::string& entry : split(bonSelItm, ';')) {
        const std::vector<std::string> fields = split(entry, ',');
        if (fields.size() < 2)
            continue;
        auto cell = cellOf(fields[1]);
        if (!cell)
            continue;
        picks.push_back(
            {*cell, fields.size() > 2 ? fields[2] : "", fields.size() > 4 ? fields[4] : ""});
    }
    return picks;
}

platform::gpu::Pixels wyrmelTilePicture(const std::string& caption, const std::string& value,
                                        std::uint32_t colour) {
    std::vector<float> ink(std::size_t(kTilePx * kTilePx), 0.f);
    drawText(ink, caption, 12, 14, 48);
    drawText(ink, "+" + value, 30, 14, 63);
    // A dark glow two pixels round the letters keeps them readable on any reel.
    std::vector<float> glow(ink.size(), 0.f);
    for (int y = 0; y < kTilePx; ++y)
        for (int x = 0; x < kTilePx; ++x) {
            float a = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < kTilePx && ny < kTilePx)
                        a = std::max(a, ink[std::size_t(ny * kTilePx + nx)]);
                }
            glow[std::size_t(y * kTilePx + x)] = a;
        }
    platform::gpu::Pixels out(kTilePx, kTilePx);
    const float r = float((colour >> 16) & 0xFF), g = float((colour >> 8) & 0xFF),
                b = float(colour & 0xFF);
    for (int y = 0; y < kTilePx; ++y)
        for (int x = 0; x < kTilePx; ++x) {
            const float a = ink[std::size_t(y * kTilePx + x)];
            const float outer = glow[std::size_t(y * kTilePx + x)];
            const float total = a + outer * (1 - a);
            std::uint8_t* p = out.at(x, y);
            if (total <= 0)
                continue;
            // The letter over its black glow, straight alpha.
            p[0] = std::uint8_t(r * a / total + 0.5f);
            p[1] = std::uint8_t(g * a / total + 0.5f);
            p[2] = std::uint8_t(b * a / total + 0.5f);
            p[3] = std::uint8_t(std::min(1.f, total) * 255 + 0.5f);
        }
    return out;
}

WyrmelPanel::WyrmelPanel(std::shared_ptr<platform::display::DisplayObject> background)
    : background_(std::move(background)) {
    setName("messagePanel");
    const float w = background_ ? background_->width() : 300;
    const float h = background_ ? background_->height() : 80;
    // Placed by the background's centre.
    const float left = -w / 2, top = -h / 2;
    if (background_) {
        background_->setX(left);
        background_->setY(top);
        background_->setVisible(false);
        addChild(background_);
    }
    auto field = [&](const std::string& s, float size, std::uint32_t colour, float height,
                     text::HAlign align, float x, float y) {
        auto f = std::make_shared<platform::display::TextField>(w, height, s, "bitmapFont", size,
                                                                colour);
        f->setHAlign(align);
        f->setVAlign(text::VAlign::Top);
        f->setAutoScale(true);
        f->setX(left + x);
        f->setY(top + y);
        f->setVisible(false);
        f->setTouchable(false);
        addChild(f);
        return f;
    };
    freeSpinsLabel_ = field("FREE\nSPINS", 12, 0xFFFFFF, h, text::HAlign::Left, 40, 15);
    freeSpinsCounter_ = field("0", 18, 0xFF0000, 300, text::HAlign::Left, w / 4 + 15, 15);
    multiplierLabel_ = field("MULTIPLIER", 12, 0xFFFFFF, h, text::HAlign::Left, w / 2 - 15, 20);
    multiplierCounter_ = field("1", 18, 0x00FF00, 300, text::HAlign::Left, 3 * w / 4, 15);
    info_ = field("", 10, 0xFFFFFF, h, text::HAlign::Center, 0, 15);
}

void WyrmelPanel::setVisibilityHeaderPanel(bool visible) {
    for (auto* f : {&freeSpinsLabel_, &freeSpinsCounter_, &multiplierLabel_, &multiplierCounter_})
        (*f)->setVisible(visible);
}

void WyrmelPanel::setVisibilityHeaderPanelBackground(bool visible) {
    if (background_)
        background_->setVisible(visible);
}

void WyrmelPanel::setVisibilityInfo(bool visible) {
    info_->setVisible(visible);
}

void WyrmelPanel::addInfoText(const std::string& s) {
    info_->setText(s);
}

void WyrmelPanel::addFreeSpins(const std::string& value) {
    counted_.updateFreeSpins(value);
    freeSpinsCounter_->setText(std::to_string(counted_.freeSpins()));
}

void WyrmelPanel::addMultiplier(const std::string& value) {
    counted_.updateMultiplier(value);
    multiplierCounter_->setText(std::to_string(counted_.multiplier()));
}

bool WyrmelPanel::headerShown() const {
    return freeSpinsCounter_->visible();
}

bool WyrmelPanel::backgroundShown() const {
    return background_ && background_->visible();
}

BonusWyrmel::BonusWyrmel() : context_(platform::inject::Context::create()) {
    context_->injector().mapSingleton<korva::FreeSpinsWon>();
    context_->injector().mapSingleton<korva::MultiplyWon>();
    context_->injector().mapSingleton<korva::CollectWon>();
    context_->initialize();
}

BonusWyrmel::~BonusWyrmel() {
    *alive_ = false;
    if (context_)
        context_->destroy();
}

std::shared_ptr<kx7::tools::sound::api::KORVAManager> BonusWyrmel::getSoundManager(
    const std::shared_ptr<platform::inject::Context>&) {
    if (!soundManager_ && context_)
        soundManager_ = std::make_shared<kx7::tools::sound::api::KORVAManager>(context_);
    return soundManager_;
}

void BonusWyrmel::addParentContext(const std::shared_ptr<platform::inject::Context>& context) {
    if (context && context_)
        context->addChild(context_);
}

template <class S>
void BonusWyrmel::sound() {
    if (context_)
        context_->injector().getInstance<S>()->dispatch();
}

void BonusWyrmel::setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) {
    layer_ = std::move(layer);
}

void BonusWyrmel::setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
    atlas_ = std::move(atlas);
}

void BonusWyrmel::setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) {
    reels_ = std::move(reels);
}

void BonusWyrmel::setBonusXML(pugi::xml_node bonusConfig) {
    bonusXML_.reset();
    if (bonusConfig)
        bonusXML_.append_copy(bonusConfig);
}

std::shared_ptr<platform::display::Sprite> BonusWyrmel::game() {
    if (view_)
        return view_;
    view_ = std::make_shared<platform::display::Sprite>();
    pugi::xml_node ui = Xml::firstElement(bonusXML_, "uiBonusConfig");
    std::shared_ptr<platform::display::Image> background;
    if (atlas_)
        if (auto texture = atlas_->getTexture("animatedMessageBg0000")) {
            background = std::make_shared<platform::display::Image>(texture);
            const double scale = ui.attribute("scaleBg").as_double();
            if (scale != 0) {
                background->setScaleX(float(scale));
                background->setScaleY(float(scale));
            }
        }
    panel_ = std::make_shared<WyrmelPanel>(background);
    panel_->setX(ui.attribute("x").as_float());
    panel_->setY(ui.attribute("y").as_float());
    panel_->setTouchable(false);
    panel_->setVisibilityHeaderPanel(false);
    panel_->setVisibilityInfo(false);
    // The panel starts from the totals won so far.
    panel_->addFreeSpins(std::to_string(winning_.freeSpins()));
    panel_->addMultiplier(std::to_string(winning_.multiplier() - 1));
    view_->addChild(panel_);
    if (pugi::xml_document replay; untilView_.open(replay))
        handle(replay.document_element());
    return view_;
}

void BonusWyrmel::serverUpdate(pugi::xml_node reply) {
    handle(ReplyUntilView::root(reply));
}

void BonusWyrmel::handle(pugi::xml_node reply) {
    if (endedOnce_)
        return;
    if (!untilView_.admit(reply, [this] { readyToAdd_->dispatch(); }))
        return;
    pugi::xml_node request = Xml::firstElement(reply, "request");
    pugi::xml_node response = Xml::firstElement(reply, "response");
    const std::string subGame = response.attribute("subGame").value();
    const std::string bonLevel = response.attribute("bonLevel").value();
    std::string actionType = reply.attribute("actionType").value();
    if (actionType.empty())
        actionType = Xml::firstElement(reply, "action").attribute("actionType").value();
    if (actionType == "GameResumed") {
        // A resume rebuilds the bonus; it is never taken for the end.
        showSelectMessage();
        coverTiles();
        listenForClick(true);
        if (bonLevel == "0")
            sendDraft(3);
        else if (bonLevel == "1")
            resume(response);
        return;
    }
    if (subGame == "*FREESPINS") {
        end();
        return;
    }
    if (bonLevel == "0") {
        sendDraft(3);
        return;
    }
    if (bonLevel != "1")
        return;
    pick_ = request.attribute("objectId").value();
    if (subGame == "FreeSpinsSelection") {
        listenForClick(true);
        showSelectMessage();
        coverTiles();
    } else if (subGame == "COLLECT") {
        sendDraft(3);
        listenForClick(false);
        paint(Paint::Collect, response.attribute("bonValue").value(), pick_);
        showEndMessage();
    } else if (subGame == "MULTIPLIER") {
        paint(Paint::Multiplier, response.attribute("bonValue").value(), pick_);
        listenForClick(true);
    } else if (subGame == "FREESPINS") {
        paint(Paint::FreeSpins, response.attribute("bonValue").value(), pick_);
        listenForClick(true);
    } else {
        listenForClick(true);
    }
}

void BonusWyrmel::resume(pugi::xml_node response) {
    for (const WyrmelPick& p : wyrmelPicks(response.attribute("bonSelItm").value())) {
        const std::string cell = std::to_string(p.cell);
        clicked_.push_back(cell);
        if (p.kind == "COLLECT") {
            paint(Paint::Collect, p.value, cell);
            sendDraft(5);
            listenForClick(false);
            showEndMessage();
        } else if (p.kind == "MULTIPLIER") {
            paint(Paint::Multiplier, p.value, cell);
        } else if (p.kind == "FREESPINS") {
            paint(Paint::FreeSpins, p.value, cell);
        }
    }
}

void BonusWyrmel::sendDraft(double delaySeconds) {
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

void BonusWyrmel::sendPick(const std::string& cell) {
    pugi::xml_document doc;
    pugi::xml_node r = doc.append_child("request");
    r.append_attribute("objectId") = cell.c_str();
    r.append_attribute("bonLevel") = "1";
    r.append_attribute("action") = "BONUS";
    requests_->dispatch(r);
}

void BonusWyrmel::listenForClick(bool listen) {
    if (!listen || !reels_ || !reels_->reelTapped()) {
        tapped_.disconnect();
        return;
    }
    if (tapped_.connected())
        return;
    tapped_ = reels_->reelTapped()->add(
        [this](const std::shared_ptr<slotreels::intern::model::reel::TappedPositionVO>& tap) {
            onTap(tap);
        });
}

void BonusWyrmel::onTap(const std::shared_ptr<ClickedPositionVO>& tap) {
    if (!tap || !tap->iSymbolReel())
        return;
    const std::string cell = std::to_string(tap->iSymbolReel()->symbolID());
    if (std::find(clicked_.begin(), clicked_.end(), cell) != clicked_.end())
        return;
    clicked_.push_back(cell);
    // One pick at a time: taps wait for its reply.
    listenForClick(false);
    sendPick(cell);
}

void BonusWyrmel::coverTiles() {
    if (!reels_)
        return;
    reels_->saveNextStopValues(std::vector<std::string>(kReels * kRows, kCovered),
                               std::vector<std::string>(kReels * 2, kCovered));
    reels_->applyNextStopValuesImmediately();
}

void BonusWyrmel::paint(Paint kind, const std::string& value, const std::string& cell) {
    switch (kind) {
        case Paint::FreeSpins:
            winning_.updateFreeSpins(value);
            paintTile("FREE SPINS", value, 0xEB8F2F, cell);
            showMessage("free", value);
            sound<korva::FreeSpinsWon>();
            break;
        case Paint::Multiplier:
            winning_.updateMultiplier(value);
            paintTile("MULTIPLIER", value, 0x65CF23, cell);
            showMessage("mult", value);
            sound<korva::MultiplyWon>();
            break;
        case Paint::Collect:
            winning_.updateFreeSpins(value);
            paintTile("COLLECT\n\n\n\nFREE SPINS", value, 0xEC462F, cell);
            showMessage("free", value);
            sound<korva::CollectWon>();
            break;
    }
}

void BonusWyrmel::paintTile(const std::string& caption, const std::string& value,
                            std::uint32_t colour, const std::string& cell) {
    auto number = cellOf(cell);
    if (!reels_ || !number)
        return;
    auto tile = std::dynamic_pointer_cast<slotreels::intern::view::SymbolReel>(
        reels_->getSymbolByID(*number));
    if (!tile || tile->meshes().empty())
        return;
    const auto& mesh = tile->meshes().front();
    // Every tile shares the reels' one material.
    if (!savedMaterial_)
        savedMaterial_ = mesh->material();
    changed_.push_back({mesh->uvScale(), mesh->uvOffset(), tile});
    auto image = std::make_shared<platform::scene3d::TextureImage>();
    image->name = "bonusTile" + cell;
    image->mimeType = "image/png";
    image->bytes = platform::gpu::encodePng(wyrmelTilePicture(caption, value, colour));
    auto material = std::make_shared<platform::scene3d::Material>();
    material->name = image->name;
    material->texture = std::move(image);
    mesh->setMaterial(std::move(material));
    // The picture covers the tile's face: its texture coordinates span one frame of eight.
    mesh->setUvScale({8.f, 8.f});
    mesh->setUvOffset({0.f, 0.f});
}

void BonusWyrmel::showSelectMessage() {
    showMessage("tap", messageOf(bonusXML_, "selectMessage"));
}

void BonusWyrmel::showEndMessage() {
    using intern::model::message::replaceFirst;
    showMessage("end", replaceFirst(messageOf(bonusXML_, "collectMessage"), "${multiplier}",
                                    std::to_string(winning_.multiplier())));
}

void BonusWyrmel::showMessage(const std::string& type, const std::string& value) {
    if (!panel_)
        return;
    if (type == "free" || type == "mult") {
        panel_->setVisibilityHeaderPanelBackground(true);
        panel_->setVisibilityHeaderPanel(true);
        panel_->setVisibilityInfo(false);
        if (type == "free")
            panel_->addFreeSpins(value);
        else
            panel_->addMultiplier(value);
    } else if (type == "tap") {
        panel_->setVisibilityHeaderPanelBackground(true);
        panel_->setVisibilityHeaderPanel(false);
        panel_->setVisibilityInfo(true);
        panel_->addInfoText(value);
    } else if (type == "end") {
        std::weak_ptr<bool> alive = alive_;
        platform::tween::delayedCall(platform::tween::Delay::seconds(1.5), [this, alive, value] {
            if (auto a = alive.lock(); a && *a)
                showMessage("tap", value);
        });
    }
}

void BonusWyrmel::endBonus() {
    for (const SymbolData& d : changed_) {
        if (d.symbol->meshes().empty())
            continue;
        const auto& mesh = d.symbol->meshes().front();
        mesh->setMaterial(savedMaterial_);
        mesh->setUvScale(d.uvScale);
        mesh->setUvOffset(d.uvOffset);
    }
    changed_.clear();
    savedMaterial_.reset();
}

void BonusWyrmel::end() {
    endedOnce_ = true;
    untilView_.drop();
    listenForClick(false);
    endBonus();
    if (panel_) {
        panel_->removeFromParent();
        panel_.reset();
    }
    // The bonus's context, its sound manager with it, goes before the host hears the end.
    if (auto context = std::exchange(context_, nullptr))
        context->destroy();
    soundManager_.reset();
    ended_->dispatch();
}

}  // namespace vuvizodizav::slots::bonus
