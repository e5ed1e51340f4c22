#pragma once

#include <string>
#include <string_view>

namespace vuvizodizav::utils {

// The keys of the asset buffer: the forms built from an asset's type and name, and the fixed
// keys of the start-up and of the slot game's assets.
struct BufferKeys {
    // type + "_" + name, such as "Image_ui".
    static std::string asset(std::string_view type, std::string_view name) {
        return std::string(type) + "_" + std::string(name);
    }
    // Companions of an asset key while the asset is loading.
    static std::string assetType(std::string_view assetKey) { return join(assetKey, "_AssetType"); }
    static std::string assetSubtype(std::string_view assetKey) {
        return join(assetKey, "_AssetSubtype");
    }
    static std::string assetUrl(std::string_view assetKey) { return join(assetKey, "_AssetURL"); }
    // The id of an asset's loading watchdog.
    static std::string loadingInterval(std::string_view assetKey) {
        return "assetLoadingInterval_" + std::string(assetKey);
    }
    // "Sound_" + name, and "Sound_" + name + index for a member of a sound array.
    static std::string sound(std::string_view name) { return join("Sound_", name); }
    static std::string sound(std::string_view name, int index) {
        return sound(name) + std::to_string(index);
    }

    static constexpr const char* NUM_ASSETS_TO_LOAD = "numAssetsToLoad";
    static constexpr const char* PARAMS_GET_CONFIG = "params_GetConfig";
    static constexpr const char* GAME_PREVIEW_LOG_ID = "gamePreviewLogId";
    // Subtype value of font modules, found with getCollectionByObject.
    static constexpr const char* FONT_SUBTYPE = "Font";

    static constexpr const char* SWF_VUVIZODIZAV_FONT = "SWF_vuvizodizavFont";
    static constexpr const char* SWF_GAME_FONT = "SWF_gameFont";
    static constexpr const char* IMAGE_BG = "Image_bg";
    static constexpr const char* SWF_BONUS = "SWF_bonus";

    // The slot game's assets.
    static constexpr const char* IMAGE_ARIAL30 = "Image_arial30";
    static constexpr const char* TEXT_FONT_XML = "Text_fontXML";
    static constexpr const char* TEXT_NUMBERS_XML = "Text_numbersXML";
    static constexpr const char* TEXT_COUNTER_XML = "Text_counterXML";
    static constexpr const char* IMAGE_UI = "Image_ui";
    static constexpr const char* TEXT_UI_XML = "Text_uiXML";
    static constexpr const char* TEXT_UI_BONUS_XML = "Text_uiBonusXML";
    static constexpr const char* BINARY_UI = "Binary_ui";
    static constexpr const char* BINARY_UI_BONUS = "Binary_uiBonus";
    static constexpr const char* BINARY_WIN_LINE = "Binary_winLine";
    static constexpr const char* TEXT_WIN_LINE_JSON = "Text_winLineJSON";
    static constexpr const char* BINARY_SYMBOLS = "Binary_symbols";
    static constexpr const char* TEXT_SYMBOLS_JSON = "Text_symbolsJSON";
    static constexpr const char* AWD_REEL3D_COLOR = "AWD_reel3dColor";
    static constexpr const char* AWD_REEL3D_SYMBOL = "AWD_reel3dSymbol";
    static constexpr const char* AWD_WIN_LINE3D_SYMBOL = "AWD_winLine3dSymbol";
    static constexpr const char* TEXT_KORVA_CONFIG = "Text_korvaConfig";
    static constexpr const char* TEXT_ANIMATION_CONFIG = "Text_animationConfig";
    static constexpr const char* SWF_GAME_ANIMATION = "SWF_gameAnimation";
    static constexpr const char* IMAGE_WIN_LINE_IMG = "Image_winLineImg";
    static constexpr const char* IMAGE_WIN_LINE_GLOW = "Image_winLineGlow";
    static constexpr const char* IMAGE_WIN_LINE_BORDER = "Image_winLineBorder";

  private:
    static std::string join(std::string_view a, std::string_view b) {
        return std::string(a) + std::string(b);
    }
};

}  // namespace vuvizodizav::utils
