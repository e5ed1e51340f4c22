/*
 * Feeds touches through the display tree's processor and checks the pointer events that come out:
 * click, over, move and out. A scene places one button on a stage, and the tests send touch phases
 * in stage coordinates and read what the button, or a listener on the stage, hears. Event
 * coordinates are local to the object, so a touch at (60, 30) on the button at (50, 20) reads (10,
 * 10). Clicks need both a press and a release, while hover alone gives over, move and out.
 */
#include "vuvizodizav/utils/PointerEventSource.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/ui/Button.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"

namespace vuvizodizav::utils {
namespace {

using platform::core::Event;
using platform::display::DisplayObject;
using platform::display::Quad;
using platform::display::Sprite;
using platform::display::Stage;
using platform::display::TouchPhase;
using platform::display::TouchProcessor;

// A framework button that counts its clicks.
class CountingButton : public ui::Button {
  public:
    using Button::Button;
    int clicks = 0;

  protected:
    void onClick() override { ++clicks; }
};

// What an object heard, as "type@x,y" in the object's coordinates.
struct Heard {
    std::vector<std::string> log;
    std::vector<platform::core::ScopedConnection> listening;
    // The closures keep this, so a Heard must stay where it is while its listeners are connected.
    // The name is captured by value, because the parameter is gone when events arrive.
    void listen(DisplayObject& object, const std::string& who) {
        for (const char* type : {PointerEvent::CLICK, PointerEvent::MOUSE_OVER,
                                 PointerEvent::MOUSE_OUT, PointerEvent::MOUSE_MOVE})
            listening.emplace_back(object.addEventListener(type, [this, who](Event& e) {
                auto& p = static_cast<PointerEvent&>(e);
                log.push_back(who + ":" + e.type() + "@" + std::to_string(int(p.localX)) + "," +
                              std::to_string(int(p.localY)));
            }));
    }
};

// A stage with a 100 x 40 button at (50, 20), fed by the display tree's touch processor.
struct Scene {
    support::ManualTime time;
    // Members are built in the order written, and the touch processor below is made from this
    // stage, so the stage has to come first.
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    TouchProcessor touches{*stage};
    std::shared_ptr<CountingButton> button;

