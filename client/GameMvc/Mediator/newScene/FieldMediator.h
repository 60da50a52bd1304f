#pragma once
// A field: one gate of the world map as a side-scrolling scene. The own
// role and the follower heroes walk from the left edge to the right toward
// up to three monster groups and leave for the city. Skin "FieldSkin" of
// "citySwf" (children "goMC", "fightResultMC", "startFightBtn",
// "backCityBtn", "arrow"), with the top-right panel "RightBackComponentSkin"
// (quit button "cf_quit_btn", fight report button "guide_btn",
// "hideTeam_btn", the name label "name_mc.nameLabel").
//
// The field set-up command calls, in order: setBG, fieldVo, createTreasure,
// rightBackState, initHalo, (the key switch), initMonster, sortRole,
// quickOverAutoFight, sceneName and createNpc. A brand-new player
// (MapGateProxy.maxNote 1) starts with the own role, the go arrow and the
// monster seat markers hidden and cannot walk until the tutorial calls
// myRoleVisible.
//
// The fields are never reported to the server. Every actor of a field,
// the own role included, wears the field look ("LF_" + skin id).
//
// Leaving (the quit button, "OUT_FIELD", the formation guide's Back
// button) asks first when monster groups remain on a gate of kind 1, 2, 3
// or 5 (client text 494, or 495 while task tracing runs), then asks the
// server for the town ("CHECK_GOTO_TOWN_ABLE_S") and shows the city screen;
// the field stays active until the city reply clears it.
//
// What the field fights, the treasures and the formation halos add (the
// walk-in trigger, the line-up, the result, the boxes, the seat halos)
// comes with those features; placing the monster groups, the line-up state
// flags and the halo layers are here because the set-up, the go arrow and
// leaving depend on them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/SceneFight.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "VO/FieldVO.h"

namespace rt {
class TextField;
}

class FieldMediator : public BaseSceneMediator, public SceneFight {
public:
    static constexpr const char* NAME = "FieldMediator";
    static constexpr const char* PANEL_CLASS = "RightBackComponentSkin";
    static constexpr const char* MARKER_CLASS = "MonsterStandSkin";
    static constexpr int DOOR_WALK_STEP = 20;
    static constexpr int DOOR_WALK_TRIES = 32;
    static constexpr int TREASURE_CANCEL_TEXT = 362;
    static constexpr int LEAVE_TEXT = 494;
    static constexpr int LEAVE_TRACING_TEXT = 495;
    static constexpr int DOOR_FRAME = 3;
    static constexpr uint32_t FIELD_3_CITY = 101011101;
    static constexpr int MAX_GROUPS = 3;
    static constexpr int TALK_HIDE_MS = 15000;

    explicit FieldMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void setBG(std::shared_ptr<rt::Sprite> clip) override;
    void clear() override;

    const FieldVOPtr& fieldVo() const { return fieldVo_; }
    void setFieldVo(FieldVOPtr field) { fieldVo_ = std::move(field); }
    // The name label (rich text); the panel moves to x 1.
    void setSceneName(const std::string& text);
    // 0 no top-right buttons, 1 quit, 2 quit and fight report.
    void setRightBackState(int state);
    int rightBackState() const { return rightBackState_; }

    std::shared_ptr<Role> createRole(GeneralVOPtr record, bool hasAI = false) override;
    void addMyHero(const GeneralVOPtr& general);
    void removeMyHero(int32_t generalId);
    // Refused while the own role is lined up for a fight.
    bool myRoleMove(double stageX, double stageY, Role::ArriveFunction arrive = {}) override;
    // Still while the field lines up or fights.
    void rollScreen(bool check = true) override;
    void setGoMcVisible(bool show) override;
    void myRoleVisible();
    // The tutorial's door at (x, y).
    void createDoor(double x, double y);
    std::shared_ptr<rt::BitmapData> getBgBitmap() override;

