/*
 * Turns the parsed category list into model objects and switches the menu's culture. The small
 * readers at the top absorb missing or mistyped keys, so that one bad entry does not stop the
 * load. Loading clears the items model, adds each category and then has the model build its
 * dictionaries.
 */
#include "kx7/zorvek/mobileMenuCore/command/MenuCommands.hpp"

#include <algorithm>
#include <vector>

namespace kx7::zorvek::mobileMenuCore::command {

namespace {

using Json = nlohmann::json;

// A value of another type counts as absent: an id written as the number 5 gives nullopt, which the
// callers turn into an empty id.
std::optional<std::string> text(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// Only a JSON true counts; the string "true" reads as false.
bool flag(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_boolean() && found->get<bool>();
}

model::Titles titles(const Json& object) {
    model::Titles out;
    const auto found = object.find("title");
    if (found == object.end() || !found->is_object()) {
        return out;
    }
    for (const auto& [culture, label] : found->items()) {
        if (label.is_string()) {
            out[culture] = label.get<std::string>();
        }
    }
    return out;
}

// Points into the given object, so the result is valid only while that JSON lives unchanged.
const Json* list(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? &*found : nullptr;
}

model::MiniMenuList miniMenu(const Json& object) {
    const Json* entries = list(object, "miniMenuCategories");
    // No array means no mini menu at all, while an empty array gives a list that is present but
    // empty.
    if (!entries) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<model::IMiniMenuCategory>> out;
    for (const auto& entry : *entries) {
        if (entry.is_object()) {
            out.push_back(std::make_shared<model::MiniMenuCategory>(
                text(entry, "id").value_or(""), titles(entry), flag(entry, "disabled")));
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<model::Category> LoadCategoriesCommand::buildCategory(
    const nlohmann::json& object, const model::MenuImages& images) {
    const std::string id = text(object, "id").value_or("");
    model::SubCategoryList subs;
    if (const Json* entries = list(object, "subCategories")) {
        // Present even for an empty array, and the mediators treat a category with a present list
        // as a group.
        subs.emplace();
        for (const auto& entry : *entries) {
            if (!entry.is_object()) {
                continue;
            }
            const std::string subId = text(entry, "id").value_or("");
            subs->push_back(
                std::make_shared<model::SubCategory>(subId, titles(entry), flag(entry, "disabled"),
                                                     images.getIcon(subId), miniMenu(entry)));
        }
    }
    return std::make_shared<model::Category>(id, titles(object), flag(object, "disabled"),
                                             std::move(subs), text(object, "defaultSubcategoryId"),
                                             images.getIcon(id), miniMenu(object));
}

void LoadCategoriesCommand::run() {
    // In place before the model is filled, and scoped so that it cannot outlast this run.
    platform::signals::ScopedConnection parsed =
        mItems->parseCategories.addOnce([this] { mAllLoaded->dispatch(); });
    // Makes a second load replace the categories instead of adding to them.
    mItems->clearAll();
    const Json& root = mItems->categoriesJSON();
    // Text that failed to parse is no object either; the load still completes, with no categories.
    if (root.is_object()) {
        if (const Json* categories = list(root, "categories")) {
            for (const auto& object : *categories) {
                if (object.is_object()) {
                    mItems->addCategory(buildCategory(object, *mImages));
                }
            }
        }
    }
    mItems->setDictionaries();
}

void CultureChangeCommand::run() {
    const auto& cultures = mModel->culturesSupported();
    // Codes must match exactly: with "en-GB" supported, "en" is ignored.
    if (std::find(cultures.begin(), cultures.end(), mCulture) != cultures.end()) {
        mModel->setCulture(mCulture);
    }
}

}  // namespace kx7::zorvek::mobileMenuCore::command
