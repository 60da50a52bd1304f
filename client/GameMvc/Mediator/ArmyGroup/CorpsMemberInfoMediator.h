#pragma once
// The corps board's members page ("CorpsMemberInfoMediator", tab 0, page
// clip "memberListView"): the column headings chengyuanLabel 3617,
// zhiweiLabel 3633, zhiyeLabel 3618, dengjiLabel 3619, gongxianLabel 3615 and
// zaixianLabel 3692 over the members in `_leftList` (seven rows of
// CorpsMemberCell visible). Each "ARMYGROUP_ITEMCHANGE" once the page is
// built redraws it (changeMembers): the own entry first, then the others
// by online, rank weight, contribution and level, all descending, padded to
// seven with empty entries, written back into the record.
//
// A tap on another member's row marks it and opens the menu of the viewer's
// and the member's ranks (menuEntries); the own row and empty rows open
// nothing. The entries are told apart by their text id, carried as each
// menu entry's value, so two equal client texts cannot be confused:
//   3627 the card ("CARD_INFO_S"), 3628 sub-op 4, 3630 sub-op 5, 3631 sub-op
//   6, 3629 (the leader only) sub-op 7 after the alert 3681, 3632 a whisper
//   in the chat board, 3705 a friend request.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "rt/core/EventDispatcher.h"
#include "view/Corps/CorpsPopMenu.h"

class VList;
namespace rt {
class TextField;
class Sprite;
}  // namespace rt

class CorpsMemberInfoMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "CorpsMemberInfoMediator";
    static constexpr uint32_t TEXT_CARD = 3627, TEXT_EXPEL = 3628, TEXT_HAND_OVER = 3629, TEXT_TO_DEPUTY = 3630,
                              TEXT_FROM_DEPUTY = 3631, TEXT_WHISPER = 3632, TEXT_FRIEND = 3705,
                              TEXT_HAND_OVER_ASK = 3681;
    static constexpr int8_t SUB_EXPEL = 4, SUB_TO_DEPUTY = 5, SUB_FROM_DEPUTY = 6, SUB_HAND_OVER = 7;
    static constexpr int VISIBLE_ROWS = 7;
    static constexpr double LIST_X = 10, LIST_Y = 40, LIST_WIDTH = 620;

    explicit CorpsMemberInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CorpsMemberInfoMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;

    // The members in their shown order: the own entry, the others sorted,
    // empty entries up to seven.
    static std::vector<ArmyGroupMemberVoPtr> orderMembers(const std::vector<ArmyGroupMemberVoPtr>& members);
    // The menu's text ids for a viewer and a tapped member of those ranks.
    static std::vector<uint32_t> menuEntries(int32_t viewer, int32_t member);

    // Redraws the list from the own record.
    void changeMembers();
    // A tap on the row at that position, at that stage point.
    void rowTapped(int index, double stageX, double stageY);
    // The menu entry of that text id.
    void menuChosen(uint32_t entry);

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    ArmyGroupVoPtr vo;
    ArmyGroupMemberVoPtr selectedMemberVo;
    std::shared_ptr<VList> _leftList;
    CorpsPopMenu menu;
    std::shared_ptr<rt::TextField> chengyuanLabel, zhiweiLabel, zhiyeLabel, dengjiLabel, gongxianLabel, zaixianLabel;

private:
    std::shared_ptr<rt::Sprite> listSkin_;
    rt::ListenerScope listeners_;
};