    explicit Scene(bool active = true) {
        button = std::make_shared<CountingButton>("spin", "SPIN", active);
        // The child gives the button its extent: with the position set below it covers x 50 to 150
        // and y 20 to 60 on the stage.
        button->addChild(std::make_shared<Quad>(100, 40));
        button->setX(50);
        button->setY(20);
        stage->addChild(button);
    }
    void touch(TouchPhase phase, float x, float y, int id = 0) { touches.process(id, phase, x, y); }
    void tap(float x, float y) {
        touch(TouchPhase::BEGAN, x, y);
        touch(TouchPhase::ENDED, x, y);
    }
};

TEST(PointerEventSource, ATouchOnAFrameworkButtonGivesItsClick) {
    Scene scene;
    // The scene makes no call to attach: a framework button already has its source by the time it
    // is on the stage.
    ASSERT_TRUE(PointerEventSource::isAttached(*scene.button));
    std::vector<std::string> atStage;
    auto stageClicks = scene.stage->addEventListener(PointerEvent::CLICK, [&](Event& e) {
        auto& p = static_cast<PointerEvent&>(e);
        atStage.push_back(static_cast<DisplayObject*>(e.target())->name() + "@" +
                          std::to_string(int(p.localX)) + "," + std::to_string(int(p.localY)));
    });
    scene.button->setName("spin");

    scene.tap(60, 30);
    EXPECT_EQ(scene.button->clicks, 1);
    // Bubbling, with the button's own coordinates, so a stage-wide listener hears it.
    EXPECT_EQ(atStage, (std::vector<std::string>{"spin@10,10"}));

    // A drag that stays on the button still clicks; one that leaves it before the release, or
    // one that began elsewhere, does not.
    scene.touch(TouchPhase::BEGAN, 60, 30);
    // (140, 50) is (90, 30) in the button, still inside 100 x 40, so the release counts as a
    // click.
    scene.touch(TouchPhase::MOVED, 140, 50);
    scene.touch(TouchPhase::ENDED, 140, 50);
    EXPECT_EQ(scene.button->clicks, 2);
    scene.touch(TouchPhase::BEGAN, 60, 30);
    scene.touch(TouchPhase::MOVED, 300, 200);
    scene.touch(TouchPhase::ENDED, 300, 200);
    scene.touch(TouchPhase::BEGAN, 300, 200);
    scene.touch(TouchPhase::MOVED, 60, 30);
    scene.touch(TouchPhase::ENDED, 60, 30);
    // Neither gesture added a click: the first was released outside, the second was pressed
    // outside.
    EXPECT_EQ(scene.button->clicks, 2);

    // Two fingers: each tap is its own click.
    scene.touch(TouchPhase::BEGAN, 60, 30, 1);
    // The fingers overlap and lift in the opposite order. Presses have to be tracked by touch id,
    // or the second press would overwrite the first and one click would be lost. The count goes
    // from 2 to 4.
    scene.touch(TouchPhase::BEGAN, 70, 30, 2);
    scene.touch(TouchPhase::ENDED, 70, 30, 2);
    scene.touch(TouchPhase::ENDED, 60, 30, 1);
    EXPECT_EQ(scene.button->clicks, 4);
}

TEST(PointerEventSource, AnInactiveButtonHearsNoTouch) {
    Scene scene(false);
    scene.tap(60, 30);
    EXPECT_EQ(scene.button->clicks, 0);
}

TEST(PointerEventSource, HoverGivesOverMovesAndOutInLocalCoordinates) {
    Scene scene;
    Heard heard;
    heard.listen(*scene.button, "button");

    scene.touch(TouchPhase::HOVER, 10, 10);    // beside the button
    scene.touch(TouchPhase::HOVER, 55, 25);    // onto it
    scene.touch(TouchPhase::HOVER, 60, 30);    // across it
    scene.touch(TouchPhase::HOVER, 300, 200);  // off it
    // The first hover misses the button and logs nothing. Arriving gives an over and a move at the
    // same point. The out carries the point where the pointer went, (300 - 50, 200 - 20), which
    // lies outside the button.
    EXPECT_EQ(heard.log,
              (std::vector<std::string>{"button:mouseOver@5,5", "button:mouseMove@5,5",
                                        "button:mouseMove@10,10", "button:mouseOut@250,180"}));

    // Pressed over it, dragged away and released elsewhere: the pointer has left it.
    heard.log.clear();
    scene.touch(TouchPhase::HOVER, 60, 30);
    // The press itself logs nothing. A drag keeps reporting to the object it was pressed on, hence
    // the move at (250, 180), and no click follows because the release is elsewhere.
    scene.touch(TouchPhase::BEGAN, 60, 30);
    scene.touch(TouchPhase::MOVED, 300, 200);
    scene.touch(TouchPhase::ENDED, 300, 200);
    EXPECT_EQ(heard.log,
              (std::vector<std::string>{"button:mouseOver@10,10", "button:mouseMove@10,10",
                                        "button:mouseMove@250,180", "button:mouseOut@250,180"}));
}

TEST(PointerEventSource, OneTapIsOneClickAtTheInnermostSource) {
    Scene scene;
    // A panel with a source of its own holds the button and an area beside it.
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    auto area = std::make_shared<Quad>(50, 40);
    area->setX(200);
    area->setY(20);
    panel->addChild(area);
    // Adding the button here takes it from the stage into the panel. The panel stays at the
    // origin, so the stage coordinates of the button do not change.
    panel->addChild(scene.button);
    scene.stage->addChild(panel);
    PointerEventSource::attach(*panel);
    PointerEventSource::attach(*panel);  // once is enough
    scene.button->setName("spin");

    std::vector<std::string> targets;
    auto stageClicks = scene.stage->addEventListener(PointerEvent::CLICK, [&](Event& e) {
        targets.push_back(static_cast<DisplayObject*>(e.target())->name());
    });
    struct Case {
        const char* what;
        float fromX, fromY, toX, toY;
        std::vector<std::string> clicked;
    };
    // The click goes to the innermost source that holds both the press and the release. From the
    // button to the area beside it, the panel is the first object around both, so the panel is
    // clicked and the button is not.
    const Case cases[] = {
        {"on the button", 60, 30, 60, 30, {"spin"}},
        {"beside it, inside the panel", 210, 30, 210, 30, {"panel"}},
        {"from the button to the panel's area", 60, 30, 210, 30, {"panel"}},
        {"from the panel's area onto the button", 210, 30, 60, 30, {"panel"}},
        {"off both", 300, 200, 300, 200, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        targets.clear();
        scene.touch(TouchPhase::BEGAN, c.fromX, c.fromY);
        scene.touch(TouchPhase::ENDED, c.toX, c.toY);
        EXPECT_EQ(targets, c.clicked);
    }
}

TEST(PointerEventSource, HoverBetweenPartsOfOneObjectIsOneMove) {
    Scene scene;
    auto second = std::make_shared<Quad>(100, 40);
    // The button now reaches from y 20 to 100 on the stage. The hover at y 70 hits the second part
    // and reads y 50 in the button. Since the pointer stays within the button, there is no out and
    // over between the parts.
    second->setY(40);
    scene.button->addChild(second);
    Heard heard;
    heard.listen(*scene.button, "button");
    scene.touch(TouchPhase::HOVER, 60, 30);
    scene.touch(TouchPhase::HOVER, 60, 70);
    EXPECT_EQ(heard.log,
              (std::vector<std::string>{"button:mouseOver@10,10", "button:mouseMove@10,10",
                                        "button:mouseMove@10,50"}));
}

TEST(PointerEventSource, NeedsASharedObject) {
    Sprite onTheStack;
    // A stack object has no shared_ptr owner, and attach refuses it with ArgumentError instead of
    // attaching.
    EXPECT_THROW(PointerEventSource::attach(onTheStack), platform::core::ArgumentError);
}

}  // namespace
}  // namespace vuvizodizav::utils
