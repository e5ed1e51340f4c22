// The side menu's core in the lobby context: the shipped categories list as the loader builds
// it, the rules of a category's default entry and mini-menu, the active entry and the culture.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/mobileMenu/Assets.hpp"
#include "kx7/zorvek/mobileMenuCore/command/MenuCommands.hpp"
#include "kx7/zorvek/mobileMenuCore/model/MenuModels.hpp"
#include "kx7/zorvek/mobileMenuCore/signal/MenuCoreSignals.hpp"

namespace {

namespace core = kx7::zorvek::mobileMenuCore;
using core::model::CategoryItemsModel;
using core::model::GameCategoriesMenuModel;
using nlohmann::json;

// The base class's SetUp runs first, then start(), and both are done before a test body begins, so
// get() is called on a started context. Keep that order when adding set-up steps.
class MenuCoreTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
    }
    std::shared_ptr<CategoryItemsModel> items() { return get<CategoryItemsModel>(); }
    // Loads a list as the menu's window does, and tells whether AllLoaded came.
    bool load(const std::string& text) {
        // The handler writes to this local by reference, so the connection is declared after it
        // and is destroyed first. AllLoaded must arrive before dispatch() returns, because the
        // flag is read straight afterwards.
        bool loaded = false;
        platform::signals::ScopedConnection heard =
            get<core::signal::AllLoaded>()->add([&] { loaded = true; });
        // The signal carries no data, so the list has to be in the model before LoadCategories is
        // dispatched. The text must be valid JSON even where its shape is wrong, as in
        // {"categories": 7}, because parse throws on a syntax error.
        items()->setCategoriesJSON(json::parse(text));
        get<core::signal::LoadCategories>()->dispatch();
        return loaded;
    }
};

TEST_F(MenuCoreTest, TheShippedListGivesFiveEntriesAndTheSettingsGroupWithItsDefault) {
    ASSERT_TRUE(load(kx7::zorvek::mobileMenu::Assets::categoriesString()));
    std::vector<std::string> ids;
    std::vector<std::string> disabled;
    // Ids are gathered in list order, so the comparison below checks order and number as well as
    // names. The gap after cat2 is intended: cat3 must be found neither as a category nor as a
    // sub-category.
    for (const auto& category : items()->categoryItems()) {
        ids.push_back(category->id());
        if (category->disabled()) {
            disabled.push_back(category->id());
        }
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"cat1", "cat2", "cat4", "cat5", "cat6"}));
    EXPECT_EQ(disabled, (std::vector<std::string>{"cat4", "cat5"}));
    const auto settings = items()->getCatById("cat6");
    // Stops the test before the group or its sub-categories are read through a null pointer.
    ASSERT_TRUE(settings && settings->subCategories());
    ASSERT_EQ(settings->subCategories()->size(), 3u);
    EXPECT_EQ(settings->defaultSubCatId(), "subCat4");
    EXPECT_FALSE(settings->miniMenu());
    EXPECT_EQ(core::model::titleIn(items()->getSubCatById("subCat6")->title(), "gr-GR"),
              "Σχετικά με εμάς");
    EXPECT_FALSE(items()->getCatById("cat3"));
    EXPECT_FALSE(items()->getSubCatById("cat3"));

    // A second load starts from an empty model.
    ASSERT_TRUE(load(R"({"categories": [{"id": "only"}]})"));
    ASSERT_EQ(items()->categoryItems().size(), 1u);
    EXPECT_FALSE(items()->getCatById("cat1"));
    // A list that is no list leaves the menu empty and still reports it loaded.
    ASSERT_TRUE(load(R"({"categories": 7})"));
    EXPECT_TRUE(items()->categoryItems().empty());
}

