#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/inject/Injector.hpp"
#include "platform/inject/MappingOptions.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/inject/View.hpp"

namespace platform::inject {

namespace detail {

struct MediatorMapping : GuardsAndHooks {
    using Match = std::shared_ptr<void> (*)(const std::shared_ptr<View>&);
    using Make = std::shared_ptr<Mediator> (*)(Injector&);
    MediatorMapping(std::type_index v, std::type_index m, Match match, Make make)
        : viewType(v), mediatorType(m), match(match), make(make) {}
    std::type_index viewType;
    std::type_index mediatorType;
    Match match;  // the view as the mapped type, or null when it is not one
    Make make;
};

template <class V>
std::shared_ptr<void> matchView(const std::shared_ptr<View>& view) {
    return std::static_pointer_cast<void>(std::dynamic_pointer_cast<V>(view));
}
template <class M>
std::shared_ptr<Mediator> makeMediator(Injector& in) {
    return construct<M>(in);
}

}  // namespace detail

// Gives views mediators. A mapping matches a view by its class, a base class or an interface
// it implements. For each matching mapping, in mapping order, a view entering a watched tree
// is made injectable under the mapped type and its own class, the guards are asked, the
// mediator is made, the hooks run and the mediator initializes. Leaving the tree destroys the
// view's mediators; entering again makes new ones.
class MediatorMap {
  public:
    explicit MediatorMap(std::weak_ptr<Injector> injector) : injector_(std::move(injector)) {}
    ~MediatorMap();
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    template <class V>
    class Mapper {
      public:
        explicit Mapper(MediatorMap& map) : map_(map) {}
        // Mapping the same mediator again replaces the earlier mapping, in its place.
        template <class M>
        MappingOptions toMediator() {
            static_assert(std::is_base_of_v<Mediator, M>,
                          "a mediator derives from platform::inject::Mediator");
            static_assert(isBuildable<M>);
            auto mapping = std::make_shared<detail::MediatorMapping>(
                typeid(V), typeid(M), &detail::matchView<V>, &detail::makeMediator<M>);
            map_.put(mapping);
            return MappingOptions(mapping);
        }

      private:
        MediatorMap& map_;
    };

    template <class V>
    Mapper<V> map() {
        static_assert(std::is_polymorphic_v<V>, "a mapped view type must be polymorphic");
        return Mapper<V>(*this);
    }
    // Removes every mapping of V; the mediators they made are destroyed.
    template <class V>
    void unmap() {
        unmapView(typeid(V));
    }

    // Makes the mediators of a view already in a tree, at once.
    void mediate(const std::shared_ptr<View>& view);
    // Destroys the mediators of a view.
    void unmediate(const View& view);
    // Entries and exits of the tree reach this map; with a root, only views under it count.
    void watch(ViewTree& tree, std::weak_ptr<const View> root = {});

    std::size_t mediatorCount(const View& view) const;
    void destroyAll();

  private:
    struct Made {
        std::shared_ptr<detail::MediatorMapping> mapping;
        std::shared_ptr<Mediator> mediator;
        std::shared_ptr<View> view;
    };

    void put(const std::shared_ptr<detail::MediatorMapping>& mapping);
    void unmapView(std::type_index viewType);
    void create(const std::shared_ptr<View>& view,
                const std::shared_ptr<detail::MediatorMapping>& m);
    static void end(Made& made);

    std::weak_ptr<Injector> injector_;
    std::vector<std::shared_ptr<detail::MediatorMapping>> mappings_;
    std::map<const View*, std::vector<Made>> made_;
    std::vector<signals::ScopedConnection> watches_;
};

}  // namespace platform::inject
