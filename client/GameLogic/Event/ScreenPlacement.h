#pragma once
// The placement values of one showing of a screen: written by "SHOW_UI"
// from its wrapper, kept by the screen's mediator and handed on with
// "ADD_OR_REMOVE" to the layer manager, which does not use them (a board
// places itself).
#include <limits>
#include <string>

struct ScreenPlacement {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    std::string rowType;
    bool autoRemove = true;
    double xScale = unset;
    bool isCompleteHandle = false;
    double x = unset;
    double y = unset;
    bool isTween = true;
};