    // ---- the set-up's calls of the fights, treasures and halos
    // The monster groups: one figure per visible member at its group's
    // anchor plus its seat, facing left; the next group is 0.
    void initMonster(const std::vector<std::vector<GeneralVOPtr>>& groups);
    // Removes every monster figure and seat marker.
    void clearCell();
    // Keeps the line-up (sorted by seat index, the given list itself).
    void initHalo(std::vector<FormationRow>& rows);
    // The treasures announced for this field; none are announced until the
    // treasure feature exists.
    void createTreasure() {}
    const std::vector<std::shared_ptr<Role>>& monsters() const { return gateCellArr_; }
    // The groups handed to initMonster, in wire order (one record per
    // member, with its seat, group id, group index and force value).
    const std::vector<std::vector<GeneralVOPtr>>& monsterGroups() const { return monsterArr_; }
    int curGroupId() const { return curGroupId_; }
    void setCurGroupId(int id) { curGroupId_ = id; }

    // ---- states
    bool ready = false;                  // lining up for a fight
    bool quickOverAutoFight = false;     // no fight starts while set
    bool treasureOpening = false;        // a treasure box is being opened
    std::shared_ptr<Role> firstMonster;  // never assigned: always empty

    // ---- fights (a fight is requested or shown: sceneInFight)
    // Plays "win" (n > 0), "tie" (0) or "lose" (n < 0); with autoHide for
    // 2000 ms, otherwise until removeFightResultMC.
    void setFightResult(int32_t n, bool autoHide) override;
    void removeFightResultMC() override;

    // ---- leaving
    // The quit button, "OUT_FIELD", the formation guide's Back button.
    void leaveField();

    // ---- tutorial setters
    void rightTopVisible(bool show);
    void resultMcVisible(int v);
    void monsterVisible(bool show);
    void myHeroVisible(bool show);
    void otherPlayerVisible(bool show) { (void)show; }

    // ---- parts
    const std::shared_ptr<rt::Sprite>& rightBackSp() const { return rightBackSp_; }
    const std::shared_ptr<rt::Sprite>& haloContainer() const { return haloContainer_; }
    const std::shared_ptr<rt::Sprite>& mHaloContainer() const { return mHaloContainer_; }
    const std::shared_ptr<rt::MovieClip>& tutorialDoor() const { return tutorialDoor_; }
    const std::vector<FormationRow>& formation() const { return formation_; }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initChildUI() override;
    void roleMoveHandler(rt::MouseEvent& e) override;
    void doorHandle() override;

private:
    void buildPanel();
    void layoutButtons();
    void leaveNow();
    bool monstersLeft() const { return !gateCellArr_.empty(); }
    void tutorialDoorArrived();
    void resultClipGone() override { SceneFight::removeFightResultMC(); }

    FieldVOPtr fieldVo_;
    int rightBackState_ = 0;
    int curGroupId_ = 0;
    int savedGroupId_ = 0;
    std::shared_ptr<rt::Sprite> rightBackSp_;
    // The two button sets: [quit], [quit, fight report].
    std::array<std::vector<std::shared_ptr<rt::DisplayObject>>, 2> rightBackBtnArr_;
    std::shared_ptr<rt::TextField> fieldName_;
    std::shared_ptr<rt::DisplayObject> startFightBtn_, backCityBtn_, arrow_;
    std::shared_ptr<rt::Sprite> haloContainer_;
    std::shared_ptr<rt::Sprite> mHaloContainer_;
    std::array<std::vector<std::shared_ptr<rt::DisplayObject>>, MAX_GROUPS> mHalos_;
    std::vector<std::shared_ptr<Role>> gateCellArr_;
    std::vector<std::vector<GeneralVOPtr>> monsterArr_;
    std::vector<FormationRow> formation_;
    std::shared_ptr<rt::MovieClip> tutorialDoor_;
    rt::ListenerScope panelListeners_;
    rt::ListenerScope doorListeners_;
};
