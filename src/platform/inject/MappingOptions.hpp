/*
 * Stores the guards and hooks of a mapping as plain function pointers, one template instance per
 * class, and offers a chainable handle to fill them in. Guard and hook objects are not kept: each
 * call builds one from the injector it is given, uses it and lets it go.
 */
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/inject/Command.hpp"
#include "platform/inject/TypeInfo.hpp"

namespace platform::inject {

namespace detail {

struct GuardsAndHooks {
    std::vector<bool (*)(Injector&)> guards;
    std::vector<void (*)(Injector&)> hooks;
    bool once = false;
    // Set when a mapping is replaced or unmapped, so code still working from a copied list of
    // mappings can skip it.
    bool removed = false;

    // Stops at the first refusal, so later guards are not even built; with no guards the answer is
    // yes.
    bool approved(Injector& in) const {
        for (auto guard : guards) {
            if (!guard(in)) {
                return false;
            }
        }
        return true;
    }
    void runHooks(Injector& in) const {
        for (auto hook : hooks) {
            hook(in);
        }
    }
};

template <class G>
bool approveWith(Injector& in) {
    static_assert(std::is_base_of_v<Guard, G>, "a guard derives from platform::inject::Guard");
    return construct<G>(in)->approve();
}
template <class H>
void hookWith(Injector& in) {
    static_assert(std::is_base_of_v<Hook, H>, "a hook derives from platform::inject::Hook");
    construct<H>(in)->hook();
}

}  // namespace detail

// Guards (all must approve, asked in order) and hooks (run in order) of one mapping.
class MappingOptions {
  public:
    explicit MappingOptions(std::shared_ptr<detail::GuardsAndHooks> mapping)
        : mapping_(std::move(mapping)) {}
    // Appends in the order written: withGuards<A, B>() followed by withGuards<C>() asks A, B, then
    // C.
    template <class... G>
    MappingOptions& withGuards() {
        (mapping_->guards.push_back(&detail::approveWith<G>), ...);
        return *this;
    }
    template <class... H>
    MappingOptions& withHooks() {
        (mapping_->hooks.push_back(&detail::hookWith<H>), ...);
        return *this;
    }
    // A command mapping that is removed before its command first runs.
    MappingOptions& once(bool value = true) {
        mapping_->once = value;
        return *this;
    }

  private:
    // Shared with the map that registered the mapping, so options added after registration still
    // count for the next view.
    std::shared_ptr<detail::GuardsAndHooks> mapping_;
};

}  // namespace platform::inject
