/*
 * Tests how the injector finds and builds objects by type and optional name. Requests go to an
 * injector's own mappings first, then up through its parents, and a fallback provider may answer
 * what no mapping does. The tests cover the kinds of mapping, changes made after a request was
 * already answered, many types competing for remembered places, and circular needs. Small types
 * with recognisable numbers show which mapping gave the answer.
 */
#include "platform/inject/Injector.hpp"

#include <utility>

#include <gtest/gtest.h>

#include "platform/signals/Signal.hpp"

namespace {

using platform::inject::FallbackProvider;
using platform::inject::InjectionError;
using platform::inject::InjectionRequest;
using platform::inject::Injector;
using platform::inject::TypeInfo;

// The virtual destructor also makes the type polymorphic, which the dynamic_cast to Device needs.
struct IDevice {
    virtual ~IDevice() = default;
};
struct Device : IDevice {};

struct Settings {
    // A volume of 3 marks an object the injector built itself; mapped values in these tests mostly
    // carry other numbers.
    int volume = 3;
};

// Declares its needs in its constructor; postConstruct runs after.
struct Model {
    // Asks for the same type twice, unnamed and as "ui", so a mix-up of names would give both
    // members one object.
    explicit Model(Injector& in)
        : settings(in.getInstance<Settings>()), ui(in.getInstance<Settings>("ui")) {}
    // Becomes true only when this runs after the constructor has filled the members.
    void postConstruct() { ready = settings != nullptr; }
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Settings> ui;
    bool ready = false;
};

struct Ping : platform::signals::Signal<> {};
struct Named : platform::signals::Signal<int> {};

TEST(Injector, MappingKinds) {
    auto in = Injector::create();
    in->mapSingleton<Settings>();
    in->mapValue(std::make_shared<Settings>(Settings{9}), "ui");
    in->mapSingletonOf<IDevice, Device>("single");
    in->mapType<IDevice, Device>();
    in->mapType<Model>();

    // A singleton answers with one object every time, whereas mapType builds a new one for each
    // request, as the IDevice and Model checks below show.
    EXPECT_EQ(in->getInstance<Settings>(), in->getInstance<Settings>());
    EXPECT_EQ(in->getInstance<Settings>("ui")->volume, 9);
    EXPECT_NE(in->getInstance<Settings>("ui"), in->getInstance<Settings>());
    EXPECT_EQ(in->getInstance<IDevice>("single"), in->getInstance<IDevice>("single"));
    // The request names the interface, but the object behind it must be the mapped implementation.
    EXPECT_NE(dynamic_cast<Device*>(in->getInstance<IDevice>("single").get()), nullptr);
    EXPECT_NE(in->getInstance<IDevice>(), in->getInstance<IDevice>());

    auto model = in->getInstance<Model>();
    EXPECT_TRUE(model->ready);
    EXPECT_EQ(model->settings, in->getInstance<Settings>());
    EXPECT_EQ(model->ui->volume, 9);
    EXPECT_NE(in->getInstance<Model>(), model);
}

TEST(Injector, LaterMappingReplacesAndUnmapRemoves) {
    auto in = Injector::create();
    in->mapValue(std::make_shared<Settings>(Settings{1}));
    // Mapping the same type and name again replaces the first mapping and is no error.
    in->mapValue(std::make_shared<Settings>(Settings{2}));
    EXPECT_EQ(in->getInstance<Settings>()->volume, 2);
    EXPECT_TRUE(in->hasMapping<Settings>());
    EXPECT_FALSE(in->hasMapping<Settings>("ui"));
    EXPECT_TRUE(in->unmap<Settings>());
    // Nothing is left to remove, so unmapping reports false, while asking for the type throws.
    EXPECT_FALSE(in->unmap<Settings>());
    EXPECT_THROW(in->getInstance<Settings>(), InjectionError);
}

TEST(Injector, ARequestAnsweredBeforeAChangeOfMappingsSeesTheChange) {
    auto in = Injector::create();
    auto child = in->createChild();
    EXPECT_FALSE(child->satisfies<Settings>());  // asked, and found nowhere
    // The child has already found nothing, so a change in the parent must also void what the child
    // remembers.
    in->mapValue(std::make_shared<Settings>(Settings{1}));
    EXPECT_EQ(child->getInstance<Settings>()->volume, 1);
    in->mapValue(std::make_shared<Settings>(Settings{2}));
    EXPECT_EQ(child->getInstance<Settings>()->volume, 2);
    child->mapValue(std::make_shared<Settings>(Settings{3}));
    EXPECT_EQ(child->getInstance<Settings>()->volume, 3);
    // Removes only the child's own mapping (3), so the parent's value 2 shows through again.
    child->unmapAll();
    EXPECT_EQ(child->getInstance<Settings>()->volume, 2);
    in->unmapAll();
    EXPECT_FALSE(child->satisfies<Settings>());
}

// Every N gives a distinct type whose default value is N, so an answer meant for another type
// shows up as a wrong number.
template <int N>
struct Numbered {
    int n = N;
};

template <int... N>
void mapNumbered(Injector& in, std::integer_sequence<int, N...>) {
    (in.mapValue(std::make_shared<Numbered<N>>()), ...);
}

template <int... N>
bool eachAnswersItsOwn(Injector& in, std::integer_sequence<int, N...>) {
    // The fold stops at the first wrong number; an unmapped type would throw instead.
    return ((in.getInstance<Numbered<N>>()->n == N) && ...);
}

// More types than the injector remembers places for, asked in turn: each keeps its answer
// however their remembered places are shared.
TEST(Injector, ManyTypesAskedInTurnEachGetTheirOwn) {
    auto in = Injector::create();
    auto scope = in->createChild();
    // Types 0 to 79, mapped on the parent only, so the child scope has to answer each of them
    // through it.
    constexpr auto kTypes = std::make_integer_sequence<int, 80>();
    mapNumbered(*in, kTypes);
    // Later rounds repeat requests already answered, so they also meet places that other types
    // have taken over in between.
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(eachAnswersItsOwn(*in, kTypes));
        EXPECT_TRUE(eachAnswersItsOwn(*scope, kTypes));
    }
    // Removing one type must not leave its old answer behind in the child, nor disturb its
    // neighbour 8.
    in->unmap<Numbered<7>>();
    EXPECT_FALSE(scope->satisfies<Numbered<7>>());
    EXPECT_EQ(scope->getInstance<Numbered<8>>()->n, 8);
}

