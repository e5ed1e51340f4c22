#pragma once

#include <memory>
#include <vector>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FacebookProfileObject.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

// Where the list's rows come from and go back to.
class IScrollContainerObjectsModel {
  public:
    virtual ~IScrollContainerObjectsModel() = default;
    virtual std::shared_ptr<Views::IScrollContainerObject> getScrollContainerObject() = 0;
    virtual void returnObjectToPool(const std::shared_ptr<Views::IScrollContainerObject>& row) = 0;
};

// The pool of friend rows, built ahead from the lobby atlas and reused last in, first out, so
// that filling the list builds no rows once the pool holds enough. Rows are never destroyed.
class FacebookFriendsModel : public IScrollContainerObjectsModel {
  public:
    static constexpr int kPoolLength = 100;
    static constexpr float kDesignWidth = 1136;
    static constexpr float kDesignHeight = 640;

    // Scales rows to the current layer's stage (the lobby's 568 x 320 when there is none).
    FacebookFriendsModel();
    FacebookFriendsModel(float stageWidth, float stageHeight);

    // Keeps the atlas and builds the pool again from it.
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas);
    const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const { return mAtlas; }
    void createItemPool(int poolLength = kPoolLength);

    std::shared_ptr<Views::IScrollContainerObject> getScrollContainerObject() override;
    void returnObjectToPool(const std::shared_ptr<Views::IScrollContainerObject>& row) override;

    const std::vector<std::shared_ptr<Views::IScrollContainerObject>>& facebookFriendObjectsPool()
        const {
        return mPool;
    }
    double scaleXFactor() const { return mSx; }
    double scaleYFactor() const { return mSy; }

  private:
    std::shared_ptr<Views::FacebookProfileObject> makeRow(bool cropBackground) const;

    double mSx;
    double mSy;
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::vector<std::shared_ptr<Views::IScrollContainerObject>> mPool;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
