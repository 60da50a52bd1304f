#pragma once
// The friends list docked in the chat window ("SocialMobileMediator1"): the
// window hands it its child "sociaPanel" once (FriendsPanelDock). Skin
// children of the panel: "tab0" (a two-frame clip: frame 1 unfolded,
// frame 2 folded), "searchBtn" (its caption drawn in the skin; opens the
// add-friend dialog) and "socialListView" (the list's backdrop).
//
// The list of SocialMobileListCell1 rows lies in a container at (14, 70):
// 4 rows of 344 px, bound for the run to the friend list of SocialProxy.
// It starts folded. A tap on "tab0" hides the entry menu, then unfolds
// ("CLOSE_FRIEND_PANEL" false: the window shortens its output) or folds
// ("CLOSE_FRIEND_PANEL" true) the list.
//
// A tap on a row selects it and opens its menu (ComboList of
// "OpItemSkinClass" / "OpBgSkinClass" of "mainUISwf", gap 10, border 9)
// at x 320 and the tap's y in the panel, lifted to 480 - height - 10 when
// it would pass 480. The options, by client text: 200 card, 213 delete,
// 202 whisper (online only), 204 mail, 203 team invitation (online, while
// a dungeon room shows), 206 blacklist. Every option first asks for the
// entry's state ("FRIEND_UPDATE_ONLINESTATE_S"), then acts, then the menu
// hides; a tap elsewhere hides it too. Delete asks first (client text 216,
// the name escaped and in red). The requests carry the selected entry's
// name, list type and vocation id as received, also when the entry has
// left the list meanwhile.
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/Chat/FriendsPanelDock.h"
#include "GameMvc/Mediator/social/SocialListBinding.h"
#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class ComboList;
class VList;
namespace rt {
class MovieClip;
}

class SocialMobileMediator1 : public rt::Mediator, public FriendsPanelDock {
public:
    static constexpr const char* NAME = "SocialMobileMediator1";
    static constexpr uint32_t TEXT_CARD = 200, TEXT_WHISPER = 202, TEXT_TEAM = 203, TEXT_MAIL = 204,
                              TEXT_BLACKLIST = 206, TEXT_DELETE = 213, TEXT_DELETE_ASK = 216;
    static constexpr double LIST_X = 14, LIST_Y = 70, LIST_WIDTH = 344;
    static constexpr int LIST_ROWS = 4;
    static constexpr double MENU_X = 320, MENU_MARGIN = 10, STAGE_BOTTOM = 480;
    static constexpr int MENU_GAP = 10, MENU_BORDER = 9;
    static constexpr int UNFOLDED = 1, FOLDED = 2;
    static constexpr const char* DELETE_NAME_COLOUR = "#ff0000";

    explicit SocialMobileMediator1(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SocialMobileMediator1() override;

    // Binds the chat window's panel once.
    void init(const std::shared_ptr<rt::DisplayObject>& host) override;

    // The option texts for an entry, in menu order.
    static std::vector<uint32_t> optionsFor(const GeneralVO& entry, bool inRoom);
    // The menu's y in the panel for a tap at `tapY` (panel coordinates).
    static double menuY(double tapY, double menuHeight);

    bool built() const { return built_; }
    bool folded() const { return folded_; }
    const GeneralVOPtr& selectedEntry() const { return selected_; }
    const std::shared_ptr<ComboList>& menu() const { return menu_; }
    bool menuShown() const;
    VList* list() const { return list_.get(); }
    const std::shared_ptr<rt::Sprite>& listBox() const { return listBox_; }

    // A tap on "tab0".
    void toggle();
    // A row tapped at `tapY` (panel coordinates).
    void entryTapped(const GeneralVOPtr& entry, double tapY);
    // An option of the menu chosen by its text.
    void optionChosen(const std::string& text);

private:
    void setFolded(bool folded);
    void hideMenu();
    void confirmDelete(const GeneralVOPtr& entry);

    bool built_ = false;
    bool folded_ = true;
    GeneralVOPtr selected_;
    std::shared_ptr<rt::DisplayObjectContainer> panel_;
    std::shared_ptr<rt::MovieClip> tab0_;
    std::shared_ptr<rt::DisplayObject> backdrop_;
    std::shared_ptr<rt::Sprite> listBox_;
    std::unique_ptr<VList> list_;
    std::unique_ptr<SocialListBinding> binding_;
    std::shared_ptr<ComboList> menu_;
    rt::ListenerScope listeners_;
    rt::ListenerScope stageListeners_;
};
