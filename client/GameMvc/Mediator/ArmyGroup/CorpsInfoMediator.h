#pragma once
// The corps board's header ("CorpsInfoMediator", the skin child "infoView"
// of "corpsSkin"), filled from each "ARMYGROUP_CHANGEINFO" record:
//   nameText      the corps name, bold
//   levleText     "Lv." and the level, bold
//   numLabel      client text 3605; numText the members (empty entries not
//                 counted), "/" and the capacity
//   caifuLabel    client text 3660; caifuText the fortune, below the maximum
//                 level followed by "/" and the fortune of the next level
//   afficheText   the notice, editable by the leader only; an edit that
//                 differs from the record's notice shows gonggaoBtn (3620),
//                 which sends [3, text] and hides again; a refresh keeps an
//                 unsaved edit, hiding the header drops it
//   jidiBtn       (3694) to the corps base ("GO_TO_CORPS_BASE_S"), shown while
//                 the corps' level opens the base
//   tuichuBtn     (3626) leave: an alert, 3678 for a leader alone, else 3621;
//                 Yes sends [8, 0]
//   guanggaoview  for leader and deputy: its "label" the underlined link 3693,
//                 the recruitment advertisement ([13, ""] once the chat's send
//                 interval has passed, else the chat's waiting line)
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class CorpsInfoMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "CorpsInfoMediator";
    static constexpr uint32_t TEXT_MEMBERS = 3605, TEXT_FORTUNE = 3660, TEXT_SAVE = 3620, TEXT_BASE = 3694,
                              TEXT_LEAVE = 3626, TEXT_ADVERTISE = 3693, TEXT_LEAVE_ALONE = 3678, TEXT_LEAVE_ASK = 3621;
    static constexpr const char* ADVERTISE_LINK = "corpsAdvertise";

    explicit CorpsInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void hide() override;

    // Fills the header from the record (none keeps what shows).
    void refresh(const ArmyGroupVoPtr& record);
    void noticeEdited();
    void saveNotice();
    void leave();
    void advertise();
    void jidiTap();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    ArmyGroupVoPtr vo;
    std::shared_ptr<rt::TextField> nameText, levleText, numLabel, numText, caifuLabel, caifuText, afficheText,
        guanggaoLabel;
    std::shared_ptr<rt::DisplayObject> gonggaoBtn, jidiBtn, tuichuBtn, guanggaoview;

private:
    rt::ListenerScope listeners_;
};
