/*
 * Keeps a list of elements and turns their stage or scene events into life-cycle hooks. manage
 * adds an entry and, if the element is already in place, runs the entry hooks at once. A display
 * element then swaps between two listeners, one for addition and one for removal, and each sets up
 * the other before it runs the hooks; a 3D object has both from the start. The list is shared by
 * the whole process.
 */
#include "vuvizodizav/managers/ElementManager.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/scene3d/Object3D.hpp"
#include "vuvizodizav/IElement.hpp"
#include "vuvizodizav/managers/ManagedEntries.hpp"

namespace vuvizodizav::managers {

using platform::core::Event;
using platform::core::ScopedConnection;
using platform::display::DisplayEvents;

namespace {

struct Entry {
    // Not owned; it is the key of the entry, which must leave the list before the element is
    // destroyed.
    IElement* element;
    // The one stage listener the element has at a time (a 3D container keeps both of its
    // scene listeners).
    ScopedConnection listener;
    ScopedConnection second;
};

ManagedEntries<Entry>& entries() {
    static ManagedEntries<Entry> list;
    return list;
}

Entry* find(const IElement* element) {
    return entries().find(element);
}

void listenForAddition(Entry& entry, platform::display::DisplayObject& object);

void listenForRemoval(Entry& entry, platform::display::DisplayObject& object) {
    IElement* element = entry.element;
    entry.listener = object.addEventListener(DisplayEvents::REMOVED_FROM_STAGE, [element](Event&) {
        // The lambda holds the element pointer and not the Entry, which may have left the list
        // since; a failed lookup ends the call.
        Entry* e = find(element);
        auto* display = dynamic_cast<platform::display::DisplayObject*>(element);
        if (!e || !display)
            return;
        // Listen first: an exit hook may destroy or unmanage the element.
        listenForAddition(*e, *display);
        ElementManager::runExit(*element);
    });
}

void listenForAddition(Entry& entry, platform::display::DisplayObject& object) {
    IElement* element = entry.element;
    entry.listener = object.addEventListener(DisplayEvents::ADDED_TO_STAGE, [element](Event&) {
        Entry* e = find(element);
        auto* display = dynamic_cast<platform::display::DisplayObject*>(element);
        if (!e || !display)
            return;
        // Set before the hooks, so that a hook that takes the element off the stage again still
        // leads to its exit.
        listenForRemoval(*e, *display);
        ElementManager::runEntry(*element);
    });
}

void followScene(Entry& entry, platform::scene3d::Object3D& object) {
    IElement* element = entry.element;
    // Scene changes arrive as removed/added pairs; each side runs its own sequence.
    entry.listener = object.addEventListener(platform::scene3d::Object3DEvents::ADDED_TO_SCENE,
                                             [element](Event&) {
                                                 if (find(element))
                                                     ElementManager::runEntry(*element);
                                             });
    entry.second = object.addEventListener(platform::scene3d::Object3DEvents::REMOVED_FROM_SCENE,
                                           [element](Event&) {
                                               if (find(element))
                                                   ElementManager::runExit(*element);
                                           });
}

}  // namespace

ElementManager::ElementManager() {
    throw platform::core::IllegalOperationError(E_INSTANTIATE);
}

void ElementManager::runEntry(IElement& element) {
    if (!element.constructed()) {
        element.constructor();
        // Set after the step, so a constructor() that throws is tried again at the next entry. The
        // mark is on the element and outlasts unmanage.
        element.setConstructed(true);
    }
    element.initText();
    element.initUI();
    element.addListeners();
}

void ElementManager::runExit(IElement& element) {
    element.endText();
    element.endUI();
    element.removeListeners();
}

void ElementManager::manage(IElement* element) {
    if (!element || find(element))
        return;
    Entry& entry = entries().add(Entry{element, {}, {}});
    // An Object3D is looked for first and goes by its scene, not by a stage.
    if (auto* object3D = dynamic_cast<platform::scene3d::Object3D*>(element)) {
        followScene(entry, *object3D);
        if (object3D->scene())
            runEntry(*element);
        return;
    }
    auto* display = dynamic_cast<platform::display::DisplayObject*>(element);
    // An element of neither kind stays listed but gets no hooks from events.
    if (!display)
        return;
    if (display->stage()) {
        // Done first, because runEntry may unmanage the element, and entry would then refer to
        // something gone.
        listenForRemoval(entry, *display);
        runEntry(*element);
    } else {
        listenForAddition(entry, *display);
    }
}

bool ElementManager::unmanage(IElement* element) {
    return entries().remove(element);
}

bool ElementManager::isManaged(const IElement* element) {
    return find(element) != nullptr;
}

std::vector<IElement*> ElementManager::managedElements() {
    return entries().elements();
}

}  // namespace vuvizodizav::managers
