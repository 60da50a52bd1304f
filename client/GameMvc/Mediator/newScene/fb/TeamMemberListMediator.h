#pragma once
// The room's team list ("TeamMemberListMediator"): the panel at the left
// edge of team rooms, skin "TeamMemberListSkin" of "fbSceneSwf" (titleText,
// info_btn: the two-frame collapse toggle, dragSp, containerSp with btn:
// the invite control, callBtn, desc1 to desc3). The scene builds the skin
// once and hands it to init; the roster replies call setModel.
//
// Rows (InstanceTeamMemberListCell, 29 x 230) stand in a 230 x 150 window
// at (-1, 22) of containerSp; 5 show at once and the window scrolls by the
// wheel a row at a time. The title is client text 806, or the own side's
// name in a started battle of kind 2, followed by "(n/MAX_NUM)".
//
// The leader taps a member's row (not his own, not after the start): a
// one-entry menu (client text 811, "OpItemSkinClass" on "OpBgSkinClass" of
// "mainUISwf") opens at the tap + (10, -10) and removes that member (op
// 28948 with his key). A tap elsewhere on the stage closes the menu. The
// invite control opens the chat window with the friend list.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/OpenCloseUIMediator.h"
#include "VO/gameInstance/TeamMemberVO.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
}  // namespace rt
class ComboList;
class InstanceTeamMemberListCell;

class TeamMemberListMediator : public OpenCloseUIMediator {
public:
    static constexpr const char* NAME = "TeamMemberListMediator";
    static constexpr const char* SKIN = "TeamMemberListSkin";
    static constexpr uint32_t TEXT_TITLE = 806, TEXT_INVITE = 807, TEXT_REMOVE = 811;
    static constexpr uint32_t TEXT_HEAD_1 = 841, TEXT_HEAD_2 = 842, TEXT_HEAD_3 = 843;
    static constexpr double HOME_X = 0, HOME_Y = 155;
    static constexpr double INVITE_X = 84;
    static constexpr double LIST_X = -1, LIST_Y = 22, LIST_W = 230, LIST_H = 150;
    static constexpr int VISIBLE_ROWS = 5;
    static constexpr double MENU_DX = 10, MENU_DY = -10;

    explicit TeamMemberListMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~TeamMemberListMediator() override;

    void init(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void setModel(const std::vector<TeamMemberVOPtr>& members);
    void setXY();
    void setBtnEnabled(bool enabled);
    bool btnEnabled() const { return btnEnabled_; }

    // A tap on row `index` at that point of the panel.
    void rowTapped(size_t index, double panelX, double panelY);
    // An option of the menu chosen by its text.
    void optionChosen(const std::string& text);
    // A tap on the stage that landed on `target`.
    void stageTapped(const rt::DisplayObject* target);
    void toggleCollapse();

    const std::vector<std::shared_ptr<InstanceTeamMemberListCell>>& rows() const { return rows_; }
    std::string title() const;
    bool menuShown() const;
    const std::shared_ptr<ComboList>& menu() const { return menu_; }
    const TeamMemberVOPtr& menuMember() const { return menuMember_; }
    const std::shared_ptr<rt::DisplayObject>& inviteBtn() const { return inviteBtn_; }
    bool collapsed() const { return collapsed_; }
    int firstRow() const { return firstRow_; }
    void scrollRows(int delta);

protected:
    void initChildUI() override;

private:
    void invite();
    void layoutRows();

    std::shared_ptr<rt::DisplayObjectContainer> panel_;
    std::shared_ptr<rt::TextField> title_;
    std::shared_ptr<rt::MovieClip> infoBtn_;
    std::shared_ptr<rt::DisplayObject> inviteBtn_, desc3_;
    std::shared_ptr<rt::Sprite> listWindow_, listGroup_;
    std::shared_ptr<ComboList> menu_;
    std::vector<std::shared_ptr<InstanceTeamMemberListCell>> rows_;
    TeamMemberVOPtr menuMember_;
    bool btnEnabled_ = true;
    bool collapsed_ = false;
    int firstRow_ = 0;
    rt::ListenerScope listeners_, rowListeners_, stageListeners_;
};
