/*
 * Keeps one process-wide list of resizable elements and passes a resize on to them. Elements enter
 * through manage, which also decides how they leave: one that is a display object off the stage
 * gets a listener that waits for the stage and then for the exit from it, while the others stay
 * until unmanage or clearAll. The list sits in a function-local static that all the operations
 * share.
 */
#include "vuvizodizav/managers/ResizeManager.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/DisplayObject.hpp"
#include "vuvizodizav/IResizable.hpp"
#include "vuvizodizav/managers/ManagedEntries.hpp"

namespace vuvizodizav::managers {

using platform::core::ScopedConnection;
using platform::display::DisplayEvents;

namespace {

struct Entry {
    // Not owned; the pointer doubles as the key by which the entry is found.
    IResizable* element;
    // Holds one subscription at a time, first for entering the stage and then for leaving it; it
    // ends with the entry.
    ScopedConnection listener;
};

ManagedEntries<Entry>& entries() {
    static ManagedEntries<Entry> list;
    return list;
}

Entry* find(const IResizable* element) {
    return entries().find(element);
}

// The framework's configure step does nothing; a subclass of the framework adds none either.
void configure(IResizable&) {}

}  // namespace

ResizeManager::ResizeManager() {
    throw platform::core::IllegalOperationError(E_INSTANTIATE);
}

void ResizeManager::manage(IResizable* element) {
    if (!element || find(element))
        return;
    // The reference stays valid while other elements are added, because the list holds its entries
    // by pointer.
    Entry& entry = entries().add(Entry{element, {}});
    auto* display = dynamic_cast<platform::display::DisplayObject*>(element);
    // No listener is set on this path, so such an element stays listed even after leaving the
    // stage, until unmanage is called.
    if (!display || display->stage()) {
        configure(*element);
        return;
    }
    entry.listener = display->addEventListener(
        DisplayEvents::ADDED_TO_STAGE, [element, display](platform::core::Event&) {
            // Looked up again by element rather than captured, since the entry may have been
            // dropped in the meantime.
            Entry* e = find(element);
            if (!e)
                return;
            configure(*element);
            // Assigning the new connection ends the one for entering the stage, so configure runs
            // once per registration.
            e->listener =
                display->addEventListener(DisplayEvents::REMOVED_FROM_STAGE,
                                          [element](platform::core::Event&) { unmanage(element); });
        });
}

bool ResizeManager::unmanage(IResizable* element) {
    return entries().remove(element);
}

void ResizeManager::clearAll() {
    // Walks a copy of the list, because unmanage erases from the real one.
    for (IResizable* element : entries().elements())
        unmanage(element);
}

bool ResizeManager::isManaged(const IResizable* element) {
    return find(element) != nullptr;
}

std::size_t ResizeManager::size() {
    return entries().size();
}

void ResizeManager::broadcast() {
    for (auto* element : entries().elements()) {
        // The loop runs over a snapshot, so an element that an earlier resize took off the list is
        // skipped, and one added meanwhile waits for the next broadcast.
        if (find(element))
            element->resize();
    }
}

}  // namespace vuvizodizav::managers
