#pragma once
// The grenade workshop ("GrenadeMediator", GameConst::GRENADE_CONST, skin
// "GrenadeSkin" of "grenadeSwf", title client text 500): four tabs, 0 the
// display ("tab1board", GrenadeDisplayMediator, text 500), 1 the powder
// ("tab2board", GrenadePowderMediator, 501), 2 the shell ("tab3board",
// GrenadeShellMediator, 503), 3 the mining game ("tab4board",
// GrenadeMineMediator, 509); the help text is 527 + the tab shown. All four
// are built with the board and kept.
//
// The first showing hands the tabs the workshop's state (the powder and
// shell pages at the player's levels with the other line's row, the mining
// tab's counters; an upgrade tab that had no state then gets it at the next
// showing), shows tab 0's skin, sets the tab buttons 1 to 3 by the
// open rows 13, 31 and 14 (later the open-state pass keeps them) and loads
// "bombEffect" when it has not loaded; its completion starts the bomb of
// the tab on show. Each showing: the board's start, the mining tab's
// checkTimer, the tab bar laid out; closing stops the mining timer.
//
// A tab change stops both bombs and starts the one of the powder or shell
// tab when it is the tab chosen; "GRENADE_TABBAR_SELECTEDINDEX" chooses a
// tab (hidden buttons included; the tab on show changes nothing), and a
// showing without it keeps the last tab. A link that reaches the board
// from the powder tab ("event:mine") chooses tab 3.
//
// playEffect plays the board-wide clip "effect"; the first time it reaches
// its last frame after the call the powder tab's button glows red (0.5 s,
// five times).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class ClipPlayer;
}

class GrenadeMediator : public BaseBoardMediator {
public:
    static constexpr const char* NAME = "GrenadeMediator";
    static constexpr size_t TABS = 4;
    static constexpr uint32_t TEXT_TITLE = 500, HELP_FIRST = 527;
    static constexpr std::array<uint32_t, TABS> TAB_TEXTS = {500, 501, 503, 509};
    static constexpr std::array<const char*, TABS> TAB_SKINS = {"tab1board", "tab2board", "tab3board", "tab4board"};
    static constexpr double EFFECT_FPS = 24, GLOW_S = 0.5;
    static constexpr int GLOW_REPEAT = 5;
    static constexpr uint32_t GLOW_RED = 0xff0000;

    explicit GrenadeMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GrenadeMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;
    void tabBarSelectHandler(rt::Event& e) override;

    // The board-wide effect (a completed row of mining targets).
    void playEffect();

    // The tab last chosen (-1 before the board is built).
    int tab() const { return tab_; }
    const std::array<std::shared_ptr<rt::DisplayObject>, TABS>& tabViews() const { return tabViews_; }
    std::shared_ptr<rt::DisplayObject> viewComp() const { return viewComponent(); }
    std::shared_ptr<rt::ClipPlayer> effect;

protected:
    void initBoardUI() override;
    void initBeforeShow() override;
    void init() override;
    void initAfterShow() override;
    void unInit() override;

private:
    void choose(int index);
    // The upgrade tabs at the player's levels, each with the other line's
    // row, while a tab has shown no page (none before the first op 385).
    void fillLines();
    void startBomb();
    void bombsLoaded();

    std::array<std::shared_ptr<rt::DisplayObject>, TABS> tabViews_{};
    int tab_ = -1;
    bool glowPending_ = false;
    rt::ListenerScope listeners_, loadListeners_;
};
