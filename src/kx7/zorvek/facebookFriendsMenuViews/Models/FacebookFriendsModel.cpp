/*
 * Builds friend rows from atlas pictures and lends them out from a pool. setTextureAtlas must come
 * first, because makeRow throws without the required background picture. Sizes are written for a
 * 1136 x 640 design and multiplied by mSx and mSy, which the constructor fixes from the stage
 * size. Rows leave through getScrollContainerObject and come back through returnObjectToPool,
 * which may make the pool larger than it was built.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookFriendsModel.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"
#include "platform/display/Layer.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

namespace display = platform::display;

namespace {

display::Rect currentStage() {
    if (auto* layer = display::Layer::current()) {
        const auto& stage = layer->stage();
        // A stage without a positive width and height is ignored, since it would scale the rows to
        // nothing.
        if (stage.stageWidth() > 0 && stage.stageHeight() > 0) {
            return {0, 0, stage.stageWidth(), stage.stageHeight()};
        }
    }
    return {0, 0, 568, 320};
}

}  // namespace

FacebookFriendsModel::FacebookFriendsModel()
    : FacebookFriendsModel(currentStage().width, currentStage().height) {}

FacebookFriendsModel::FacebookFriendsModel(float stageWidth, float stageHeight)
    : mSx(stageWidth / kDesignWidth), mSy(stageHeight / kDesignHeight) {}

// Rows already lent out keep their pictures from the earlier atlas, and return to the pool with
// them.
void FacebookFriendsModel::setTextureAtlas(std::shared_ptr<display::TextureAtlas> atlas) {
    mAtlas = std::move(atlas);
    createItemPool();
}

std::shared_ptr<Views::FacebookProfileObject> FacebookFriendsModel::makeRow(
    bool cropBackground) const {
    // For pictures a row cannot do without: a missing atlas and a missing picture both end in the
    // exception.
    const auto image = [this](const char* name) {
        auto texture = mAtlas ? mAtlas->getTexture(name) : nullptr;
        if (!texture) {
            throw platform::core::ArgumentError(std::string("friends list: the picture ") + name +
                                                " is missing");
        }
        return std::make_shared<display::Image>(std::move(texture));
    };
    const auto background = [&] {
        auto bg = image("whiteButton_Middle.png");
        if (cropBackground) {
            // The inner part only: the edge pixels of the piece blend into the atlas around it.
            bg->setTexCoords(0, 0.2f, 0.2f);
            bg->setTexCoords(1, 0.8f, 0.2f);
            // The four corners run left to right, then top to bottom, and keep the middle 60
            // percent in each direction.
            bg->setTexCoords(2, 0.2f, 0.8f);
            bg->setTexCoords(3, 0.8f, 0.8f);
        }
        bg->setColor(0x000000);
        return bg;
    };
    // Placed on the row but never shown: a row does without them.
    const auto optional = [this](const char* name) -> std::shared_ptr<display::Image> {
        auto texture = mAtlas ? mAtlas->getTexture(name) : nullptr;
        return texture ? std::make_shared<display::Image>(std::move(texture)) : nullptr;
    };
    auto divider = optional("Divider.png");
    auto credits = optional("IconCredits.png");
    auto footPrints = optional("IconFootprints.png");
    // Two separate images, because a display object can sit in only one place at a time.
    auto bg = background();
    auto bg2 = background();
    for (const auto& picture : {divider, credits, footPrints, bg, bg2}) {
        // The optional pictures may be null here; the backgrounds cannot be.
        if (picture) {
            picture->setScaleX(float(mSx));
            picture->setScaleY(float(mSy));
        }
    }
    // Widths and side margins follow the horizontal factor; heights, vertical positions and font
    // sizes follow the vertical one. At 0.5 each, a row is 280 x 37 with a main font of 16.
    const auto h = [this](double v) { return float(v * mSx); };
    const auto v = [this](double value) { return float(value * mSy); };
    Views::FacebookProfileObject::Setup setup;
    setup.width = h(560);
    setup.height = v(74);
    setup.photoMargin = h(20);
    setup.lineMargin = h(215);
    setup.mainFontSize = v(32);
    setup.altFontSize = v(24);
    setup.secondAltFontSize = v(15);
    setup.userNameY = v(7);
    setup.nickNameY = v(40);
    setup.onlineStatusY = v(50);
    setup.creditsIconMargin = h(165);
    return std::make_shared<Views::FacebookProfileObject>(setup, divider, credits, footPrints, bg,
                                                          bg2);
}

void FacebookFriendsModel::createItemPool(int poolLength) {
    // Emptied before building, so if makeRow throws, only the rows finished so far are in the
    // pool. A length of 0 or less leaves it empty.
    mPool.clear();
    for (int i = 0; i < poolLength; ++i) {
        mPool.push_back(makeRow(true));
    }
}

// A pooled row comes back just as it was returned, with its old content, so the caller has to fill
// it again. With an empty pool a new row is built, which needs the atlas.
std::shared_ptr<Views::IScrollContainerObject> FacebookFriendsModel::getScrollContainerObject() {
    std::shared_ptr<Views::IScrollContainerObject> row;
    if (mPool.empty()) {
        // The same crop as the pool's rows, so a row made late looks like the others.
        row = makeRow(true);
    } else {
        row = std::move(mPool.back());
        mPool.pop_back();
    }
    return row;
}

void FacebookFriendsModel::returnObjectToPool(
    const std::shared_ptr<Views::IScrollContainerObject>& row) {
    if (row) {
        // Duplicates are not checked: return a row once, after its last use, or two later callers
        // would receive the same object.
        mPool.push_back(row);
    }
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
