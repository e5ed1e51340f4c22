/*
 * Builds the credit store window out of atlas pictures and a JSON catalogue, and turns touches on
 * it into signals. Set-up has two steps: the first entry to the stage makes an invisible
 * background and starts listening for touches, then initializeViews adds the frame, the product
 * area, the close and the header. Children are added back to front, so that order decides what
 * covers what. Object names tie drawing to input: a released touch is matched by name against the
 * close and the rows. Header text, dimming and promotion pictures change later through calls that
 * do nothing, or only store their value, until the views exist.
 */
#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"

#include <algorithm>
#include <vector>

#include "kx7/zorvek/creditMenuViews/view/FontsCreditMenuView.hpp"
#include "kx7/zorvek/creditMenuViews/view/MenuViewObject/MenuViewScrollObject.hpp"
#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::zorvek::creditMenuViews::view {

namespace display = platform::display;
using MenuViewObject::MenuViewScrollObject;

namespace {

// Shared by the close picture and the larger invisible area behind it, so onTouch accepts either
// and restoreProducts lifts both.
constexpr const char* kClose = "closeButton";

// Row by row from the top left, so the pieces line up with the nine slots of a Scale9Image.
// priceButton treats "center" as a special case, so that spelling must stay the same in both
// places.
const char* const kNine[] = {"top-left",    "top-middle",    "top-right",
                             "middle-left", "center",        "middle-right",
                             "bottom-left", "bottom-middle", "bottom-right"};

// Gives a catalogue field as text. A missing key gives an empty text, a string comes back without
// quotes, and anything else is written as JSON, so the number 5 becomes "5" and a null becomes
// "null".
std::string textOf(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end()) {
        return "";
    }
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// Gives a catalogue field as a whole number, with 0 for a missing key or a type that holds no
// number. A fraction is cut, so 12.9 gives 12.
int numberOf(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end()) {
        return 0;
    }
    if (it->is_number()) {
        return it->get<int>();
    }
    if (it->is_string()) {
        // std::stoi reads leading digits and ignores the rest, so "15%" gives 15. It throws on
        // text without a leading number or on one too big for an int, and both end as 0.
        try {
            return std::stoi(it->get<std::string>());
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

}  // namespace

CreditMenuView::CreditMenuView() : mProducts(lobbyCore::model::ProductsModel::builtInCatalogue()) {
    setName("CreditMenuView");
    // Runs on every entry to the stage. The set-up behind the flag happens once, while the clip
    // rectangle is taken afresh from the stage's current size.
    addEventListener(display::DisplayEvents::ADDED_TO_STAGE, [this](platform::core::Event&) {
        if (!mOnStageBefore) {
            onFirstStage();
        }
        if (const auto* on = stage()) {
            setClipRect(display::Rect{0, 0, on->stageWidth(), on->stageHeight()});
        }
    });
}

CreditMenuView::~CreditMenuView() = default;

void CreditMenuView::init() {
    onFirstStage();
}

void CreditMenuView::onFirstStage() {
    if (mOnStageBefore) {
        return;
    }
    // Set before any work, so a call that comes back here through the initialized signal returns
    // at once instead of adding a second background and touch listener.
    mOnStageBefore = true;
    // The stage size at this moment is the base that setContextView scales against. Off the stage
    // it stays 0, and setContextView then leaves the scale alone.
    if (const auto* on = stage()) {
        mLobbyWidth = on->stageWidth();
        mLobbyHeight = on->stageHeight();
    }
    // Covers the frame and the strip the close sticks out into: 469.5 by 307.5 at scale 1. It is
    // invisible and takes no touches, but gives the view its full extent from the start.
    mBackground = std::make_shared<display::Quad>(
        (CREDITS_VIEW_WIDTH + CLOSE_BUTTON_MARGIN) * mScale,
        (CREDITS_VIEW_HEIGHT + CLOSE_BUTTON_MARGIN) * mScale, 0x000000);
    mBackground->setAlpha(0);
    mBackground->setTouchable(false);
    addChildAt(mBackground, 0);
    initialized.dispatch();
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
}

void CreditMenuView::setScaleFactor(double factor) {
    // Only factors above 0 and below 1.2 are taken, and all others fall back to 1: 0.8 stays 0.8,
    // while 1.2 and 0 both become 1. Nothing already built is resized here.
    mScale = factor > 0 && factor < 1.2 ? float(factor) : 1.f;
}

std::shared_ptr<display::Image> CreditMenuView::picture(
    const std::shared_ptr<display::TextureAtlas>& atlas, const std::string& name,
    float scale) const {
    // A missing atlas and a missing picture both end as null, so callers test one result and
    // choose their own fallback.
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    if (!texture) {
        return nullptr;
    }
    auto image = std::make_shared<display::Image>(std::move(texture));
    image->setScale(scale);
    return image;
}

// Joins nine pieces into a stretchable button. For pack 3 the first is
// "level3-priceButton-top-left.png", while the center is one picture shared by all packs. If one
// piece is missing the result is null, since a partial set cannot fill the nine slots.
std::shared_ptr<display::DisplayObject> CreditMenuView::priceButton(int pack) const {
    scale9image::Scale9Image::Pieces pieces;
    for (const char* piece : kNine) {
        const std::string name =
            std::string(piece) == "center"
                ? "levelAll-priceButton-center.png"
                : "level" + std::to_string(pack) + "-priceButton-" + piece + ".png";
        auto image = picture(mAtlas, name);
        if (!image) {
            return nullptr;
        }
        pieces.push_back(std::move(image));
    }
    return std::make_shared<scale9image::Scale9Image>(pieces, "price" + std::to_string(pack));
}

void CreditMenuView::initializeViews() {
    const float f = mScale;
    const float frameWidth = CREDITS_VIEW_WIDTH * f;
    const float frameHeight = CREDITS_VIEW_HEIGHT * f;
    scale9image::Scale9Image::Pieces pieces;
    for (const char* piece : {"top_left", "top_middle", "top_right", "middle_left", "middle_middle",
                              "middle_right", "bottom_left", "bottom_middle", "bottom_right"}) {
        // Missing pieces are left out, so the count afterwards tells whether the set is whole. The
        // indexes used below are right only when all nine are there.
        if (auto image = picture(mAtlas, std::string("cashierBG_") + piece + ".png")) {
            pieces.push_back(std::move(image));
        }
    }
    if (pieces.size() == 9) {
        // These are the four corners in the row-by-row order above.
        for (std::size_t corner : {0u, 2u, 6u, 8u}) {
            pieces[corner]->setSmoothing(false);
        }
        auto frame = std::make_shared<scale9image::Scale9Image>(pieces, "creditsFrame");
        frame->setWidth(frameWidth);
        frame->setHeight(frameHeight);
        frame->setY(CLOSE_BUTTON_MARGIN * f);
        frame->setTouchable(false);
        addChild(frame);
    } else {
        // Without its pictures the window is still a window the player can read and close.
        auto plain = std::make_shared<display::Quad>(frameWidth, frameHeight, 0x2A1A4A);
        plain->setY(CLOSE_BUTTON_MARGIN * f);
        plain->setTouchable(false);
        addChild(plain);
    }
    if (auto stars = picture(mRegistrationAtlas, "starsBackgroundForNotification.png", 1)) {
        stars->setWidth(frameWidth - CREDITS_VIEW_BACKGROUND_MARGIN);
        stars->setHeight(frameHeight - CREDITS_VIEW_BACKGROUND_MARGIN);
        stars->setX(CREDITS_VIEW_BACKGROUND_MARGIN / 2);
        stars->setY(CLOSE_BUTTON_MARGIN * f + CREDITS_VIEW_BACKGROUND_MARGIN / 2);
        stars->setTouchable(false);
        addChild(stars);
    }

    // Comes after the frame and before the close and header, so the rows lie over the frame and
    // under the controls.
    buildProducts();

    const float right = (CREDITS_VIEW_WIDTH + CLOSE_BUTTON_MARGIN) * f;
    // A touch area larger than the picture: at scale 1 it runs from x 397.5 to 469.5, while the 36
    // wide picture starts at 433.5.
    auto area = std::make_shared<display::Quad>(72 * f, 54 * f, 0xFFFFFF);
    area->setAlpha(0);
    area->setX(right - 72 * f);
    area->setName(kClose);
    addChild(area);
    std::shared_ptr<display::DisplayObject> close = picture(mAtlas, "Close_button.png");
    if (!close) {
        // The close is always shown, pictures or not.
        auto cross =
            std::make_shared<display::Quad>(CLOSE_BUTTON_SIZE * f, CLOSE_BUTTON_SIZE * f, 0xC82828);
        close = cross;
    }
    close->setWidth(CLOSE_BUTTON_SIZE * f);
    close->setHeight(CLOSE_BUTTON_SIZE * f);
    close->setX(right - CLOSE_BUTTON_SIZE * f);
    close->setName(kClose);
    addChild(close);

    mHeader = std::make_shared<display::TextField>(400, 30, "", FontsCreditMenuView::MAIN_FONT_NAME,
                                                   16 * f, 0xFFFFFF);
    mHeader->setHAlign(display::text::HAlign::Center);
    mHeader->setVAlign(display::text::VAlign::Center);
    mHeader->setAutoScale(true);
    mHeader->setTouchable(false);
    // The field is 400 wide at every scale, so only the frame's width is multiplied before
    // centring. At scale 1 this gives (462 - 400) / 2 = 31.
    mHeader->setX((CREDITS_VIEW_WIDTH * f - 400) / 2);
    mHeader->setY(HEADER_POSITION_Y * f);
    addChild(mHeader);
    showHeader(headerText());

    // Set before the signal goes out, so that a listener calling loadTitle, setActive or
    // showImages is not turned away by their checks.
    mInitialized = true;
    viewsInitialized.dispatch();
}

// Makes a new carousel, list and badge from the current catalogue and atlases and adds them on top
// of the present children. The members then point to the new objects, so old ones must be detached
// before this runs.
void CreditMenuView::buildProducts() {
    const float f = mScale;
    mCarousel = std::make_shared<CreditMenuViewPromotionsContainer>();
    mCarousel->init(CREDIT_PROMO_CONTAINER_WIDTH * f, OBJECTS_HEIGHT * f);
    mList = std::make_shared<ScrollContainerCreditMenuView>(
        (SCROLL_WIDTH + CREDIT_PROMO_CONTAINER_WIDTH) * f, OBJECTS_HEIGHT * f,
        MARGIN_SCROLL_OBJECTS * f);
    // The two branches yield a value, so this is a copy of the products, kept alive by the
    // reference. A catalogue without "products" counts as an empty list.
    const nlohmann::json& list = mProducts.is_object() && mProducts.contains("products")
                                     ? mProducts["products"]
                                     : nlohmann::json::array();
    std::shared_ptr<display::Texture> overlay;
    // Goes from pack 6 down to pack 1, which is also the order the rows are added in. Pack n is
    // read from entry n - 1, and a short list or an entry that is not an object just leaves that
    // row out.
    for (int n = AMOUNT_OF_CONSUMABLES; n >= 1; --n) {
        if (!list.is_array() || std::size_t(n) > list.size() || !list[n - 1].is_object()) {
            continue;
        }
        const nlohmann::json& entry = list[n - 1];
        const std::string style = textOf(entry, "style");
        MenuViewScrollObject::Parts parts;
        parts.styleBar = picture(mPromoStylesAtlas, "bar-style" + style + ".png");
        // A bar picture proves the styles atlas is set, so it is used without another check. Each
        // hit overwrites the last, so with bars on packs 5 and 2 the badge is the one for product
        // 2.
        if (parts.styleBar) {
            overlay = mPromoStylesAtlas->getTexture("badge-style" + style + "-product" +
                                                    std::to_string(n) + ".png");
        }
        parts.strip = picture(mAtlas, "itemBackground.png");
        parts.icon = picture(mAtlas, "cre_" + std::to_string(n) + ".png", 1);
        parts.priceButton = priceButton(n);
        parts.saleBadge = picture(mAtlas, "sale_background.png", 1);
        auto row = std::make_shared<MenuViewScrollObject>();
        // This name is the product suffix that productChosen sends and isProductRow looks for, so
        // changing it changes what a tap reports.
        row->setName(std::string("consumable.") + std::to_string(n));
        row->setScaleFactor(f);
        row->init(SCROLL_WIDTH * f + CREDIT_PROMO_CONTAINER_WIDTH * f, ROW_HEIGHT * f,
                  textOf(entry, "funCreditsLabel"), textOf(entry, "description"),
                  textOf(entry, "price"), numberOf(entry, "off"),
                  FontsCreditMenuView::CREDITS_NUMBER_FONT, FontsCreditMenuView::LOBBY_FONT_NAME,
                  FontsCreditMenuView::LOBBY_FONT_NAME, std::move(parts), style,
                  float(int(CREDIT_PROMO_CONTAINER_WIDTH)));
        row->tapped.add([this](const std::string& id) { clickedToPurchase.dispatch(id); });
        mList->addScrollContainerObject(row);
    }
    mList->updateScrollContainer();
    const float y = (CONTAINERS_Y_POSITION + CLOSE_BUTTON_MARGIN * f) * f;
    // Both parts get the same position. The list is as wide as the carousel and rows together and
    // is added second, so it lies over the carousel.
    for (const auto& part : {std::static_pointer_cast<display::DisplayObject>(mCarousel),
                             std::static_pointer_cast<display::DisplayObject>(mList)}) {
        part->setX(MARGIN * f);
        part->setY(y);
        addChild(part);
    }
    // Cleared first, so overlay() gives null when no badge texture was found for this catalogue.
    mOverlay.reset();
    if (overlay) {
        auto badge = std::make_shared<CreditMenuViewPromotionOverlay>();
        badge->init(CREDIT_PROMO_CONTAINER_WIDTH * f, OBJECTS_HEIGHT * f, overlay);
        badge->setX(MARGIN * f);
        badge->setY(y);
        mOverlay = badge;
        addChild(badge);
    }
}

// Fits only the invisible background to the current scale factor; the frame and rows keep the size
// they were built with.
void CreditMenuView::resizeToLobbySize() {
    if (!mInitialized || !mBackground) {
        return;
    }
    mBackground->setSize((CREDITS_VIEW_WIDTH + CLOSE_BUTTON_MARGIN) * mScale,
                         (CREDITS_VIEW_HEIGHT + CLOSE_BUTTON_MARGIN) * mScale);
}

void CreditMenuView::centerOnStage() {
    if (const auto* on = stage()) {
        setX((on->stageWidth() - width()) / 2);
        setY((on->stageHeight() - height()) / 2);
    }
}

void CreditMenuView::setContextView(float stageWidth, float stageHeight) {
    // Scales each axis by the new size over the recorded one: a lobby 1000 wide shown in 500 gives
    // 0.5. The axes are independent, so the proportions can change.
    if (mLobbyWidth > 0 && mLobbyHeight > 0) {
        setScaleX(stageWidth / mLobbyWidth);
        setScaleY(stageHeight / mLobbyHeight);
    }
}

std::string CreditMenuView::headerText() const {
    std::string text = mHeaderText;
    const std::string level = std::to_string(mPlayerLevel);
    for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', at)) {
        text.replace(at, 1, level);
        // Continues after the inserted digits. With level 12, "LEVEL , BONUS" becomes "LEVEL 12
        // BONUS".
        at += level.size();
    }
    return text;
}

void CreditMenuView::showHeader(const std::string& text) {
    // Before the header exists the text is dropped here, but initializeViews shows the stored
    // header text itself.
    if (mHeader) {
        mHeader->setText(text);
    }
}

void CreditMenuView::setHeaderTextFieldText(std::string text) {
    mHeaderText = std::move(text);
    showHeader(headerText());
}

// Redraws the header at once, which also replaces a loading or store message showing at that
// moment.
void CreditMenuView::updatePlayerLevel(int level) {
    mPlayerLevel = level;
    showHeader(headerText());
}

void CreditMenuView::loadTitle() {
    if (!mInitialized) {
        return;
    }
    mList->setAlpha(0.4f);
    showHeader(mLoadingText);
}

void CreditMenuView::loaded() {
    if (!mInitialized) {
        return;
    }
    mList->setAlpha(1);
    showHeader(headerText());
}

void CreditMenuView::showStoreUnavailable() {
    showHeader(STORE_UNAVAILABLE);
}

void CreditMenuView::setActive(bool on) {
    // Kept even before the views exist, so a later showImages knows whether to start the display.
    mActive = on;
    if (!mInitialized || !mCarousel) {
        return;
    }
    if (on) {
        mCarousel->displayImages();
    } else {
        mCarousel->stopDisplay();
    }
}

void CreditMenuView::bigPromoImage(const std::shared_ptr<display::Texture>& texture, int duration) {
    if (mInitialized && mCarousel) {
        mCarousel->bigImage(texture, duration);
    }
}

void CreditMenuView::showImages() {
    if (mInitialized && mCarousel) {
        mCarousel->setLoadedImages();
        if (mActive) {
            mCarousel->displayImages();
        }
    }
}

void CreditMenuView::resetPromoImages() {
    if (!mInitialized || !mCarousel) {
        return;
    }
    mCarousel->resetPromotionImages();
    // Each part is moved to the very top in turn, so they end up as carousel, list, badge from
    // back to front.
    for (const auto& part : {std::static_pointer_cast<display::DisplayObject>(mCarousel),
                             std::static_pointer_cast<display::DisplayObject>(mList),
                             std::static_pointer_cast<display::DisplayObject>(mOverlay)}) {
        // The badge may be null, and the list or badge may have been detached, so only present
        // children of this view are moved.
        if (part && part->parent() == this) {
            setChildIndex(part.get(), numChildren() - 1);
        }
    }
}

// Detaches only the old carousel. Call removeProductsContainer and removePromotionOverlay first,
// because the rebuild replaces the pointers they work through.
void CreditMenuView::restoreProducts() {
    viewsInitialized.dispatch();
    if (mCarousel) {
        mCarousel->stopDisplay();
        mCarousel->removeFromParent();
    }
    buildProducts();
    // The close and the header stay above the rebuilt rows.
    std::vector<display::DisplayObject*> onTop;
    // The children are collected first and moved afterwards, since moving one while counting
    // through the indexes would shift the others. The header is collected last and so ends on top.
    for (int i = 0; i < numChildren(); ++i) {
        if (const auto child = getChildAt(i); child->name() == kClose) {
            onTop.push_back(child.get());
        }
    }
    if (mHeader) {
        onTop.push_back(mHeader.get());
    }
    for (display::DisplayObject* child : onTop) {
        setChildIndex(child, numChildren() - 1);
    }
}

void CreditMenuView::removeProductsContainer() {
    if (mList) {
        // Only detaches the list. The pointer stays, so loaded and loadTitle can still use it.
        mList->removeFromParent();
    }
}

void CreditMenuView::removePromotionOverlay() {
    if (mOverlay) {
        mOverlay->removeFromParent();
    }
}

void CreditMenuView::onTouch(display::TouchEvent& event) {
    // Reacts to the release of a single finger; events with several touches are ignored.
    if (event.touches().size() != 1) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    if (touch.phase != display::TouchPhase::ENDED) {
        return;
    }
    // What lies under the release point decides, not where the touch began. The touch's own target
    // is used only when the stage is missing or finds nothing there.
    display::DisplayObject* on = nullptr;
    if (auto* st = stage()) {
        on = st->hitTest(display::Point{touch.globalX, touch.globalY});
    }
    if (!on) {
        on = touch.targetObject();
    }
    if (!on) {
        return;
    }
    const std::string& name = on->name();
    if (name == "creditsButton" || name == "noNetworkButton" || name == kClose) {
        mService->buttonClicked.dispatch();
        // Scrolls back to the top, so the next opening starts at the first row. The list is null
        // until the products are built.
        if (mList) {
            mList->scrollContainer()->setY(0);
        }
    } else if (isProductRow(name)) {
        productChosen.dispatch(name);
    }
}

bool CreditMenuView::isProductRow(const std::string& name) const {
    // An empty name is refused first, or an unnamed object under the finger could match an unnamed
    // child of the scroll container.
    if (name.empty() || !mList) {
        return false;
    }
    const auto& rows = mList->scrollContainer();
    for (int i = 0; i < rows->numChildren(); ++i) {
        if (rows->getChildAt(i)->name() == name) {
            return true;
        }
    }
    return false;
}

}  // namespace kx7::zorvek::creditMenuViews::view
