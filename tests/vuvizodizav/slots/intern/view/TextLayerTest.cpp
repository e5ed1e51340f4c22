// The configurable text box and its colour cycle on the manual clock.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>

#include "support/ManualTime.hpp"
#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"

namespace {

using vuvizodizav::slots::intern::view::message::TextLayer;

// Follows one layer through showing, hiding and showing again, then a second layer whose single
// colour leaves nothing to cycle.
TEST(TextLayer, CyclesItsColoursWhileShownAndStartsAgainFromTheFirst) {
    support::ManualTime time{1000};
    pugi::xml_document doc;
    doc.load_string(R"(<layer width="300" height="40" size="20" color="0xFF0000,0x00FF00"
                       colorDelay="0.5" bold="True" border="true">Ready</layer>)");
    auto layer = std::make_shared<TextLayer>(doc.first_child());
    EXPECT_EQ("Ready", layer->textField().text());
    EXPECT_FALSE(layer->textField().bold()) << "only the exact \"true\" turns it on";
    // Moves the clock in steps of 20 ms, as frames would, and then reads the colour. With a delay
    // of 500 ms, 520 ms passes the first change by one step, and 500 ms more passes the second at
    // 1000 ms.
    auto colourAfter = [&](int ms) {
        for (int t = 0; t < ms; t += 20)
            time.advance(20);
        return layer->textField().color();
    };
    layer->setVisible(true);
    EXPECT_EQ(0xFF0000u, layer->textField().color());
    EXPECT_EQ(0x00FF00u, colourAfter(520));
    EXPECT_EQ(0xFF0000u, colourAfter(500));
    layer->setVisible(false);
    EXPECT_FALSE(layer->visible());
    EXPECT_EQ(0xFF0000u, colourAfter(1000)) << "no cycle while hidden";
    colourAfter(0);
    layer->setVisible(true);
    EXPECT_EQ(0xFF0000u, layer->textField().color()) << "red again first";

    pugi::xml_document one;
    // Colours may be decimal as well as hexadecimal. The 500 ms that follow span five delays of
    // 0.1 s, time enough for a change to show.
    one.load_string(R"(<layer color="255" colorDelay="0.1"/>)");
    auto still = std::make_shared<TextLayer>(one.first_child());
    still->setVisible(true);
    for (int t = 0; t < 500; t += 20)
        time.advance(20);
    EXPECT_EQ(255u, still->textField().color()) << "one colour never cycles";
}

}  // namespace
