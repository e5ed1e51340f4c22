/*
 * Follows elements and resizable objects through the static managers as they enter and leave a
 * stage or a 3D scene. Logging subclasses write every hook they want checked into a shared log,
 * and the tests compare that log with the exact expected order. Entry runs the text, UI and
 * listener set-up, with a constructor step before it the first time; exit runs the matching end
 * hooks. The managers are reached through static functions, so what a test registers stays there
 * until it is removed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/scene3d/Scene3D.hpp"
#include "vuvizodizav/Element.hpp"
#include "vuvizodizav/IResizable.hpp"
#include "vuvizodizav/managers/ElementManager.hpp"
#include "vuvizodizav/managers/ResizeManager.hpp"
#include "vuvizodizav/sound/SoundManager.hpp"
#include "vuvizodizav/ui/ButtonType.hpp"
#include "vuvizodizav/utils/mapping/ElementMappingManager.hpp"

namespace {

using vuvizodizav::Element;
using vuvizodizav::managers::ElementManager;
using vuvizodizav::managers::ResizeManager;
using Log = std::vector<std::string>;

// Logs each hook as "name:hook".
class Logged : public Element {
  public:
    // The log is held by reference and must outlive the element. The fixture's log does, since the
    // elements made in the tests are locals and the stage holding others is released with the
    // fixture.
    Logged(std::string name, Log& log) : Element(std::move(name)), log_(log) {}
    void constructor() override {
        note("constructor");
        Element::constructor();
    }
    void initText() override { note("initText"); }
    void initUI() override { note("initUI"); }
    void addListeners() override { note("addListeners"); }
    void endText() override { note("endText"); }
    void endUI() override { note("endUI"); }
    void removeListeners() override { note("removeListeners"); }
    // Notes itself after the base call has returned. The base destroys nested elements first, so
    // their entries come before this one, and the log reads from the innermost element outwards.
    void destroy() override {
        Element::destroy();
        note("destroy");
    }

  private:
    // Asks for the name at the time of the call, so entries of several elements in one log can be
    // told apart.
    void note(const char* hook) { log_.push_back(elementName() + ":" + hook); }
    Log& log_;
};

// The fixed order of one entry and one exit for an element named "e": text, then UI, then
// listeners. The constructor step is left out because it belongs to the first entry alone.
const Log kEntry{"e:initText", "e:initUI", "e:addListeners"};
const Log kExit{"e:endText", "e:endUI", "e:removeListeners"};

// Puts lists one after the other, so a first entry can be written as the constructor line followed
// by kEntry, giving four entries.
Log join(std::initializer_list<Log> parts) {
    Log all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

class ElementLifeCycleTest : public ::testing::Test {
  protected:
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(800, 600);
    Log log;
};

TEST_F(ElementLifeCycleTest, ConstructorStepOnceAndHooksAtEachEntryAndExit) {
    auto e = std::make_shared<Logged>("e", log);
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->addChild(e);  // off the stage: nothing yet
    EXPECT_TRUE(log.empty());

    // The element sits inside a sprite, so the hooks must react to the whole branch reaching the
    // stage and not just to a direct addChild on the stage.
    stage->addChild(holder);
    EXPECT_EQ(log, join({{"e:constructor"}, kEntry}));
    EXPECT_TRUE(e->constructed());

    log.clear();
    stage->removeChild(holder);
    EXPECT_EQ(log, kExit);

    log.clear();
    // A second entry gives three entries and not four, because the constructor step has already
    // been done.
    stage->addChild(holder);
    EXPECT_EQ(log, kEntry);
}

TEST_F(ElementLifeCycleTest, ManagingTwiceChangesNothingAndUnmanagedElementsRunNoHooks) {
    auto e = std::make_shared<Logged>("e", log);
    // An Element is already managed from its creation, so this is the second registration. If it
    // counted twice, each hook would be logged twice on entry.
    ElementManager::manage(e.get());
    stage->addChild(e);
    EXPECT_EQ(log, join({{"e:constructor"}, kEntry}));

    // The result tells whether something was removed: true the first time, false once the element
    // is gone.
    EXPECT_TRUE(ElementManager::unmanage(e.get()));
    EXPECT_FALSE(ElementManager::unmanage(e.get()));
    log.clear();
    stage->removeChild(e);
    stage->addChild(e);
    EXPECT_TRUE(log.empty());

    // Managed while on the stage: the entry sequence runs at once.
    ElementManager::manage(e.get());
    EXPECT_EQ(log, kEntry);
}

TEST_F(ElementLifeCycleTest, AnEmptyNameTakesTheDisplayName) {
    auto e = std::make_shared<Logged>("", log);
    e->setName("shown");
    EXPECT_EQ(e->elementName(), "shown");
    EXPECT_EQ(std::make_shared<Logged>("given", log)->elementName(), "given");
}

TEST_F(ElementLifeCycleTest, DestroyReleasesNestedElementsInnermostFirst) {
    auto outer = std::make_shared<Logged>("outer", log);
    auto inner = std::make_shared<Logged>("inner", log);
    auto leaf = std::make_shared<Logged>("leaf", log);
    inner->addChild(leaf);
    outer->addChild(inner);
    stage->addChild(outer);
    log.clear();

    // Two passes can be read from the log. Leaf and inner leave the stage and run their exit
    // hooks, then the destroy notes follow from leaf to outer. Outer has no exit hooks in the log
    // because it is not taken off the stage.
    outer->destroy();
    // The display tree takes children off the stage before their parents.
    EXPECT_EQ(log, (Log{"leaf:endText", "leaf:endUI", "leaf:removeListeners", "inner:endText",
                        "inner:endUI", "inner:removeListeners", "leaf:destroy", "inner:destroy",
                        "outer:destroy"}));
    EXPECT_EQ(outer->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_FALSE(ElementManager::isManaged(inner.get()));
    EXPECT_FALSE(ElementManager::isManaged(leaf.get()));
    EXPECT_FALSE(ElementManager::isManaged(outer.get()));
    // The element stays in its parent.
    EXPECT_EQ(outer->parent(), stage.get());
}

TEST_F(ElementLifeCycleTest, AnElementLeavesTheManagerWhenItDies) {
    auto e = std::make_shared<Logged>("e", log);
    // The interface pointer is taken while the element is alive, because after reset() there is no
    // object left to convert from.
    auto* raw = static_cast<vuvizodizav::IElement*>(e.get());
    EXPECT_TRUE(ElementManager::isManaged(raw));
    e.reset();
    EXPECT_FALSE(ElementManager::isManaged(raw));
}

// A 3D container in the life cycle follows its scene.
class Logged3D : public platform::scene3d::ObjectContainer3D, public vuvizodizav::IElement {
  public:
    // Implements the interface itself instead of deriving from Element, so it has to be registered
    // by hand. The hooks it leaves empty do not appear in the log.
    explicit Logged3D(Log& log) : log_(log) {}
    platform::core::EventDispatcher& dispatcher() override { return *this; }
    void constructor() override { log_.push_back("constructor"); }
    void initUI() override { log_.push_back("initUI"); }
    void addListeners() override {}
    void initText() override {}
    void endUI() override { log_.push_back("endUI"); }
    void removeListeners() override {}
    void endText() override {}
    void destroy() override {}
    void update(platform::core::Event&) override {}
    // Remembers for the manager that the constructor step is done. The constructor() above does
    // not set it, so the flag has to arrive through setConstructed(); without the stored value the
    // step would run again on the next entry.
    bool constructed() const override { return constructed_; }
    void setConstructed(bool v) override { constructed_ = v; }
    std::string elementName() const override { return "3d"; }

  private:
    Log& log_;
    bool constructed_ = false;
};

TEST_F(ElementLifeCycleTest, A3DContainerFollowsItsScene) {
    platform::scene3d::Scene3D scene;
    auto e = std::make_shared<Logged3D>(log);
    ElementManager::manage(e.get());
    scene.addChild(e);
    scene.removeChild(e);
    scene.addChild(e);
    // Enter, leave and enter again: the constructor step shows up once, and initUI appears for
    // each of the two entries.
    EXPECT_EQ(log, (Log{"constructor", "initUI", "endUI", "initUI"}));
    // Pairs the manage call above while the object is still alive; Logged3D has no destructor of
    // its own that would do it.
    ElementManager::unmanage(e.get());
}

// Counts the resize calls it receives, so a test can tell how often a broadcast reached it.
class Sized : public platform::display::Sprite, public vuvizodizav::IResizable {
  public:
    platform::core::EventDispatcher& dispatcher() override { return *this; }
    void resize() override { ++resized; }
    int resized = 0;
};

TEST_F(ElementLifeCycleTest, ResizeRegistryDropsElementsThatLeaveTheStage) {
    auto onStage = std::make_shared<Sized>();
    auto later = std::make_shared<Sized>();
    stage->addChild(onStage);
    ResizeManager::manage(onStage.get());
    // Registered while off the stage, and then a second time. A duplicate entry would make the
    // size 3 instead of 2.
    ResizeManager::manage(later.get());
    ResizeManager::manage(later.get());
    EXPECT_EQ(ResizeManager::size(), 2u);
    ResizeManager::broadcast();
    EXPECT_EQ(onStage->resized + later->resized, 2);

    // Entering and then leaving the stage is what drops the entry, so the later unmanage finds
    // nothing and returns false.
    stage->addChild(later);
    stage->removeChild(later);
    EXPECT_FALSE(ResizeManager::isManaged(later.get()));
    EXPECT_FALSE(ResizeManager::unmanage(later.get()));
    // The other element is still on the stage and registered. Clearing the registry keeps a
    // pointer to this local from staying behind after the test.
    ResizeManager::clearAll();
    EXPECT_EQ(ResizeManager::size(), 0u);
}

TEST(StaticManagersTest, RefuseInstances) {
    // Each entry wraps one construction in a function, so the object is made inside the try block
    // of the loop and not while the table is built.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { ElementManager m; },
         "Element manager is not to be instantiated, use [manage] function"},
        {[] { ResizeManager m; },
         "Resize manager is not to be instantiated, use [manage] function"},
        {[] { vuvizodizav::utils::mapping::ElementMappingManager m; },
         "Element mapping manager is not to be instantiated, use [manage] function"},
        {[] { vuvizodizav::sound::SoundManager m; },
         "Sound manager is not to be instantiated, but use its static functions"},
        {[] { vuvizodizav::ui::ButtonType t; },
         "ButtonType class is not to be instantiated, but use it as enumeration"},
    };
    for (const auto& [make, message] : cases) {
        try {
            make();
            ADD_FAILURE() << "made: " << message;
        } catch (const platform::core::IllegalOperationError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

}  // namespace
