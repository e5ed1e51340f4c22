#include "vuvizodizav/managers/ResizeManager.hpp"

#include <algorithm>
#include <memory>

#include "platform/core/Errors.hpp"
#include "platform/display/DisplayObject.hpp"
#include "vuvizodizav/IResizable.hpp"

namespace vuvizodizav::managers {

using platform::core::ScopedConnection;
using platform::display::DisplayEvents;

namespace {

struct Entry {
    IResizable* element;
    ScopedConnection listener;
};

std::vector<std::unique_ptr<Entry>>& entries() {
    static std::vector<std::unique_ptr<Entry>> list;
    return list;
}

Entry* find(const IResizable* element) {
    for (auto& e : entries()) {
        if (e->element == element)
            return e.get();
    }
    return nullptr;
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
    entries().push_back(std::make_unique<Entry>(Entry{element, {}}));
    Entry& entry = *entries().back();
    auto* display = dynamic_cast<platform::display::DisplayObject*>(element);
    if (!display || display->stage()) {
        configure(*element);
        return;
    }
    entry.listener = display->addEventListener(
        DisplayEvents::ADDED_TO_STAGE, [element, display](platform::core::Event&) {
            Entry* e = find(element);
            if (!e)
                return;
            configure(*element);
            e->listener =
                display->addEventListener(DisplayEvents::REMOVED_FROM_STAGE,
                                          [element](platform::core::Event&) { unmanage(element); });
        });
}

bool ResizeManager::unmanage(IResizable* element) {
    auto& list = entries();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& e) { return e->element == element; });
    if (it == list.end())
        return false;
    auto removed = std::move(*it);
    list.erase(it);
    return true;
}

void ResizeManager::clearAll() {
    while (!entries().empty())
        unmanage(entries().front()->element);
}

bool ResizeManager::isManaged(const IResizable* element) {
    return find(element) != nullptr;
}

std::size_t ResizeManager::size() {
    return entries().size();
}

void ResizeManager::broadcast() {
    std::vector<IResizable*> listed;
    for (const auto& e : entries())
        listed.push_back(e->element);
    for (auto* element : listed) {
        if (find(element))
            element->resize();
    }
}

}  // namespace vuvizodizav::managers