TEST_F(MenuCoreTest, DefaultEntryAndMiniMenuFollowTheListsKeys) {
    const core::model::MenuImages images;
    struct Case {
        const char* what;
        const char* object;
        // No default is nullopt, which differs from an empty string, so a category that stored ""
        // would fail the comparison.
        std::optional<std::string> defaultId;
        bool hasMiniMenu;
    };
    // A missing key and an empty one mean different things: without the key there is no default,
    // while "" picks the first sub-category that is not disabled, here b because a is disabled. In
    // the last case the named default "x" is dropped, since the entry has no sub-categories.
    const std::vector<Case> cases = {
        {"named default kept",
         R"({"id": "g", "defaultSubcategoryId": "subCat5",
             "subCategories": [{"id": "subCat4"}, {"id": "subCat5"}]})",
         "subCat5", false},
        {"no key, no default", R"({"id": "g", "subCategories": [{"id": "a"}]})", std::nullopt,
         false},
        {"empty: the first enabled one",
         R"({"id": "g", "defaultSubcategoryId": "",
             "subCategories": [{"id": "a", "disabled": true}, {"id": "b"}]})",
         "b", false},
        {"empty and all disabled: none",
         R"({"id": "g", "defaultSubcategoryId": "",
             "subCategories": [{"id": "a", "disabled": true}]})",
         std::nullopt, false},
        {"a group keeps no mini-menu",
         R"({"id": "g", "subCategories": [{"id": "a"}],
             "miniMenuCategories": [{"id": "m"}]})",
         std::nullopt, false},
        {"a plain entry keeps its mini-menu and no default",
         R"({"id": "p", "defaultSubcategoryId": "x", "miniMenuCategories": [{"id": "m"}]})",
         std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Builds the category straight from its JSON object, without the model or the signals, so
        // each row checks only the building rules. The row's text is printed on failure.
        const auto category =
            core::command::LoadCategoriesCommand::buildCategory(json::parse(c.object), images);
        EXPECT_EQ(category->defaultSubCatId(), c.defaultId) << c.what;
        EXPECT_EQ(bool(category->miniMenu()), c.hasMiniMenu) << c.what;
    }

    // Each sub-category has only its own mini-menu entries, and they are indexed.
    ASSERT_TRUE(load(R"({"categories": [{"id": "g", "subCategories": [
        {"id": "s1", "miniMenuCategories": [{"id": "m1"}, {"id": "m2"}]},
        {"id": "s2"}]}]})"));
    // s1 holds m1 and m2, while s2 must give a null list, so entries cannot leak from one
    // sub-category to the next. Finding m2 by its id shows that nested entries are indexed too.
    EXPECT_EQ(items()->getSubCatById("s1")->miniMenuItems()->size(), 2u);
    EXPECT_FALSE(items()->getSubCatById("s2")->miniMenuItems());
    EXPECT_TRUE(items()->getMiniCatById("m2"));
}

TEST_F(MenuCoreTest, TheActiveEntryIgnoresItselfNoneAndEmpty) {
    int announced = 0;
    platform::signals::ScopedConnection heard =
        items()->activeCategoryChange.add([&] { ++announced; });
    // Two real changes: cat1 becomes active, then cat2 replaces it and cat1 becomes the last
    // active one.
    items()->setActiveCategoryById("cat1");
    items()->setActiveCategoryById("cat2");
    // Taking cat2 again would raise the count to 3 and make cat2 its own predecessor. The final
    // checks on the count, the active id and the last active id catch either.
    for (const std::optional<std::string>& id :
         {std::optional<std::string>("cat2"), std::optional<std::string>(),
          std::optional<std::string>("")}) {
        items()->setActiveCategoryById(id);
    }
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(items()->activeCategoryId(), "cat2");
    EXPECT_EQ(items()->lastActiveCategoryId(), "cat1");
}

TEST_F(MenuCoreTest, OnlyASupportedCultureIsTakenAndEveryTakingIsAnnounced) {
    auto model = get<GameCategoriesMenuModel>();
    model->setCulturesSupported({"en-GB", "es-ES", "gr-GR"});
    EXPECT_EQ(model->culture(), "en-GB");
    int announced = 0;
    // Connected after the supported list is set, so only changes asked for through the signal are
    // counted.
    platform::signals::ScopedConnection heard = model->cultureChange.add([&] { ++announced; });
    auto change = get<core::signal::CultureChange>();
    change->dispatch("de-DE");
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(model->culture(), "en-GB");
    change->dispatch("es-ES");
    // The same culture sent twice counts twice. Unlike the active entry, a culture equal to the
    // current one is still announced, and only an unsupported one such as de-DE is dropped.
    change->dispatch("es-ES");
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(model->culture(), "es-ES");
}

}  // namespace
