#pragma once
// The corps base's own layer over the room scene of room type 18
// ("CorpsBaseSceneMediator", registered at start, no board): the three
// statues with their menu, the boss panel and the boss HP bar. Skins of
// "corpsBaseSwf"; the statue menu's cells of "mainUISwf".
//
// showCarves (the room builder, after each type-18 room): the first call
// makes the layer and the menu and puts the layer on top of the room
// scene's view; later calls put it on top again. Then the base state is
// asked for ("CORPS_BOSS_ENTER_INFO_S") at once when "corpsBaseSwf" is
// loaded, else after the load, which also builds the boss panel and the HP
// bar once; a failed load asks nothing.
//
// Statues ("CORPS_BOSS_STATUE_INFO_CHANGE", once the layer exists): kind 1
// takes the old statues out of the room's actors and places three new ones
// at (1468, 310), (1262, 280), (1663, 280) x 0.74 for slots 0-2, redraws
// the tiles and shows the boss panel; kind 2 replaces one statue. A tap on
// a statue of another player opens the menu of client text 3699 (cut at
// ","; without worships left the last entry is left out) at the tap: entry
// 0 sends "CARD_INFO_S" with the name, entry 1 opens the worship chooser.
// A vacancy or the own statue opens nothing. The menu closes at the next
// release on the stage.
//
// Boss panel "corpsBossInfoSkin" at y 150 (only while the corps has
// bossIsOpen): openBtn (tooltip 3721, hidden at first) and closeBtn slide
// the panel out (x = -openBtn.x) and back (0) in 0.5 s; helpBtn shows help
// 20013; the tiles item0-item2 (nameText, adoreText, cashText, icon and
// the effect "bossEffect" playing effectMc at 6 fps) send
// "CORPS_SELF_CALL_BOSS_TIME_S" with their index on a tap; countView.label
// holds the calls left. changeBossView: isCall false shows the need, grey
// icon, no effect; with isCall the own value "/" the need, and a callable
// boss (value >= need, price <= gold, calls left, bossFight) is light grey
// (#DFDFDF) in colour with its effect looping "select", except boss 0 for
// a plain member (icon grey, no effect); others red (#FF0000), grey.
//
// HP bar "corpsBossBloodSkin" (public bossBloodView), hidden, at y 100 and
// x = (stage width - 447) / 2 + 30 (again on every resize): nameText,
// label (HP "/" max), the fill bloodView (at 67.45 - width x (1 - HP /
// max) after a 0.5 s slide; a max of 0 or less counts as an empty bar) and
// the cool-down cdView with label and the clear button cdBtn (tooltip
// 3725; sends "CORPS_BOSS_CLEAR_CD_S"; visible from the VIP level
// corpsBaseCdVipLevelVisible). changeCd: the calls left in bold; with
// bossFight the cool-down hides; without it every tile is grey and the
// time left (baseCd against the run clock, whole seconds, as getTimeStr3
// writes it) shows and is redrawn every second, the clear button enabled;
// at none left "00:00", no redraw, the button disabled.
//
// "CORPS_BOSS_CHANGEVIEW_VISIBLE": the HP bar and the panel take its value.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "VO/Corps/CorpsBaseCarveVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/mvc/Facade.h"

class ComboList;
class CorpsRoleCarve;
namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
}  // namespace rt

class CorpsBaseSceneMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "CorpsBaseSceneMediator";
    static constexpr const char* LIBRARY = "corpsBaseSwf";
    static constexpr uint32_t TEXT_MENU = 3699, TEXT_OPEN = 3721, TEXT_HELP = 20013, TEXT_CLEAR = 3725;
    static constexpr std::array<rt::Point, 3> PLACES{{{1468, 310}, {1262, 280}, {1663, 280}}};
    static constexpr double SCENE_SCALE = 0.74;
    static constexpr double PANEL_Y = 150, BLOOD_Y = 100, BLOOD_WIDTH = 447, BLOOD_LEFT = 30, FILL_FULL_X = 67.45;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double EFFECT_FPS = 6;
    static constexpr uint32_t CALLABLE = 0xDFDFDF, NOT_CALLABLE = 0xFF0000;
    static constexpr int BOSSES = 3;

    explicit CorpsBaseSceneMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CorpsBaseSceneMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    void showCarves();
    bool hasComponent() const { return layer != nullptr; }

    void changeCarve(const CorpsBaseCarveVoPtr& statue);
    void changeCarveAdore(const CorpsBaseCarveVoPtr& statue, int32_t difference);
    void changeBossView();
    void changeCd();

    // The HP messages, once the HP bar is built.
    void bossAppears(int32_t index, int32_t hp, int32_t max);
    void bossHit(int32_t damage, int32_t hp);
    void bossGone();

    // A tap on a statue, at that point of the statue.
    void statueTapped(const std::shared_ptr<CorpsRoleCarve>& statue, double localX, double localY);
    // A menu entry by its position in the full list of client text 3699.
    void menuChosen(int position);
    void closeMenu();

    // The fill's x for an HP of a maximum in a fill of that width.
    static double fillX(double width, int32_t hp, int32_t max);

    struct Tile {
        std::shared_ptr<rt::DisplayObjectContainer> view;
        std::shared_ptr<rt::TextField> nameText, adoreText, cashText;
        std::shared_ptr<rt::DisplayObject> icon;
        std::shared_ptr<rt::ClipPlayer> effect;
        bool iconGrey = true;
    };

    std::shared_ptr<rt::Sprite> layer;
    std::shared_ptr<ComboList> menu;
    std::array<std::shared_ptr<CorpsRoleCarve>, CorpsBaseCarveVo::SLOTS> carves;
    std::shared_ptr<CorpsRoleCarve> selected;
    std::shared_ptr<rt::DisplayObjectContainer> bossInfoView;
    std::shared_ptr<rt::DisplayObject> openBtn, closeBtn, helpBtn, countView;
    std::shared_ptr<rt::TextField> countLabel;
    std::array<Tile, BOSSES> tiles;
    std::shared_ptr<rt::MovieClip> bossBloodView;
    std::shared_ptr<rt::DisplayObject> bloodFill, cdView, cdBtn;
    std::shared_ptr<rt::TextField> bloodName, bloodLabel, cdLabel;

private:
    void askState();
    void buildBossViews();
    void placeBlood();
    void placeCarve(const CorpsBaseCarveVoPtr& statue);
    void removeCarve(int slot);
    void addPanel();
    void slidePanel(bool out);
    void moveFill();
    void cdVisibility();
    void watchStage();
    std::vector<std::string> menuEntries() const;

    bool loading_ = false;
    bool openingTap_ = false;
    rt::TimerScope cdTimer_;  // the boss call's countdown, once a second
    rt::ListenerScope listeners_;
    rt::ListenerScope stageListeners_;
};
