#pragma once
// Bodies of the display notifications: "SHOW_UI" (UIConstWrapper: a board
// descriptor, with or without a follow-up), "ADD_OR_REMOVE",
// "CHANGE_COMP_PARENT_CONTAINER", "TWEEN_DISPLAY_OBJECTT", the keep list of
// "REMOVE_ALLBOARD" and "SHOW_RECHARGE_ALERT". The names declare these
// types (EventConst.tsv); only this header defines them.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "GameLogic/Event/ScreenPlacement.h"
#include "rt/mvc/Note.h"

namespace rt {
class DisplayObject;
}

struct BoardDescriptor;  // GameLogic/GameConst/GameConst.h

// "SHOW_UI": the screen's descriptor (the GameConst record), and what
// follows once the screen shows. A descriptor alone converts to it:
//
//   send(EventConst::SHOW_UI, &GameConst::MALLVIEW_CONST);
//   send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::PLAYGENERALLISTINFO_CONST, PacketConst::CARD_INFO_R, packet));
struct UIConstWrapper {
    UIConstWrapper() = default;
    UIConstWrapper(const BoardDescriptor* ui) : uiConst(ui) {}
    // A typed follow-up: the body has the type the follow-up's name declares.
    template <class B>
    requires(!std::is_void_v<B> && !std::is_same_v<B, rt::UndeclaredBody>)
        UIConstWrapper(const BoardDescriptor* ui, const rt::Note<B>& followUp, std::type_identity_t<B> body)
        : uiConst(ui), event(followUp.name), param(rt::NoteBody(std::move(body))) {}
    UIConstWrapper(const BoardDescriptor* ui, const rt::Note<void>& followUp) : uiConst(ui), event(followUp.name) {}
    // A follow-up whose body is optional, sent without it (a refresh).
    static UIConstWrapper withoutBody(const BoardDescriptor* ui, rt::AnyNote followUp) {
        UIConstWrapper show(ui);
        show.event = followUp.name;
        return show;
    }
    // A follow-up chosen at run time; its body is checked against the
    // name's declaration when it is sent. A typed name takes one of the
    // forms above.
    UIConstWrapper(const BoardDescriptor* ui, const rt::RuntimeName& followUp,
                   std::optional<rt::NoteBody> body = std::nullopt)
        : uiConst(ui), event(followUp.text()), param(std::move(body)) {}

    const BoardDescriptor* uiConst = nullptr;
    // Follow-up notification sent once the screen shows; empty: none.
    std::string event;
    // Body of the follow-up. Present (even holding nothing) means the
    // follow-up carries it; absent means it is sent without a body.
    std::optional<rt::NoteBody> param;
    std::optional<double> xScale;
    std::optional<bool> autoRemove;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<bool> isTween;
};

// "ADD_OR_REMOVE": put a screen's view into its layer or take it out.
struct AddOrRemoveBody {
    std::shared_ptr<rt::DisplayObject> view;
    std::string displayType;        // GameConst::TYPE_ADD or TYPE_REMOVE
    std::string displayObjectType;  // TYPE_SCENE, TYPE_BOARD or TYPE_MAIN_UI
    bool isMask = false;            // a board shown over the dim mask
    ScreenPlacement placement;
};

// "CHANGE_COMP_PARENT_CONTAINER": the view and where it goes.
struct ChangeCompParentBody {
    std::shared_ptr<rt::DisplayObject> view;
    std::string mode;  // ChangeCompParentContainerCmd::OVER_BOARDER_CONTAINER or anything else
};

// "TWEEN_DISPLAY_OBJECTT": fly a view over the effect layer.
struct TweenDisplayBody {
    std::shared_ptr<rt::DisplayObject> target;
    std::optional<double> sDelay;  // seconds before the tween starts (0)
    std::optional<double> startX, startY;
    std::optional<double> delay;  // duration in seconds (2)
    std::optional<double> x, y, scaleX, scaleY, alpha;
    std::function<void()> onComplete;
};

// One entry of the keep list of "REMOVE_ALLBOARD": a view, a registered
// mediator name, or a board descriptor (whose isMask also keeps the dim mask).
using BoardKeep = std::variant<std::shared_ptr<rt::DisplayObject>, std::string, const BoardDescriptor*>;
struct BoardKeepList {
    BoardKeepList() = default;
    BoardKeepList(std::initializer_list<BoardKeep> keep) : entries(keep) {}
    std::vector<BoardKeep> entries;
};

// "SHOW_RECHARGE_ALERT": the gold needed, the message holding "{x}", the
// action to run when the gold suffices (may be empty).
struct RechargeAlertRequest {
    int32_t needed = 0;
    std::string message;
    std::function<void()> action;
};
