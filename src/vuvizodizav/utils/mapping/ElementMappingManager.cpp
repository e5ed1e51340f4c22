/*
 * Decides from an element's type and its configuration entry how far it takes part in mapping. An
 * entry with a map makes the element a dispatcher, and a 2D dispatcher also has its pointer events
 * translated into UpdateMouseEvents. An entry with only a mapRef gets registration and layers. The
 * registry and the event definitions are reached through the game model's mapping manager, so
 * manage leaves no state here, and unmanage only has to unregister the element.
 */
#include "vuvizodizav/utils/mapping/ElementMappingManager.hpp"

#include "platform/core/Errors.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/utils/Bitmap.hpp"
#include "vuvizodizav/utils/Functions.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"
#include "vuvizodizav/utils/PointerEventSource.hpp"
#include "vuvizodizav/utils/mapping/IMappable.hpp"
#include "vuvizodizav/utils/mapping/IMappingManager.hpp"
#include "vuvizodizav/utils/mapping/MappingDefinitions.hpp"
#include "vuvizodizav/utils/mapping/events/MappingEvents.hpp"

namespace vuvizodizav::utils::mapping {

using platform::core::Xml;
using platform::display::DisplayObjectContainer;

namespace {

// Null when the current model is not an IGame; manage then stops before the configuration lookup,
// and unmanage does nothing.
std::shared_ptr<IGame> gameModel() {
    return std::dynamic_pointer_cast<IGame>(mvc::Model::instance());
}

bool hasMapAssets(const pugi::xml_document& config) {
    for (auto asset : Xml::descendants(config.root(), "asset")) {
        if (std::string_view(asset.attribute("type").value()) == "Map")
            return true;
    }
    return false;
}

// Given to mapMouseEvent below to read the position out of an event. An event of another type
// throws instead of passing for position 0.
double localX(const platform::core::Event& e) {
    auto* pointer = dynamic_cast<const PointerEvent*>(&e);
    if (!pointer)
        throw platform::core::ArgumentError("not a pointer event");
    return pointer->localX;
}

double localY(const platform::core::Event& e) {
    auto* pointer = dynamic_cast<const PointerEvent*>(&e);
    if (!pointer)
        throw platform::core::ArgumentError("not a pointer event");
    return pointer->localY;
}

}  // namespace

ElementMappingManager::ElementMappingManager() {
    throw platform::core::IllegalOperationError(E_INSTANTIATE);
}

void ElementMappingManager::addLayers(IMappable& element) {
    // A purely 3D element has no 2D child list, so it gets no layers.
    auto* container = dynamic_cast<DisplayObjectContainer*>(&element);
    if (!container)
        return;
    // Inserted at index 0, the background lies under children that are already there. The overlay
    // then goes in at 1, directly above the background and still below the rest.
    auto background = std::make_shared<Bitmap>(element.bgBitmapData(), true);
    background->setName("background");
    container->addChildAt(background, 0);
    if (auto render = element.renderBitmapData()) {
        auto overlay = std::make_shared<platform::display::Sprite>();
        overlay->setName("overlay");
        // Keeps the highlight from catching touches meant for what lies under it.
        overlay->setTouchable(false);
        overlay->addChild(std::make_shared<Bitmap>(render, true));
        container->addChildAt(overlay, 1);
    }
}

void ElementMappingManager::manage(const std::shared_ptr<IMappable>& element, bool checkXML) {
    // A null element fails both casts as well, so it ends in the same ArgumentError.
    bool is2D = dynamic_cast<DisplayObjectContainer*>(element.get()) != nullptr;
    bool is3D = dynamic_cast<platform::scene3d::ObjectContainer3D*>(element.get()) != nullptr;
    if (!is2D && !is3D)
        throw platform::core::ArgumentError(E_UNSUITABLE);
    // Every element's constructor step comes here: from then on a 2D element hears the pointer
    // (its own click and hover handlers, and a dispatcher's translation below).
    if (is2D)
        PointerEventSource::attach(*std::dynamic_pointer_cast<DisplayObjectContainer>(element));
    if (!checkXML) {
        addLayers(*element);
        return;
    }
    auto model = gameModel();
    auto config = model ? model->gameConfig() : nullptr;
    if (!config)
        return;
    auto manager = model->mappingManager();
    // The manager gets the configuration before any registration below, even when this element
    // turns out to have no entry.
    manager->setConfigXML(config);

    const std::string cls = className(*element);
    const std::string name = element->elementName();
    pugi::xml_node entry;
    // The first entry in document order that matches both wins. cls is the bare name of the
    // dynamic class, so className in the configuration carries no namespace.
    for (auto candidate : Xml::descendants(config->root(), "element")) {
        if (cls == candidate.attribute("className").value() &&
            name == candidate.attribute("name").value()) {
            entry = candidate;
            break;
        }
    }
    // An element without an entry is told so too, with an empty node and a null configuration.
    element->setXml(entry, entry ? config : nullptr);
    if (!entry || !hasMapAssets(*config))
        return;
    // A map makes the element a dispatcher, whether or not it also has a mapRef; with neither, it
    // stays out of the registry and gets no layers.
    bool dispatcher = Xml::firstElement(entry, "map");
    if (!dispatcher && !Xml::firstElement(entry, "mapRef"))
        return;
    manager->registerElement(element);
    addLayers(*element);
    // A 3D dispatcher is registered as well, but has no pointer source to translate from.
    if (dispatcher && is2D) {
        auto events = std::dynamic_pointer_cast<platform::core::EventDispatcher>(
            std::dynamic_pointer_cast<DisplayObjectContainer>(element));
        auto& definitions = manager->mappingDefinitions();
        definitions.mapMouseEvent(events, PointerEvent::CLICK, events::UpdateMouseEvent::CLICK,
                                  localX, localY);
        definitions.mapMouseEvent(events, PointerEvent::MOUSE_OVER,
                                  events::UpdateMouseEvent::MOUSE_OVER, localX, localY);
        definitions.mapMouseEvent(events, PointerEvent::MOUSE_OUT,
                                  events::UpdateMouseEvent::MOUSE_OUT, localX, localY);
        definitions.mapMouseEvent(events, PointerEvent::MOUSE_MOVE,
                                  events::UpdateMouseEvent::MOUSE_MOVE, localX, localY);
    }
}

// Works from the element's address alone, so the caller needs no shared_ptr to it.
void ElementMappingManager::unmanage(const IMappable& element) {
    auto model = gameModel();
    if (model)
        model->mappingManager()->unregister(&element);
}

}  // namespace vuvizodizav::utils::mapping
