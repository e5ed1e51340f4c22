#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/display/DisplayObjectContainer.hpp"
#include "vuvizodizav/IElement.hpp"
#include "vuvizodizav/utils/mapping/IMappable.hpp"

namespace vuvizodizav {

class IVuvizoDizav;
class IController;

// The framework's display element: a 2D container whose set-up and clean-up hooks the
// element life cycle runs (see IElement). It takes the current model and controller when it is
// made and joins ElementManager at once; its constructor step binds it to the hit maps, which
// find its configuration entry. Make elements with std::make_shared.
class Element : public platform::display::Sprite,
                public IElement,
                public utils::mapping::IMappable {
  public:
    explicit Element(std::string name = "");
    ~Element() override;

    platform::core::EventDispatcher& dispatcher() override { return *this; }

    void constructor() override;
    void initUI() override {}
    void addListeners() override {}
    void initText() override {}
    void endUI() override {}
    void removeListeners() override {}
    void endText() override {}
    // Destroys and unmanages the child elements, drops what the element holds and leaves the
    // managers. The element stays in its parent.
    void destroy() override;
    void update(platform::core::Event&) override {}
    bool constructed() const override { return constructed_; }
    void setConstructed(bool value) override { constructed_ = value; }
    // The name given at construction, or the display object's own name when that was empty.
    std::string elementName() const override;

    pugi::xml_node xml() const override { return xml_; }
    void setXml(pugi::xml_node entry,
                std::shared_ptr<const pugi::xml_document> document = nullptr) override;
    std::shared_ptr<platform::gpu::Pixels> bgBitmapData() const override { return bgBitmap_; }
    void setBgBitmapData(std::shared_ptr<platform::gpu::Pixels> value) override {
        bgBitmap_ = std::move(value);
    }
    std::shared_ptr<platform::gpu::Pixels> renderBitmapData() const override {
        return renderBitmap_;
    }
    void setRenderBitmapData(std::shared_ptr<platform::gpu::Pixels> value) override {
        renderBitmap_ = std::move(value);
    }
    std::string displayName() const override { return name(); }
    bool isMouseEnabled() const override { return touchable(); }
    void setIsMouseEnabled(bool value) override { setTouchable(value); }
    bool inButtonMode() const override { return buttonMode_; }
    void setInButtonMode(bool value) override { buttonMode_ = value; }
    void renderBitmapChanged() override;

    const std::shared_ptr<IVuvizoDizav>& model() const { return model_; }
    const std::shared_ptr<IController>& controller() const { return controller_; }

  protected:
    enum class Registration { ElementManager, None };
    Element(std::string name, Registration registration);

    // Leaves ElementManager and the hit maps; a game root leaves the game manager instead of
    // ElementManager.
    virtual void leaveManagers();
    void setElementName(std::string name) { name_ = std::move(name); }
    // The child of that name as T; none when absent or of another kind.
    template <class T>
    std::shared_ptr<T> childAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }

    std::shared_ptr<IVuvizoDizav> model_;
    std::shared_ptr<IController> controller_;

  private:
    std::string name_;
    bool constructed_ = false;
    pugi::xml_node xml_;
    std::shared_ptr<const pugi::xml_document> xmlDocument_;
    std::shared_ptr<platform::gpu::Pixels> bgBitmap_;
    std::shared_ptr<platform::gpu::Pixels> renderBitmap_;
    bool buttonMode_ = false;
};

}  // namespace vuvizodizav
