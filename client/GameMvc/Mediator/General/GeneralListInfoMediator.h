#pragma once
// The own general board ("GeneralListInfoMediator", GameConst::
// GENERALLISTINFO_CONST: skin "generakViewSkin" of "generalSwf", load group
// "generalpackBack", full-window frame without its border). It lists the
// fighting generals and shows the selected one in detail, with the rename
// button, the talent shortcut and the docked bag.
//
// Built once: the detail part, the seven slots, title 3301, the rename
// button (hidden, label 3331) and "GENERALLIST_INIT", whose command fills
// the list. Every showing docks the bag ("BACKPACK_SHOW" [view, 392, 67])
// and closes the store board, which docks the same bag; nothing else is
// refreshed: the list and the detail stay current through the calls and
// notices.
//
// The rename button shows for a fighting general other than the player
// (GeneralInfosProxy::generalsExeptMe) and opens the rename board on it. A
// tap on a talent picture opens the team board's intelligence tab when row
// 38 of the unlock table is open, else floats client text 3334.
//
// Notices (only while the board has its view): the equipment notices of
// owner kind ctype (1) for the shown general fill or empty its slot; a
// general's change redraws its stats when it is shown and rewrites its
// cell tooltip; the player's VIP change sets the badge again.
#include <cstdint>
#include <memory>
#include <vector>

#include "GameMvc/Mediator/General/GeneralListInfoBaseMediator.h"

class GeneralListInfoMediator : public GeneralListInfoBaseMediator {
public:
    static constexpr const char* NAME = "GeneralListInfoMediator";
    static constexpr uint32_t TEXT_TITLE = 3301, TEXT_RENAME = 3331, TEXT_TALENT_CLOSED = 3334;
    static constexpr uint32_t TALENT_ROW = 38;  // the team board's intelligence tab in the unlock table
    static constexpr int32_t TALENT_TAB = 2;
    static constexpr double BAG_X = 392, BAG_Y = 67;
    static constexpr const char* STORE = "StoreMediator";

    explicit GeneralListInfoMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GeneralListInfoMediator() override;

    void showItem(const GeneralVOPtr& general, bool force = false) override;
    void addItem(const GeneralVOPtr& general) override;
    // Every showing: docks the bag and closes the store board.
    void init() override;

    std::shared_ptr<rt::DisplayObject> heroRenameBtn;
    // The rename button's state for the shown general.
    void setHeroRenameBtnVisible();
    void heroRenameHandle();
    void giftHandle();

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initBoardUI() override;
    void setVipVisible() override;
    void changeItemTip(rt::MovieClip& cell, const GeneralVO& general) override;
    void setGiftImgInfo(ImageComponent& picture) override;

private:
    bool building_ = false;
    rt::ListenerScope listeners_;
};
