/*
 * Registers two small types through static registrars, which run before main, and then looks them
 * up by qualified name. Creation, the signal flag, failed lookups and the name list are all
 * checked against that one process-wide registry.
 */
#include "platform/core/ClassRegistry.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TestWidget {
    int value = 7;
};
struct TestSignalType {};

const platform::core::ClassRegistrar<TestWidget> widgetReg("test.pkg::TestWidget");
const platform::core::ClassRegistrar<TestSignalType> signalReg("test.pkg::TestSignalType", true);
// Reuses the widget's name for another type; the first registration has to win. Registrars in one
// source file run from top to bottom, so the order of these lines matters.
const platform::core::ClassRegistrar<TestSignalType> duplicateReg("test.pkg::TestWidget");

using platform::core::ClassRegistry;

TEST(ClassRegistryTest, CreatesRegisteredClassesByQualifiedName) {
    auto widget = ClassRegistry::createAs<TestWidget>("test.pkg::TestWidget");
    ASSERT_NE(widget, nullptr);  // the duplicate registration did not replace it
    EXPECT_EQ(widget->value, 7);
    // Both objects are alive during the comparison, so equal addresses could only mean a shared
    // instance.
    EXPECT_NE(ClassRegistry::create("test.pkg::TestWidget"),
              ClassRegistry::create("test.pkg::TestWidget"));  // a new instance each time
    EXPECT_FALSE(ClassRegistry::isSignal("test.pkg::TestWidget"));
    EXPECT_TRUE(ClassRegistry::isSignal("test.pkg::TestSignalType"));
}

TEST(ClassRegistryTest, UnknownOrMistypedGivesNothing) {
    EXPECT_EQ(ClassRegistry::find("test.pkg::Missing"), nullptr);
    EXPECT_EQ(ClassRegistry::create("test.pkg::Missing"), nullptr);
    EXPECT_FALSE(ClassRegistry::isSignal("test.pkg::Missing"));
    // The name exists but belongs to another type, so createAs gives null instead of a wrongly
    // cast pointer. The next check shows that case matters in names.
    EXPECT_EQ(ClassRegistry::createAs<TestWidget>("test.pkg::TestSignalType"), nullptr);
    EXPECT_EQ(ClassRegistry::createAs<TestWidget>("test.pkg::testwidget"), nullptr);
}

TEST(ClassRegistryTest, NamesAreListedSorted) {
    const auto names = ClassRegistry::names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Counts single names, as other classes linked into the program may be listed too.
    EXPECT_EQ(std::count(names.begin(), names.end(), "test.pkg::TestWidget"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "test.pkg::TestSignalType"), 1);
}

}  // namespace
