/*
 * Checks how the text for an error code is found: first in the wanted culture, then in English,
 * and last as a general sentence built around the code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/ErrorCodeMessages.hpp"

namespace {

using kx7::zorvek::lobbyCore::model::errorCodeMessage;

TEST(ErrorCodeMessagesTest, TextOfTheCultureElseTheGeneralText) {
    const auto file = nlohmann::json::parse(R"({
        "10071": {"en-GB": "connected\nelsewhere", "es-ES": "conectado", "gr-GR": "συνδεδεμένοι"},
        "20109": {"en-GB": "error\n20109"},
        "60509": "not an entry"
    })");
    struct Case {
        const nlohmann::json* file;
        std::string code, culture, expected;
    };
    // Codes are compared as they stand: " 10071" misses the entry for 10071, and its space
    // reappears in the general sentence as a double blank. An entry that is no object, like
    // "60509", is passed over as if absent, and so is a null file.
    const std::vector<Case> cases = {
        {&file, "10071", "en-GB", "connected\nelsewhere"},
        {&file, "10071", "es-ES", "conectado"},
        {&file, "10071", "gr-GR", "συνδεδεμένοι"},
        {&file, "20109", "es-ES", "error\n20109"},
        {&file, "10014", "en-GB", "error 10014 happened\nsorry for the inconvenience"},
        {&file, " 10071", "en-GB", "error  10071 happened\nsorry for the inconvenience"},
        {&file, "60509", "en-GB", "error 60509 happened\nsorry for the inconvenience"},
        {nullptr, "10071", "en-GB", "error 10071 happened\nsorry for the inconvenience"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorCodeMessage(c.file, c.code, c.culture), c.expected)
            << c.code << " in " << c.culture;
    }
}

}  // namespace
