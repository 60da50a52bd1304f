#pragma once
// The hero mode choice ("SelectedLevelModeMediator",
// GameConst::MAP_GATE_SELECT_MODE_CONST, skin "SelectLevelModeSkin" of
// "mapGateSwf", bare and without the dim mask, so "REMOVE_ALLBOARD" closes
// it): the gate map opens it for a passed gate with a hero version, with
// "MAP_GATE_SELECTED_INFO" and the gate's record.
//
// Skin children: `name_txt`, `pageBar` (`preButton`, `nextButton`, the text
// `pageText`), `enter_btn`, `auto_btn` and `closeBtn` (each button with a
// "label" text).
//
// The mode lives on the page cache's record of the gate (MapGateProxy), so
// the choice outlasts the dialog: the arrows write it (0 normal, client
// text 322; 1 hero, 323) and send nothing. Enter goes through the gate
// map's enterField (entry type 7 in hero mode, 6 otherwise); the sweep
// button, greyed and inert unless the gate's state is 2, does what the gate
// map's sweep button does (client text 6022 while a sweep runs; the hero
// version's sweep only once it is passed, else 6025). A gate the page cache
// does not hold is shown from the record sent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/FieldVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class SelectedLevelModeMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "SelectedLevelModeMediator";
    static constexpr uint32_t TEXT_SWEEP = 6000, TEXT_NORMAL = 322, TEXT_HERO = 323;
    static constexpr uint32_t MOBILE_TEXT_ENTER = 115;

    explicit SelectedLevelModeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Shows the gate (the page cache's record of it where there is one).
    void setGate(const FieldVO& gate);
    const FieldVOPtr& gate() const { return gate_; }
    void setMode(uint32_t mode);
    void enterHandle();
    void sweepHandle();
    bool sweepEnabled() const { return sweepEnabled_; }

    std::shared_ptr<rt::TextField> name_txt, pageText;
    std::shared_ptr<rt::DisplayObject> enter_btn, auto_btn, closeButton, preButton, nextButton;

protected:
    void initBoardUI() override;

private:
    void drawMode();

    FieldVOPtr gate_;
    bool sweepEnabled_ = false;
    rt::ListenerScope listeners_;
};
