#pragma once

#include <memory>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
class SlotsUITextureAtlas;
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::view::menu::button {
class BaseButton;
}

namespace vuvizodizav::slots::intern::mediator::menu {

// Gives every panel button its icon, its standard background and its place from the layout
// record of its name, once per button.
class BaseButtonMediator : public platform::inject::Mediator {
  public:
    explicit BaseButtonMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<view::menu::button::BaseButton> button_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
