/*
 * Declares a modal question whose two answers and close request leave through separate signals.
 * Construction and init() are separate steps, with init() taking the size, texts, font and
 * ready-made pictures. The signals are held by shared pointer and can be replaced from outside, so
 * a dialog can report into signals that its owner already has.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::lobbyCore::view {

// A yes/no question on a stretched panel with a close button, over an invisible layer that
// covers the screen, so a tap beside the panel closes it. Nothing in the running lobby creates
// it. Make it with std::make_shared.
class OptionsDialog : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    // These four display names differ from one another, so a comparison by name can tell the
    // answers, the close picture and the outer layer apart.
    static constexpr const char* kYes = "yesButton";
    static constexpr const char* kNo = "noButton";
    static constexpr const char* kClose = "closeImage";
    static constexpr const char* kOutside = "hiddenBg";

    OptionsDialog();

    // Both pictures come in by shared pointer, so the caller may keep its own reference to them
    // after the call.
    void init(float width, float height, std::shared_ptr<platform::display::Image> closeImage,
              const std::string& question, const std::string& firstAnswer,
              const std::string& secondAnswer, std::shared_ptr<scale9image::Scale9Image> background,
              const std::string& fontName);

    float componentWidth() const { return mWidth; }
    // Only stores the number, as the three setters below do; nothing is laid out again at this
    // point.
    void setComponentWidth(float value) { mWidth = value; }
    float componentHeight() const { return mHeight; }
    void setComponentHeight(float value) { mHeight = value; }
    float widthFactor() const { return mWidthFactor; }
    void setWidthFactor(float value) { mWidthFactor = value; }
    float heightFactor() const { return mHeightFactor; }
    void setHeightFactor(float value) { mHeightFactor = value; }

    // Dereferences the pointer without a check, so a signal must be set by then. Fetch the
    // reference again after setOptionsSelected(), because an earlier one still names the former
    // signal.
    platform::signals::Signal<std::shared_ptr<model::vo::OptionsVO>>& optionsSelected() {
        return *mOptionsSelected;
    }
    // Swaps the whole signal: listeners added to the former one do not move over, so replace it
    // before connecting.
    void setOptionsSelected(
        std::shared_ptr<platform::signals::Signal<std::shared_ptr<model::vo::OptionsVO>>> s) {
        mOptionsSelected = std::move(s);
    }
    // Carries no value, unlike the answer signal, which passes an OptionsVO. The same non-null
    // rule holds here.
    platform::signals::Signal<>& closeOptionsDialog() { return *mClose; }
    void setCloseOptionsDialog(std::shared_ptr<platform::signals::Signal<>> s) {
        mClose = std::move(s);
    }

    // The four getters below hand out the held pointer itself, which is null as long as no object
    // has been assigned to it.
    const std::shared_ptr<platform::display::TextField>& question() const { return mQuestion; }
    const std::shared_ptr<platform::display::TextField>& firstLabel() const { return mFirst; }
    const std::shared_ptr<platform::display::TextField>& secondLabel() const { return mSecond; }
    const std::shared_ptr<platform::display::Quad>& outside() const { return mOutside; }

  private:
    void onAddedToStage();
    void onTouch(platform::display::TouchEvent& event);
    std::shared_ptr<platform::display::TextField> addAnswer(const std::string& text,
                                                            const std::string& font, bool right,
                                                            const std::string& name);

    float mWidth = 0;
    float mHeight = 0;
    float mWidthFactor = 8;
    float mHeightFactor = 5;
    std::shared_ptr<scale9image::Scale9Image> mBackground;
    std::shared_ptr<platform::display::TextField> mFirst;
    std::shared_ptr<platform::display::TextField> mSecond;
    std::shared_ptr<platform::display::TextField> mQuestion;
    std::shared_ptr<platform::display::Image> mCloseImage;
    std::shared_ptr<platform::display::Quad> mOutside;
    std::shared_ptr<model::vo::OptionsVO> mOptions;
    std::shared_ptr<platform::signals::Signal<std::shared_ptr<model::vo::OptionsVO>>>
        mOptionsSelected;
    std::shared_ptr<platform::signals::Signal<>> mClose;
};

}  // namespace kx7::zorvek::lobbyCore::view
