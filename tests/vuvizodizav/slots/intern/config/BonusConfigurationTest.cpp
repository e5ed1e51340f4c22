/*
 * Checks that populateBonusModel leaves a bonus class in the model just for a library bonus whose
 * game id leads to a title with a registered class. One registry serves all rows, while each row
 * builds its own injector and model, so no result carries over.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/inject/Injector.hpp"
#include "support/StubBonusGame.hpp"
#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"
#include "vuvizodizav/slots/intern/config/BonusConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"

namespace {

using vuvizodizav::slots::bonus::BonusRegistry;
using vuvizodizav::slots::bonus::ISlotBonusGame;
using vuvizodizav::slots::intern::config::BonusKind;
using vuvizodizav::slots::intern::config::populateBonusModel;
using vuvizodizav::slots::intern::model::bonus::BonusModel;

using TestBonus = support::StubBonusGame;

TEST(PopulateBonusModel, ALibraryBonusIsTheBuiltInClassNamedAfterTheGamesTitle) {
    BonusRegistry registry;
    // The key has to carry the "Bonus" prefix that className puts before a title, since game 44 is
    // looked up as FestolinP and then as BonusFestolinP.
    registry.add("BonusFestolinP", [] { return std::make_shared<TestBonus>(); });
    EXPECT_EQ("BonusAgavor7", BonusRegistry::className("Agavor7"));

    struct Case {
        BonusKind kind;
        const char* gameId;
        bool hasClass;
    } cases[] = {
        {BonusKind::Library, "44", true},    // FestolinP
        {BonusKind::Library, "15", false},   // Agavor7: none built in
        {BonusKind::Library, "999", false},  // no such game
        {BonusKind::Swf, "44", false},       // downloaded code is not run
        {BonusKind::Other, "44", false},    {BonusKind::None, "44", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.gameId + std::to_string(int(test.kind)));
        auto in = platform::inject::Injector::create();
        in->mapSingleton<vuvizodizav::slots::intern::signal::bonus::AddBonus>();
        BonusModel model(*in);
        // The model starts with a class set, so the rows expecting none prove that
        // populateBonusModel clears an earlier class instead of leaving it alone.
        model.setBonusClass([] { return std::make_shared<TestBonus>(); });
        populateBonusModel(test.kind, test.gameId, registry, model);
        ASSERT_EQ(test.hasClass, bool(model.bonusClass()));
        if (test.hasClass) {
            EXPECT_TRUE(std::dynamic_pointer_cast<TestBonus>(model.bonusClass()()));
        }
    }
}

}  // namespace
