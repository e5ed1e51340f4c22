#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vuvizodizav::slots::intern::model::info::vo {

struct InfoPoint {
    double x = 0, y = 0;
    bool operator==(const InfoPoint&) const = default;
};

// How the paytable slides in and out; the easing texts are carried for the screen.
struct InfoTweensVO {
    std::string tweenFrom, tweenTo, effectFrom, effectTo, easeFrom, easeTo;
    double tweenDuration = 0;
};

// The quad is carried as read; only the frame is drawn, and only when it has a position.
struct InfoBackgroundVO {
    std::string quadAlpha, quadVertexColors;
    double quadX = 0, quadY = 0, quadWidth = 0, quadHeight = 0;
    std::optional<InfoPoint> backgroundFramePosition;
    double backgroundFrameAlpha = 1;
};

struct InfoButtonVO {
    std::string id;
    InfoPoint position;
    double scale = 1;
    std::string text, orientation;
    // 0: the screen's default size.
    double fontSize = 0, offsetY = 0;
};

struct InfoSymbolPayVO {
    std::string label, value;
    std::string tfSize = "20";
};

struct InfoStateTextFieldVO {
    std::string text;
    InfoPoint position;
    std::string vAlign, hAlign;
    double width = 0, height = 0, fontSize = 0;
    bool autoscale = false, border = false, bold = false;
};

// Kept shared: the symbol tips look the paytable page's symbols up by id.
struct InfoStateSymbolVO {
    std::string id;
    InfoPoint position;
    double scale = 1;
    std::string text;
    // None: the pays stand beside the symbol.
    std::optional<InfoPoint> symbolPaysPosition;
    std::string multiplier;
    bool hidePayTable = false;
    std::vector<InfoSymbolPayVO> symbolPays;

    void addSymbolPayVO(InfoSymbolPayVO pay) { symbolPays.push_back(std::move(pay)); }
};

struct InfoStateVO {
    std::string id, creditsColor;
    std::vector<std::shared_ptr<InfoStateSymbolVO>> stateSymbols;
    std::vector<InfoStateTextFieldVO> stateTextFields;

    void addSymbol(std::shared_ptr<InfoStateSymbolVO> s) { stateSymbols.push_back(std::move(s)); }
    void addTextField(InfoStateTextFieldVO t) { stateTextFields.push_back(std::move(t)); }
};

// The paytable screen as the configuration describes it; its pages in document order.
struct InfoVO {
    std::string hAlign, vAlign;
    InfoPoint position;
    InfoTweensVO infoTweensVO;
    InfoBackgroundVO infoBackgroundVO;
    InfoPoint infoStatesPosition;
    std::vector<InfoStateVO> infoStates;
    std::vector<InfoButtonVO> infoButtons;

    void addInfoState(InfoStateVO s) { infoStates.push_back(std::move(s)); }
    void addInfoButton(InfoButtonVO b) { infoButtons.push_back(std::move(b)); }
};

struct TipInfoVO {
    std::string creditsColor;
    double tipSymbolHeight = 0, x = 0, y = 0;
    double backgroundScale = 1;
};

}  // namespace vuvizodizav::slots::intern::model::info::vo