TEST(Injector, UnansweredRequestNamesWhatIsMissing) {
    auto in = Injector::create();
    try {
        in->getInstance<Settings>("ui");
        FAIL();
    } catch (const InjectionError& e) {
        // The message holds the key as type, bar, name, so a missing named mapping can be told
        // from an unnamed one.
        EXPECT_NE(std::string(e.what()).find("Settings|ui"), std::string::npos) << e.what();
    }
}

struct Chicken;
struct Egg {
    // Only declared here: the body asks for a Chicken, whose full definition has to come first.
    explicit Egg(Injector& in);
    std::shared_ptr<Chicken> chicken;
};
struct Chicken {
    explicit Chicken(Injector& in) : egg(in.getInstance<Egg>()) {}
    std::shared_ptr<Egg> egg;
};
Egg::Egg(Injector& in) : chicken(in.getInstance<Chicken>()) {}

TEST(Injector, CircularDependenciesFailInsteadOfRecursing) {
    auto singletons = Injector::create();
    singletons->mapSingleton<Egg>();
    singletons->mapSingleton<Chicken>();
    // Egg asks for Chicken, which asks for Egg before the first Egg is finished, so there is no
    // stored singleton to return yet.
    EXPECT_THROW(singletons->getInstance<Egg>(), InjectionError);

    auto types = Injector::create();
    types->mapType<Egg>();
    types->mapType<Chicken>();
    // With mapType every request builds anew, so without a check this would recurse until the
    // stack ran out.
    EXPECT_THROW(types->getInstance<Egg>(), InjectionError);
}

