#pragma once

#include <memory>

namespace vuvizodizav {

class IElement;

// An undo and redo history of elements.
class IHistory {
  public:
    virtual ~IHistory() = default;
    virtual void addElement(std::shared_ptr<IElement> element) = 0;
    virtual std::shared_ptr<IElement> getActiveElement() = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void clear() = 0;
    virtual void destroy() = 0;
};

}  // namespace vuvizodizav
