/*
 * Ties a display element to the framework's managers from construction to teardown. A new element
 * takes the current model and controller, and constructor() later adds it to the hit maps.
 * destroy() empties the children recursively, drops the held references and ends in the
 * overridable leaveManagers().
 */
#include "vuvizodizav/Element.hpp"

#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/managers/ElementManager.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/utils/Bitmap.hpp"
#include "vuvizodizav/utils/mapping/ElementMappingManager.hpp"

namespace vuvizodizav {

Element::Element(std::string name) : Element(std::move(name), Registration::ElementManager) {}

Element::Element(std::string name, Registration registration)
    : model_(mvc::Model::instance()),
      controller_(mvc::Controller::instance()),
      name_(std::move(name)) {
    if (registration == Registration::ElementManager)
        managers::ElementManager::manage(this);
}

Element::~Element() {
    managers::ElementManager::unmanage(this);
}

std::string Element::elementName() const {
    return name_.empty() ? name() : name_;
}

void Element::setXml(pugi::xml_node entry, std::shared_ptr<const pugi::xml_document> document) {
    xml_ = entry;
    // A pugi::xml_node does not own its tree, so the document is held alongside it; an empty node
    // releases both.
    xmlDocument_ = entry ? std::move(document) : nullptr;
}

void Element::constructor() {
    // shared_from_this() needs an owning shared_ptr, so this step cannot run inside the C++
    // constructor.
    utils::mapping::ElementMappingManager::manage(
        std::dynamic_pointer_cast<utils::mapping::IMappable>(shared_from_this()));
}

void Element::renderBitmapChanged() {
    auto overlay = childAs<platform::display::Sprite>("overlay");
    if (!overlay)
        return;
    for (int i = 0; i < overlay->numChildren(); ++i) {
        if (auto bitmap = std::dynamic_pointer_cast<utils::Bitmap>(overlay->getChildAt(i)))
            bitmap->invalidate();
    }
}

void Element::destroy() {
    while (numChildren() > 0) {
        // The local pointer keeps the child alive after removeChild() until its own teardown is
        // done.
        auto child = getChildAt(0);
        platform::tween::killTweensOf(child.get());
        removeChild(child);
        if (auto element = std::dynamic_pointer_cast<IElement>(child)) {
            element->destroy();
            // Needed for a GameElement child, whose leaveManagers() does not leave ElementManager.
            managers::ElementManager::unmanage(element.get());
        }
    }
    model_.reset();
    controller_.reset();
    setXml({});
    bgBitmap_.reset();
    renderBitmap_.reset();
    leaveManagers();
}

void Element::leaveManagers() {
    managers::ElementManager::unmanage(this);
    utils::mapping::ElementMappingManager::unmanage(*this);
}

}  // namespace vuvizodizav
