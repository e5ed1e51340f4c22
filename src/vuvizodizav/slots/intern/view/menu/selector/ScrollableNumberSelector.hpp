#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/signal/vo/ConverteBetValueVO.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"

namespace vuvizodizav::slots::intern::view::menu::selector {

// A clipped window through which a list of numbers is dragged and thrown; a tap picks a row,
// which then pulses. It knows only texts: a map from each value to its row, and a signal per
// pick.
class ScrollableNumberSelector : public button::BaseButton {
  public:
    using Pieces = kx7::zorvek::scale9image::Scale9Image::Pieces;

    ScrollableNumberSelector();

    void initTextures(double width, double height, double itemHeight, std::string fontName,
                      double fontSize, const std::vector<std::string>& numbers, Pieces pieces);
    virtual void addNumbers(const std::vector<std::string>& numbers);
    void positionDisplayObjects();
    // Preselects by value (else the greatest listed value below it) and scrolls to it.
    void setSelectedValue(const std::string& value);
    platform::signals::Signal<>& numberSelected() { return numberSelected_; }
    // The shown text of the selected row; "" when none is selected.
    std::string selectedNumberValue() const;
    bool initialised() const { return initialised_; }
    // Takes back the last selection without announcing it (a pick the game refused).
    void revertSelection();

    double itemHeight() const { return itemHeight_; }
    const std::string& fontName() const { return fontName_; }
    double fontSize() const { return fontSize_; }
    double componentWidth() const { return componentWidth_; }
    std::vector<std::shared_ptr<platform::display::TextField>>& numberTextFields() { return rows_; }
    std::map<std::string, int>& valuesPositionsDictionary() { return positions_; }
    int previousSelectedNumber() const { return previous_; }
    void setPreviousSelectedNumber(int v) { previous_ = v; }
    int selectedIndex() const { return selected_; }
    const std::shared_ptr<platform::display::Sprite>& scrollContainer() const { return list_; }
    double scrollRange() const { return yOverlap_; }

  protected:
    std::shared_ptr<platform::display::TextField> makeRow(const std::string& text) const;
    void centreRow(platform::display::TextField& row) const;

  private:
    void onTouch(platform::core::Event& event);
    void touchBegan(const platform::display::Touch& touch);
    void touchMoved(const platform::display::Touch& touch);
    void touchEnded(const platform::display::Touch& touch);
    void animateSelection();
    void throwTo(double target, double velocity, double resistance);
    void select(int index);
    static std::int64_t now();

    double componentWidth_ = 0, componentHeight_ = 0, scrollContainerHeight_ = 0;
    std::vector<std::shared_ptr<platform::display::TextField>> rows_;
    std::map<std::string, int> positions_;
    std::shared_ptr<platform::display::Sprite> list_;
    std::shared_ptr<kx7::zorvek::scale9image::Scale9Image> bg_;
    double itemHeight_ = 45;
    std::string fontName_ = "bitmapFont";
    double fontSize_ = 20;
    double startingTouchY_ = 0;
    bool initialised_ = false;
    int selected_ = -1;
    int previous_ = 0;
    std::int64_t t1_ = 0, t2_ = 0;
    double y1_ = 0, y2_ = 0;
    double yOverlap_ = 0;
    double yOffset_ = 0;
    platform::signals::Signal<> numberSelected_;
    platform::core::ScopedConnection touch_;
};

// The two wheels the panel opens; their mediators tell them apart.
class LinesSelectorScrollable : public ScrollableNumberSelector {};

// Shows each bet in its short form while keeping the plain value as the row's key.
class BetSelectorScrollable : public ScrollableNumberSelector {
  public:
    void addNumbers(const std::vector<std::string>& numbers) override;
    // Dims the rows whose number is above the largest selectable amount.
    void updateOpacityBetSelectorScrollable(std::size_t count, double maximum);
    void updateNumbersInScrollable(const std::vector<std::string>& numbers);
    platform::signals::Signal<std::shared_ptr<intern::signal::vo::ConverteBetValueVO>>&
    convertBetValue() {
        return convert_;
    }
    const std::shared_ptr<intern::signal::vo::ConverteBetValueVO>& betValueVO() const {
        return vo_;
    }
    void setBetValueVO(std::shared_ptr<intern::signal::vo::ConverteBetValueVO> v) {
        vo_ = std::move(v);
    }

  private:
    std::string converted(const std::string& text, const char* direction);

    platform::signals::Signal<std::shared_ptr<intern::signal::vo::ConverteBetValueVO>> convert_;
    std::shared_ptr<intern::signal::vo::ConverteBetValueVO> vo_ =
        std::make_shared<intern::signal::vo::ConverteBetValueVO>("", "");
};

}  // namespace vuvizodizav::slots::intern::view::menu::selector
