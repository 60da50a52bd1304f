#pragma once
// Bodies of the display notifications: "SHOW_UI" (a board descriptor, or a
// wrapper of one with a follow-up), "ADD_OR_REMOVE", "CHANGE_COMP_PARENT_
// CONTAINER", "TWEEN_DISPLAY_OBJECTT" and the keep list of "REMOVE_ALLBOARD".
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rt {
class DisplayObject;
}

struct BoardDescriptor;  // GameLogic/GameConst/GameConst.h

// "SHOW_UI" with more than the descriptor. The bare form of the body is the
// descriptor itself, sent as `BoardDescriptor*` (the GameConst record).
struct UIConstWrapper {
    UIConstWrapper() = default;
    explicit UIConstWrapper(BoardDescriptor* ui, std::string followUp = {}, std::optional<std::any> body = std::nullopt)
        : uiConst(ui), event(std::move(followUp)), param(std::move(body)) {}

    BoardDescriptor* uiConst = nullptr;
    // Follow-up notification sent once the screen shows; empty: none.
    std::string event;
    // Body of the follow-up. Present (even holding nothing) means the
    // follow-up carries it; absent means it is sent without a body.
    std::optional<std::any> param;
    std::optional<double> xScale;
    std::optional<bool> autoRemove;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<bool> isTween;
};

// "ADD_OR_REMOVE": put a screen's view into its layer or take it out.
struct AddOrRemoveBody {
    static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

    std::shared_ptr<rt::DisplayObject> view;
    std::string displayType;        // GameConst::TYPE_ADD or TYPE_REMOVE
    std::string displayObjectType;  // TYPE_SCENE, TYPE_BOARD or TYPE_MAIN_UI
    bool isMask = false;
    std::string rowType;
    // Placement values handed on to the layer, which does not use them.
    bool autoRemove = true;
    double xScale = unset;
    bool isCompleteHandle = false;
    double x = unset;
    double y = unset;
    bool isTween = true;
};

// "CHANGE_COMP_PARENT_CONTAINER": [view, mode].
using ChangeCompParentBody = std::pair<std::shared_ptr<rt::DisplayObject>, std::string>;

// "TWEEN_DISPLAY_OBJECTT": fly a view over the effect layer.
struct TweenDisplayBody {
    std::shared_ptr<rt::DisplayObject> target;
    std::optional<double> sDelay;  // seconds before the tween starts (0)
    std::optional<double> startX, startY;
    std::optional<double> delay;   // duration in seconds (2)
    std::optional<double> x, y, scaleX, scaleY, alpha;
    std::function<void()> onComplete;
};

// One entry of the keep list of "REMOVE_ALLBOARD": a view, a registered
// mediator name, or a board descriptor (whose isMask also keeps the dim mask).
using BoardKeep =
    std::variant<std::shared_ptr<rt::DisplayObject>, std::string, const BoardDescriptor*>;
using BoardKeepList = std::vector<BoardKeep>;
