/*
 * Carries the layout values of a menu's controls and texts from whoever reads them to whoever
 * draws them. Both classes take their values at construction and hand strings out by reference, so
 * a reference is good only while its object lives and the string is not set again. ButtonVO holds
 * numbers, while MenuTextVO keeps even its coordinates as text and leaves their conversion to the
 * caller.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace vuvizodizav::slots::intern::model::vo {

// Layout of one control of a menu or counter layer, stored under its name.
class ButtonVO {
  public:
    // A font size of 0 or NaN becomes 23: NaN is the one value that differs from itself, so the
    // second test catches it. Other sizes, negative ones too, pass as given.
    ButtonVO(std::string name, std::string hidden, double x, double y, double bgAlpha,
             std::string hAlign, std::int32_t minWidth, double fontSize, double offsetY)
        : name_(std::move(name)),
          hidden_(std::move(hidden)),
          x_(x),
          y_(y),
          bgAlpha_(bgAlpha),
          hAlign_(std::move(hAlign)),
          minWidth_(minWidth),
          fontSize_(fontSize != 0 && fontSize == fontSize ? fontSize : 23),
          offsetY_(offsetY) {}

    const std::string& name() const { return name_; }
    const std::string& hidden() const { return hidden_; }
    double x() const { return x_; }
    double y() const { return y_; }
    double bgAlpha() const { return bgAlpha_; }
    const std::string& hAlign() const { return hAlign_; }
    std::int32_t minWidth() const { return minWidth_; }
    double fontSize() const { return fontSize_; }
    double offsetY() const { return offsetY_; }
    double selectorWidth() const { return selectorWidth_; }
    void setSelectorWidth(double v) { selectorWidth_ = v; }

  private:
    std::string name_, hidden_;
    double x_, y_, bgAlpha_;
    std::string hAlign_;
    std::int32_t minWidth_;
    double fontSize_, offsetY_;
    // NaN means no width was set yet. Test for it with std::isnan, since comparing with NaN by ==
    // is false even for NaN.
    double selectorWidth_ = std::numeric_limits<double>::quiet_NaN();
};

// One text of a menu layer, in reading order.
class MenuTextVO {
  public:
    // The flag `hidden` is a string here, "false" unless given, so it must be compared as text: a
    // non-empty string is no sign of a hidden text.
    MenuTextVO(std::string name, std::string text, std::string x, std::string y,
               std::string hAlign = "left", std::string pivotX = "left",
               std::string hidden = "false")
        : name_(std::move(name)),
          text_(std::move(text)),
          x_(std::move(x)),
          y_(std::move(y)),
          hAlign_(std::move(hAlign)),
          pivotX_(std::move(pivotX)),
          hidden_(std::move(hidden)) {}

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    const std::string& x() const { return x_; }
    const std::string& y() const { return y_; }
    const std::string& hAlign() const { return hAlign_; }
    const std::string& pivotX() const { return pivotX_; }
    void setPivotX(std::string v) { pivotX_ = std::move(v); }
    const std::string& hidden() const { return hidden_; }
    void setHidden(std::string v) { hidden_ = std::move(v); }

  private:
    std::string name_, text_, x_, y_, hAlign_, pivotX_, hidden_;
};

}  // namespace vuvizodizav::slots::intern::model::vo
