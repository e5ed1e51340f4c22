#pragma once

#include <type_traits>
#include <utility>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/inject/View.hpp"

namespace platform::viewbridge {

// The nearest ancestor of object that is a view (none when no ancestor is one).
const inject::View* nearestView(const display::DisplayObject& object);

// A 2D display object that the injection framework sees as a view: mediator mappings match it
// and a context whose view lies under another context's view finds that context. Ancestors
// that are not views are skipped.
//   class GameIcon : public viewbridge::DisplayView<display::Sprite>, public IClickable {...};
template <class Base>
class DisplayView : public Base, public inject::View {
    static_assert(std::is_base_of_v<display::DisplayObject, Base>,
                  "a display view derives from a display object");

  public:
    template <class... A>
    explicit DisplayView(A&&... args) : Base(std::forward<A>(args)...) {}

    const inject::View* parentView() const override { return nearestView(*this); }
};

}  // namespace platform::viewbridge
