#pragma once
// The corps board's applications page ("CorpsRecruitMeidator", tab 2, page
// clip "RecruitView"), for a leader or deputy: the applicants of the own
// corps in `_leftList`, seven rows of 46 visible. The own-corps replies bind
// the list to each new record's applicant list once the page is built, and
// the applicant replies redraw it.
//
// A tap on a row holding an applicant opens a menu 20 right of and 10 above
// the tap, kept 20 inside the stage: accept (client text 3695, sub-op 1),
// refuse (3696, sub-op 2), the player's card (3627, "CARD_INFO_S") and a
// whisper (3632, "CHAT_CHANGECHANNEL" [3, "/" + name + " "], which nothing
// handles). The menu closes at the next tap anywhere.
//
// Page children: the headers nameLabel, vocationLabel and levelLabel.
#include <cstdint>
#include <memory>
#include <string>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "rt/core/EventDispatcher.h"
#include "view/Corps/CorpsPopMenu.h"

class ComboList;
class VList;
namespace rt {
class TextField;
class Sprite;
}  // namespace rt

class CorpsRecruitMeidator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "CorpsRecruitMeidator";
    static constexpr uint32_t TEXT_NAME = 3648, TEXT_VOCATION = 3649, TEXT_LEVEL = 3650;
    static constexpr uint32_t TEXT_ACCEPT = 3695, TEXT_REFUSE = 3696, TEXT_CARD = 3627, TEXT_WHISPER = 3632;
    static constexpr int VISIBLE_ROWS = 7;
    static constexpr double LIST_X = 20, LIST_Y = 40, LIST_WIDTH = 560;
    static constexpr int32_t WHISPER_CHANNEL = 3;

    explicit CorpsRecruitMeidator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CorpsRecruitMeidator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;

    // Shows the record's applicants (none: an empty list).
    void setRecruits(ArmyGroupVoPtr record);
    // Draws the bound applicant list again.
    void updateRecruits();

    // The menu for an applicant, at that stage point (pixels).
    void openMenu(const ArmyGroupRecruitVoPtr& applicant, double stageX, double stageY);
    void closeMenu();
    // A menu entry by its text.
    void menuChosen(const std::string& entry);
    // The applicant whose menu is open.
    const ArmyGroupRecruitVoPtr& menuApplicant() const { return applicant_; }

    std::shared_ptr<VList> _leftList;
    std::shared_ptr<ComboList> menu;
    std::shared_ptr<rt::TextField> nameLabel, vocationLabel, levelLabel;

private:
    ArmyGroupVoPtr record_;
    ArmyGroupRecruitVoPtr applicant_;
    std::shared_ptr<rt::Sprite> listSkin_;
    CorpsPopMenu popMenu_;
    rt::ListenerScope listeners_;
};
