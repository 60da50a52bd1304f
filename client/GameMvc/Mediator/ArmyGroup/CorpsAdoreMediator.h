#pragma once
// The worship chooser of a corps base statue ("CorpsAdoreMediator",
// registered at start, no board), built once from "corpsBossAdoreChooseSkin"
// of "corpsBaseSwf". For option i (0-2), row i + 1 of the worship table:
// the button "btn" + i with the row's tip as its tap tooltip, "label" + i
// client text 3722, "cost" + i the row's cost, and the label of the clip
// "add" + i the row's value (tags of both turned into HTML).
//
// showAdoreView puts it into the statue, centred, its top 100 above the
// statue's foot; the first release on the stage after that is ignored, the
// second removes it.
// Option 1 sends "CORPS_BOSS_ADORE_SELF_INFO_S" [slot, 1] at once; options
// 2 and 3 go through "SHOW_RECHARGE_ALERT" with the cost shown and client
// text 21013 (with enough gold they are sent without a question).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

class CorpsRoleCarve;
namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class CorpsAdoreMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "CorpsAdoreMediator";
    static constexpr const char* LIBRARY = "corpsBaseSwf";
    static constexpr uint32_t TEXT_LABEL = 3722, TEXT_GOLD = 21013;
    static constexpr double UP = 100;
    static constexpr int OPTIONS = 3;

    explicit CorpsAdoreMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void showAdoreView(const std::shared_ptr<CorpsRoleCarve>& statue);
    void hideAdoreView();
    // A tap on option button i (0-2).
    void choose(int option);

    std::shared_ptr<rt::DisplayObjectContainer> chooser;
    std::array<std::shared_ptr<rt::DisplayObject>, OPTIONS> buttons;
    std::array<std::shared_ptr<rt::TextField>, OPTIONS> costs;

private:
    void build();

    std::weak_ptr<CorpsRoleCarve> statue_;
    int releases_ = 0;
    rt::ListenerScope listeners_;
    rt::ListenerScope stageListeners_;
};
