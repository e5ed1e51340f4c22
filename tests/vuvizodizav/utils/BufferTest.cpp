/*
 * Exercises a static key-to-value store that holds numbers, booleans, text and shared objects.
 * Values go in under string keys and come back by exact key, by key prefix, by equal value or, for
 * objects, by identity. The fixture empties the store around each of its tests, because the store
 * outlives the fixture object. The last test needs no store and checks the value type alone: how
 * kinds compare, and what typed access returns on a mismatch.
 */
#include "vuvizodizav/utils/Buffer.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "vuvizodizav/utils/Bitmap.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

using vuvizodizav::utils::Bitmap;
using vuvizodizav::utils::Buffer;
using vuvizodizav::utils::BufferKeys;
using vuvizodizav::utils::BufferValue;

namespace {

struct Loader {
    std::string url;
};

class BufferTest : public ::testing::Test {
  protected:
    // Emptied before as well as after, so entries left by code outside this fixture cannot change
    // the counts that tests take with an empty prefix.
    void SetUp() override { Buffer::empty(); }
    void TearDown() override { Buffer::empty(); }

    // What the asset loader queues for one asset.
    static void queue(const std::string& type, const std::string& name,
                      const std::string& subtype) {
        // One asset makes four entries: the loader under the asset's key, and its type, subtype
        // and URL under keys derived from that key. The size checks below rest on this four.
        auto key = BufferKeys::asset(type, name);
        Buffer::addObject(key, std::make_shared<Loader>(Loader{name + ".bin"}));
        Buffer::addObject(BufferKeys::assetType(key), type);
        Buffer::addObject(BufferKeys::assetSubtype(key), subtype);
        Buffer::addObject(BufferKeys::assetUrl(key), name + ".bin");
    }
};

}  // namespace

TEST_F(BufferTest, GetKeyByObjectMatchesIdentityNotContent) {
    // Fifty loaders with the same content as the one searched for: a lookup that compared content
    // would return one of their keys instead of nullopt.
    for (int i = 0; i < 50; ++i) {
        Buffer::addObject("Image_" + std::to_string(i), std::make_shared<Loader>(Loader{"same"}));
    }
    auto mine = std::make_shared<Loader>(Loader{"same"});
    EXPECT_EQ(Buffer::getKeyByObject(mine), std::nullopt);

    Buffer::addObject("Image_mine", mine);
    EXPECT_EQ(Buffer::getKeyByObject(mine), "Image_mine");
    EXPECT_EQ(Buffer::getObjectByKey("Image_mine").object<Loader>(), mine);
}

TEST_F(BufferTest, ReplacingAValueForgetsTheOldObject) {
    auto loader = std::make_shared<Loader>();
    Buffer::addObject("Image_ui", loader);
    auto texture = std::make_shared<std::vector<std::uint8_t>>(4, 0xff);
    Buffer::addObject("Image_ui", texture);
    // A late report from the replaced loader must find no key.
    EXPECT_EQ(Buffer::getKeyByObject(loader), std::nullopt);
    EXPECT_EQ(Buffer::getKeyByObject(texture), "Image_ui");
}

TEST_F(BufferTest, EmptyDropsEverythingAndTheStoreStartsAgain) {
    auto loader = std::make_shared<Loader>();
    Buffer::addObject("Image_ui", loader);
    Buffer::addObject(BufferKeys::NUM_ASSETS_TO_LOAD, 3);
    Buffer::empty();
    EXPECT_TRUE(Buffer::getObjectByKey("Image_ui").isNothing());
    EXPECT_TRUE(Buffer::getObjectByKey(BufferKeys::NUM_ASSETS_TO_LOAD).isNothing());
    EXPECT_EQ(Buffer::getKeyByObject(loader), std::nullopt);

    Buffer::addObject("Text_uiXML", "<ui/>");
    EXPECT_EQ(Buffer::getObjectByKey("Text_uiXML").text(), "<ui/>");
    // An empty prefix matches each key, so a size of one shows that no older entry survived.
    EXPECT_EQ(Buffer::getCollectionByPrefix("").size(), 1u);
}

