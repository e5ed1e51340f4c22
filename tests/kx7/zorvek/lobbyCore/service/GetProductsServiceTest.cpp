// The server's catalogue as the shop reads it, and the built-in packs before it arrives.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/service/GetProductsService.hpp"

namespace {

using kx7::zorvek::lobbyCore::model::ProductsModel;
using kx7::zorvek::lobbyCore::service::GetProductsService;

// Builds the reply around the given product elements and passes it straight to the static reader,
// so no server or transport takes part. A parse failure is recorded with EXPECT because the ASSERT
// macros cannot be used in a function that returns a value.
nlohmann::json catalogue(const std::string& products) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(("<action actionType=\"GetProducts\"><messages><message>" +
                                 products + "</message></messages></action>")
                                    .c_str()));
    return GetProductsService::catalogueOf(doc);
}

TEST(GetProductsServiceTest, PacksAreReadWithTheirPricesLabelsAndDiscounts) {
    // Each row leaves something out or spoils it: without a currency the price still gets the euro
    // sign, USD is written as its code, a missing discount gives 0, and an amount of "x" gives 0
    // credits with the label "0". The point changes sides between the two: 1.99 is shown as 1,99
    // while 12500 becomes 12.500.
    const struct {
        const char* product;
        const char* price;
        int credits;
        const char* label;
        int off;
    } cases[] = {
        {R"(<Product name="com.revirerozovoza.consumable.1" amount="12500" discount="25">
            <Price amount="1.99" currency="EUR"/></Product>)",
         "\u20ac 1,99", 12500, "12.500", 25},
        {R"(<Product name="com.revirerozovoza.consumable.2" amount="5000">
            <Price amount="1.99"/></Product>)",
         "\u20ac 1,99", 5000, "5.000", 0},
        {R"(<Product name="com.revirerozovoza.consumable.3" amount="x">
            <Price amount="4.99" currency="USD"/></Product>)",
         "USD 4,99", 0, "0", 0},
    };
    for (const auto& c : cases) {
        const nlohmann::json got = catalogue(c.product);
        // Must stop the test here, because reading element 0 of an empty const array is undefined.
        ASSERT_EQ(got["products"].size(), 1u) << c.product;
        const auto& pack = got["products"][0];
        EXPECT_EQ(pack["price"], c.price) << c.product;
        EXPECT_EQ(pack["funCredits"], c.credits) << c.product;
        EXPECT_EQ(pack["funCreditsLabel"], c.label) << c.product;
        EXPECT_EQ(pack["off"], c.off) << c.product;
    }
}

// Pack 5 comes before pack 2 in the reply and must stay there, so sorting by id would break this
// test.
TEST(GetProductsServiceTest, OtherProductsAreLeftOutAndTheReplyOrderStands) {
    const nlohmann::json got = catalogue(
        R"(<Product name="com.other.consumable.1" amount="1"/>
           <Product name="com.revirerozovoza.consumable.5" amount="5" description="Five"/>
           <Product name="com.revirerozovoza.consumable.2" amount="2" description="Two"/>)");
    ASSERT_EQ(got["products"].size(), 2u);
    EXPECT_EQ(got["products"][0]["id"], "com.revirerozovoza.consumable.5");
    EXPECT_EQ(got["products"][1]["description"], "Two");
    EXPECT_TRUE(catalogue(R"(<Product name="com.other.consumable.1"/>)")["products"].empty());
}

TEST(GetProductsServiceTest, PacksAreFoundByIdBeforeAndAfterANewCatalogue) {
    ProductsModel model;
    // Nothing has been set yet, so this answer comes from the nine built-in packs.
    EXPECT_EQ(model.getProductById("com.revirerozovoza.consumable.3")["funCredits"], 31250);
    EXPECT_EQ(model.products()["products"].size(), 9u);
    model.setProducts(catalogue(
        R"(<Product name="com.revirerozovoza.consumable.3" amount="40000"><Price/></Product>)"));
    EXPECT_EQ(model.getProductById("com.revirerozovoza.consumable.3")["funCredits"], 40000);
    EXPECT_EQ(model.getProductById("com.revirerozovoza.consumable.9")["funCredits"], 5000000)
        << "an id the new list lacks keeps its last entry";
    // This id is neither built in nor in the new list, and the lookup gives a null value for it.
    EXPECT_TRUE(model.getProductById("com.revirerozovoza.consumable.10").is_null());
}

}  // namespace
