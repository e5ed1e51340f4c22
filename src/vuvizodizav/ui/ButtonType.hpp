/*
 * Gathers button names as compile-time strings that are used without an object, as HelpButton does
 * when it takes HELP as its default name. The constructor exists only to throw, so the class
 * serves as a namespace for its constants.
 */
#pragma once

namespace vuvizodizav::ui {

// The names of the framework's buttons.
class ButtonType {
  public:
    static constexpr const char* E_INSTANTIATE =
        "ButtonType class is not to be instantiated, but use it as enumeration";

    // These are plain strings, so changing one also changes the name of a button that defaults to
    // it.
    static constexpr const char* HELP = "Button type HELP";
    static constexpr const char* CLEAR = "Button type CLEAR";
    static constexpr const char* DEAL = "Button type DEAL";
    static constexpr const char* DOUBLE = "Button type DOUBLE";
    static constexpr const char* EXIT = "Button type EXIT";
    static constexpr const char* NEXT = "Button type NEXT";
    static constexpr const char* INS = "Button type INS";
    static constexpr const char* NOINS = "Button type NOINS";
    static constexpr const char* REDO = "Button type REDO";
    static constexpr const char* UNDO = "Button type UNDO";
    static constexpr const char* REPEAT = "Button type REPEAT";
    static constexpr const char* SPLIT = "Button type SPLIT";
    static constexpr const char* STAND = "Button type STAND";
    static constexpr const char* COLLECT = "Button type COLLECT";
    static constexpr const char* SURRENDER = "Button type SURRENDER";
    // The value has a space where the constant has an underscore.
    static constexpr const char* MAX_BET = "Button type MAX BET";
    static constexpr const char* BET_SELECTION = "Button type BET SELECTION";
    // Here the value is one word, so values cannot be derived from the constants' spelling.
    static constexpr const char* DOUBLE_UP = "Button type DOUBLEUP";
    static constexpr const char* DENOMINATION = "Button type DENOMINATION";
    static constexpr const char* AUTO = "Button type AUTO";
    static constexpr const char* ROLL = "Button type ROLL";

    // Throws IllegalOperationError E_INSTANTIATE.
    ButtonType();
};

}  // namespace vuvizodizav::ui