TEST_F(BufferTest, DeleteObjectKeepsFalsyValues) {
    struct Case {
        const char* name;
        BufferValue value;
        bool removed;
    };
    const Case cases[] = {
        {"zero", 0, false},
        {"zero real", 0.0, false},
        {"false", false, false},
        {"empty text", "", false},
        {"nothing", BufferValue{}, false},
        {"one", 1, true},
        {"text", "Font", true},
        {"true", true, true},
        {"object", std::make_shared<Loader>(), true},
    };
    // The cases share one key, and each addObject overwrites what the case before left there.
    // Deletion depends on the stored value: 0, 0.0, false, empty text and nothing stay, while 1,
    // text, true and an object go.
    for (const auto& c : cases) {
        Buffer::addObject("key", c.value);
        Buffer::deleteObject("key");
        // The entry is looked for by prefix, because getObjectByKey gives nothing both for a
        // missing key and for a stored nothing.
        EXPECT_EQ(Buffer::getCollectionByPrefix("key").empty(), c.removed) << c.name;
        if (!c.removed) {
            EXPECT_EQ(Buffer::getObjectByKey("key"), c.value) << c.name;
        }
    }
    // The last case was an object and was removed, so this reads a missing key, which has no
    // integer.
    EXPECT_EQ(Buffer::getObjectByKey("key").integer(), std::nullopt);
    Buffer::deleteObject("never stored");
}

TEST_F(BufferTest, ImageByNameGivesASmoothBitmapOfTheStoredPicture) {
    EXPECT_EQ(Buffer::getImageByName("bg"), nullptr);
    Buffer::addObject("Text_bg", "not a picture");
    EXPECT_EQ(Buffer::getImageByName("bg"), nullptr) << "only the Image_ entry counts";
    EXPECT_EQ(Buffer::getCollectionByPrefix("").size(), 1u) << "a miss changes nothing";

    auto pixels = std::make_shared<platform::gpu::Pixels>(2, 2);
    Buffer::addObject("Image_bg", pixels);
    auto fromPixels = Buffer::getImageByName("bg");
    ASSERT_NE(fromPixels, nullptr);
    // Raw pixels get wrapped in a bitmap that shares them, with no copy made.
    EXPECT_EQ(fromPixels->bitmapData(), pixels);
    EXPECT_TRUE(fromPixels->smoothing());

    auto stored = std::make_shared<Bitmap>(pixels, false);
    Buffer::addObject("Image_ui", stored);
    // A stored bitmap is handed out itself, not wrapped again, and its smoothing is switched on in
    // place, which other holders of it see too.
    EXPECT_EQ(Buffer::getImageByName("ui"), stored);
    EXPECT_TRUE(stored->smoothing());
}

TEST_F(BufferTest, CollectionByObjectFindsTheFontModuleSubtype) {
    queue("SWF", "gameFont", "Font");
    queue("Image", "ui", "");
    // The search compares values, not keys: the entry found is the one whose stored text is the
    // font subtype.
    auto fonts = Buffer::getCollectionByObject(BufferKeys::FONT_SUBTYPE);
    ASSERT_EQ(fonts.size(), 1u);
    EXPECT_EQ(fonts.begin()->first, "SWF_gameFont_AssetSubtype");
    EXPECT_EQ(Buffer::getCollectionByPrefix("").size(), 8u);  // store unchanged
}

TEST_F(BufferTest, PrefixOperations) {
    queue("Sound", "spin", "");
    Buffer::addObject(BufferKeys::sound("coin", 0), 1);
    Buffer::addObject("Image_sound", 1);

    auto sounds = Buffer::getCollectionByPrefix("Sound_");
    // Four entries for the queued spin asset and one for coin. Image_sound does not count, since
    // the match is at the start of the key.
    EXPECT_EQ(sounds.size(), 5u);
    EXPECT_TRUE(sounds.count("Sound_coin0"));

    Buffer::deleteCollectionByPrefix("Sound_spin");
    EXPECT_EQ(Buffer::getCollectionByPrefix("Sound_").size(), 1u);
    EXPECT_EQ(Buffer::getObjectByKey("Image_sound").integer(), 1);
}

TEST(BufferValue, EqualityAndTypedAccess) {
    // Integers and reals compare as numbers, but a boolean or a text does not equal a number, even
    // for true against 1. A null pointer is stored as nothing, so it cannot be mistaken for an
    // object.
    EXPECT_EQ(BufferValue(3), BufferValue(3.0));
    EXPECT_NE(BufferValue(1), BufferValue(true));
    EXPECT_NE(BufferValue("1"), BufferValue(1));
    EXPECT_EQ(BufferValue(std::string("a")), BufferValue("a"));
    EXPECT_TRUE(BufferValue(std::shared_ptr<Loader>()).isNothing());

    auto loader = std::make_shared<Loader>();
    BufferValue held(loader);
    EXPECT_EQ(held.object<Loader>(), loader);
    EXPECT_EQ(held.object<const Loader>(), nullptr);  // exact stored type only
    EXPECT_EQ(held.object<std::string>(), nullptr);
    EXPECT_EQ(BufferValue(7).object<Loader>(), nullptr);
    EXPECT_EQ(BufferValue(7).number(), 7.0);
    EXPECT_FALSE(BufferValue(std::numeric_limits<double>::quiet_NaN()).truthy());
}