TEST(Injector, ChildAsksItsParentAndItsOwnMappingsWin) {
    auto parent = Injector::create();
    parent->mapSingleton<Settings>();
    auto child = parent->createChild();
    EXPECT_EQ(child->getInstance<Settings>(), parent->getInstance<Settings>());
    // satisfies also counts what the parent can answer; hasMapping looks only at the injector's
    // own mappings.
    EXPECT_TRUE(child->satisfies<Settings>());
    EXPECT_FALSE(child->hasMapping<Settings>());

    child->mapValue(std::make_shared<Settings>(Settings{5}));
    EXPECT_EQ(child->getInstance<Settings>()->volume, 5);
    EXPECT_EQ(parent->getInstance<Settings>()->volume, 3);
}

// Makes any unmapped signal a singleton of the injector it is installed on; anything else is
// answered with none.
class SignalFallback : public FallbackProvider {
  public:
    bool prepareNextRequest(const std::string& id) override {
        // The recorded ids let a test see whether the provider was consulted at all.
        ids.push_back(id);
        return true;
    }
    std::shared_ptr<void> apply(const TypeInfo& type, Injector& active,
                                const InjectionRequest& request) override {
        if (!type.isSignal) {
            return nullptr;
        }
        // Mapping first means the request on the next line is answered by that mapping and does
        // not come back to this provider.
        active.mapSingleton(type, request.name);
        return active.getInstance(type, request.name);
    }
    std::vector<std::string> ids;
};

TEST(Injector, FallbackProviderAnswersWhatNoMappingDoes) {
    // Three levels: the parent has no provider, game has one, and scope below it has neither
    // mappings nor a provider.
    auto parent = Injector::create();
    parent->mapValue(std::make_shared<Settings>());
    auto game = parent->createChild();
    auto provider = std::make_shared<SignalFallback>();
    game->setFallbackProvider(provider);
    // A request from a short-lived scope lands in the provider's injector.
    auto scope = game->createChild();

    auto ping = scope->getInstance<Ping>();
    ASSERT_NE(ping, nullptr);
    // The signal was created in game, where the provider is installed, so it is shared there and
    // does not vanish with the scope.
    EXPECT_EQ(game->getInstance<Ping>(), ping);
    EXPECT_TRUE(game->hasMapping<Ping>());
    EXPECT_FALSE(scope->hasMapping<Ping>());
    ASSERT_FALSE(provider->ids.empty());
    EXPECT_NE(provider->ids.front().find("Ping|"), std::string::npos);

    auto named = game->getInstance<Named>("bonus");
    // The name is part of the key: "bonus" and the unnamed request give two signals, each stable
    // when asked again.
    EXPECT_NE(named, game->getInstance<Named>());
    EXPECT_EQ(named, game->getInstance<Named>("bonus"));

    // The signal base types do not count as signals of their own, so the provider answers none;
    // the request then returns null and does not throw.
    EXPECT_EQ(game->getInstance<platform::signals::SignalBase>(), nullptr);
    EXPECT_EQ(game->getInstance<platform::signals::Signal<int>>(), nullptr);
    EXPECT_EQ(game->getInstance<Model>(), nullptr);
    // Mapped in the parent: the provider is not asked.
    provider->ids.clear();
    // The parent's mapping is found before the fallback is tried, so no id is recorded.
    EXPECT_NE(game->getInstance<Settings>(), nullptr);
    EXPECT_TRUE(provider->ids.empty());
    // The parent has no provider and keeps failing.
    EXPECT_THROW(parent->getInstance<Ping>(), InjectionError);
}

}  // namespace
