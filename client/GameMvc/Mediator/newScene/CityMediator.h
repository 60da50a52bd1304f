#pragma once
// The city: the walkable town where the commander meets the other players
// online in the same city, talks to the city's NPCs and leaves through the
// door for the gate map of the area (or the world map). Skin "CitySkin" of
// "citySwf" (children "goMC" and "fightResultMC", the result clip with the
// labels "win", "tie" and "lose").
//
// The city makes its door at every entry and is the one scene that
// reports the own role's walks to the server (the report switch is on from
// construction). Other players come from the scene commands: addOtherRole,
// removeOtherRole, roleMove; the show-others switch hides and pauses them
// (they then jump to their reported points instead of walking).
//
// Taps: a tap on the door walks to it; a tap on a figure standing in front
// of the door opens the gate map by the same walk; a tap on the ground
// walks there. The door walk tries the point 20 px below the door and then
// 31 points 20 px aside, and on arrival opens the gate map ("SHOW_UI" with
// GameConst::MAP_GATE_CONST) unless a full-screen board is open or a sweep
// runs (client text 6021).
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/newScene/BaseSceneMediator.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Proxy/fight/FightProxy.h"
#include "VO/CityVO.h"

class CityMediator : public BaseSceneMediator, public CurrentScene {
public:
    static constexpr const char* NAME = "CityMediator";
    static constexpr int DOOR_WALK_STEP = 20;
    static constexpr int DOOR_WALK_TRIES = 32;  // the first candidate and 31 more
    static constexpr int DOOR_SWEEP_TEXT = 6021;

    explicit CityMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CityMediator() override;

    // The figures of other players now in the scene.
    std::vector<std::shared_ptr<Role>> otherRoles;
    CityVOPtr cityVo;

    void setBG(std::shared_ptr<rt::Sprite> clip) override;
    void clear() override;

    // ---- other players
    void addOtherRole(const GeneralVOPtr& record);
    void removeOtherRole(const std::string& index);
    // While active: the figure walks to (x, y), or is put there at once
    // while other players are hidden.
    void roleMove(const std::string& index, int x, int y) override;
    bool showOther() const { return showOther_; }
    void setShowOther(bool v);
    // Applies showOther to every other player.
    void setOtherShowState();

    // ---- doors and maps
    void openMap();
    void openWorldMap();

    // ---- CurrentScene
    Kind sceneKind() const override { return Kind::City; }
    bool sceneActive() const override { return inScene(); }
    const std::string& sceneName() const override { return getMediatorName(); }

    // ---- fights shown over the city
    // A fight over the city hides the actor layer and stops the own role.
    void setSceneInFight(bool v) override;
    // Plays "win" (n > 0), "tie" (0) or "lose" (n < 0); with autoHide for
    // 2000 ms.
    void setFightResult(int32_t n, bool autoHide) override;
    void removeFightResultMC() override;

    // ---- formation (kept, never shown in the city)
    // Keeps the line-up and sorts the given list itself by seat index.
    void initHalo(std::vector<FormationRow>& rows);
    void updataHalo(std::vector<FormationRow>& rows) override { initHalo(rows); }
    const std::vector<FormationRow>& formation() const { return formation_; }

    // ---- accepted without effect in the city
    void setName(const std::string& name) { (void)name; }
    void addMyHero(const GeneralVOPtr& general) { (void)general; }
    void monsterVisible(bool show) { (void)show; }
    void rightTopVisible(bool show) { (void)show; }

    // ---- tutorial switches
    void myHeroVisible(bool b);
    void otherPlayerVisible(bool b);
    void resultMcVisible(int v);

    const std::shared_ptr<rt::MovieClip>& fightResultMC() const { return resultClip(); }

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initChildUI() override;
    void roleMoveHandler(rt::MouseEvent& e) override;
    void doorHandle() override;
    rt::Point serverStartPoint() const override;

private:
    enum class DoorEnding { GateMap, WorldMap };
    void doorWalk(DoorEnding ending);
    void gateMapEnding();
    void worldMapEnding();
    void lookInfoHandler(const std::shared_ptr<Role>& figure);
    void resultClipGone() override { SceneFight::removeFightResultMC(); }

    bool showOther_ = true;
    bool saveShowState_ = false;
    std::vector<FormationRow> formation_;
};
