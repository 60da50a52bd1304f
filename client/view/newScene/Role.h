#pragma once
// The walking figure of every scene: the own commander, other players,
// follower heroes, monsters and NPCs in the city, on fields and in dungeon
// rooms, and the figures of tutorial steps and cut-scenes.
//
// What it shows: a role sprite sheet (GameConst::SWF_URL + the sheet name
// in lower case: "lc_" + skin id in the city, "lf_" + skin id on fields and
// in rooms, "npc/npc_" + skin id for NPCs), the base picture while the
// sheet loads, a mount skin (MountRole) for a record with a mount and a
// black sheet for a few seconds of the black state; over them the name,
// guild, description and title lines with the vocation, fight and VIP
// icons, the talk bubble, the resting counter and effect clips. Only one
// of plain sheet, mount skin and black sheet shows at a time, and a hidden
// one is paused.
//
// States (`state`, set directly by the scenes to freeze or revive):
//   -1 inactive    nothing happens on its ticks (the initial value)
//    0 standing    "stand" 3 fps; idle duties with the idle chance
//    1 path walk   "run" 12 fps; one path step a tick
//    2 key walk    "run" 12 fps; one key step a tick
//    3 speaking    "speak" 4 fps; idle duties
//   99 dead/frozen "die" once at 4 fps (when set by die()); idle duties.
//      Refuses stand, run, keyRun, speak, enjoy, levelUp, die and idle
//      talk; a scene revives with state = -1 then stand(), or state = 0.
//
// Movement (readyMove ... stopKeyMove, in RoleMovement.cpp): a walk to a
// point inside the walk mask (`hitTestZone`: walkable where a pixel's alpha
// is above 0, nothing outside it) goes straight when a probe of the line
// stays in the mask, else along the cells of the path finder (`aStar`,
// 18 px cells); runs of cells in one row or column are walked as one
// segment. Each tick moves speed x elapsed / 33 ms (at most 25 px; the
// first tick after standing moves speed). Inside the camera window
// (`screenComp`'s scroll rectangle) the actor's front edge, 25 px from its
// centre, is pushed back out of walls (at most 26 px) and slides 4 px down
// or up along them; near a waypoint a blocked step counts as arrived. A
// walk that pushes against a wall without getting closer to its waypoint
// for STUCK_TICKS blocked ticks in a row gives up: the actor stands where it is
// (the arrival function is dropped, "move_Over" sent for a scrolled walk),
// so nothing pushes against a wall for ever. Sliding on along a wall to
// heights not reached before counts as progress, so a long wall is slid
// round; the slide is bounded by the mask's height. Keys walk speed x elapsed /
// 33 ms a tick (factor at most 3; 0.70711 of it per axis on a diagonal)
// where the centre and the points 25 px to each side are walkable, else at
// the first such point up to 20 px across the walking direction.
//
// Timing: scene ticks call onFrame every 33 ms; steps scale with the
// runtime clock. Idle chances draw from the runtime's random source
// (rt::Runtime::randomUnit, seeded by tests).
//
// Make actors with Role::create<T>(...): the sheet starts and the record,
// pointer handlers and the first stand follow once the object is whole, so
// that the subclasses' overrides take part.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Runtime.h"
#include "rt/core/Timers.h"
#include "rt/display/Geometry.h"
#include "rt/display/LabelClip.h"
#include "tool/map/AStar.h"
#include "view/comm/LoaderSprite.h"
#include "view/newScene/LabelQueue.h"

namespace rt {
class BitmapData;
class MovieClip;
class TextField;
}  // namespace rt
class MountRole;
class RestComponent;
class TalkComponent;

class Role : public LoaderSprite1 {
public:
    static constexpr int TID = 1000000;
    static constexpr int HOT_RADIU_X = 60;
    static constexpr int HOT_RADIU_Y = 30;
    static constexpr const char* FRAME_LABEL_stand = "stand";
    static constexpr const char* FRAME_LABEL_run = "run";
    static constexpr const char* FRAME_LABEL_attack = "attack";
    static constexpr const char* FRAME_LABEL_skillAttack = "skillAttack";
    static constexpr const char* FRAME_LABEL_hurt = "hurt";
    static constexpr const char* FRAME_LABEL_die = "die";
    static constexpr const char* FRAME_LABEL_speak = "speak";
    static constexpr const char* FRAME_LABEL_enjoy = "enjoy";
    static constexpr const char* FRAME_LABEL_levelUp = "levelUp";
    static constexpr const char* FRAME_LABEL_readyrun = "readyrun";
    static constexpr const char* FRAME_LABEL_readyrun1 = "readyrun1";
    static constexpr int GRID_WIDTH = 18;
    static constexpr const char* MOVE_OVER = "move_Over";
    static constexpr double SPEED = 6;
    static constexpr double SQRT_2 = 0.70711;
    static constexpr int ENJOY = 30;
    static constexpr double TALKCOMP_X = 35;
    static constexpr int BLACK_DISTANCE_X = 237;
    static constexpr int BLACK_DISTANCE_Y = 89;
    // Duration of the black state in ms, one value for every actor: other
    // code may raise it before setBlack; removeBlack and removeSelf of any
    // actor set it back to 5000.
    static inline int BLACK_LAST_TIME = 5000;

    // Movement.
    static constexpr double TICK_MS = 33;
    static constexpr double HALF_WIDTH = 25;  // the largest path step, and the front edge
    static constexpr int MAX_PUSH = 25;       // push steps of 1 px after the first
    static constexpr double SLIDE = 4;        // along a wall, per tick
    static constexpr double MAX_KEY_FACTOR = 3;
    static constexpr int KEY_SEARCH = 20;   // px each way across a blocked key step
    static constexpr int STUCK_TICKS = 30;  // blocked ticks without progress before a walk gives up

    template <class T = Role, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto actor = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Role&>(*actor).construct();
        return actor;
    }

    // skinUrl: the sheet name ("LF_" + skin id, ...). baseUrl: the image
    // loader whose picture stands in while the sheet loads ("" for none).
    explicit Role(std::string skinUrl, GeneralVOPtr roleVo = nullptr, bool listen = true,
                  std::string baseUrl = "commBase1", bool isCache = true);
    ~Role() override;

    // ---- the record
    const GeneralVOPtr& role() const { return role_; }
    // Refreshes the texts, icons, glow and mount from the record.
    void setRole(GeneralVOPtr vo);

    // ---- fields the scenes read and set
    int state = -1;
    double speed = SPEED;
    bool readyFight = false;  // lining up for a fight: standing faces right
    std::shared_ptr<const rt::BitmapData> hitTestZone;
    std::weak_ptr<rt::DisplayObject> screenComp;  // its scroll rectangle is the camera
    std::shared_ptr<AStar> aStar;
    int attack_hot_Area_X = HOT_RADIU_X;
    int attack_hot_Area_Y = HOT_RADIU_Y;
    std::shared_ptr<rt::Sprite> hotArea;  // invisible 60 x 30 ellipse, for seat dragging
    std::shared_ptr<rt::BitmapClip> g_skin;
    std::vector<std::shared_ptr<Role>> heros;
    std::array<bool, 2> roleStatesInCF{};
    bool isCache;  // stored, without effect
    bool isGlow = true;

    // ---- animations (refusals as in the state table above)
    virtual void stand();
    void run();
    void keyRun();
    bool speak();
    void attack();
    void skillAttack();
    void hurt();
    virtual bool enjoy();
    bool levelUp();
    void die();
    // On the visible plain sheet, else on the visible mount skin: the frame
    // rate, and label `repeat` times (-1 for ever) unless it is playing.
    void playLabel(double frameRate, const std::string& label, int repeat = -1);
    void queuePlay(const std::string& label, int repeat = -1, double frameRate = 0);

    // ---- texts and icons
    std::string roleText() const;
    void setRoleText(const std::string& html);
    std::string roleName() const;
    std::string armyText() const;
    void setArmyText(const std::string& guild);
    void setArmyTextColor(uint32_t color);
    std::string descText() const;
    void setDescText(const std::string& html);
    std::vector<std::string> titleText() const { return titles_; }
    void setTitleText(const std::vector<std::string>& titles);
    bool isShowJob() const { return isShowJob_; }
    void setIsShowJob(bool v);
    bool isShowFight() const { return isShowFight_; }
    virtual void setIsShowFight(bool v);
    bool isVip() const { return isVip_; }
    void setIsVip(bool v);

    // ---- talk
    void talk(const std::string& text);
    void hideTalk();
    void talkAI();
    int hideTalkDelay() const { return hideTalkDelay_; }
    // The bubble's lifetime in ms; above 0 also starts idle talk.
    void setHideTalkDelay(int ms);
    virtual double talkCompY() const;

    // ---- effects
    std::shared_ptr<rt::BitmapClip> setEffect(int id, const std::string& type = "up", bool loop = false);
    void clearEffect(const std::shared_ptr<rt::BitmapClip>& clip);
    void clearEffectById(int id);
    int equipEffect() const { return equipEffect_; }
    void setEquipEffect(int level);
    // The buff clip over the actor (one at a time). An editor clip played at
    // its own rate; the frame-animation kit's ClipAnimation plays the same
    // clips.
    using BuffClip = rt::ClipPlayer;
    void addBuffEffect(const std::shared_ptr<BuffClip>& clip, double x = 0, double y = 0);
    void removeBuffEffect();
    void setBlack();
    void removeBlack();
    void setMount();
    void startRest();
    void stoptRest();
    void restExp(uint32_t amount);
    void showRestEffect();
    void removeRestEffect();
    // Accepted without effect: no flag clip exists.
    void showCrossfireFlag(bool running = true) { (void)running; }
    void hideCrossfireFlag() {}

    // ---- others
    bool hitTestAttackHot(const Role& other) const;
    void pausedAnimation(bool paused) override;
    virtual void removeSelf();
    bool removed() const { return removed_; }
    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    rt::Point position() const { return {x(), y()}; }
    static double halfSkinWidth() { return HALF_WIDTH; }
    bool facingRight() const;

    // ---- movement
    using ArriveFunction = std::function<void()>;
    bool readyMove(double x, double y, bool scroll = false, ArriveFunction arriveFunction = {});
    bool startMove(AStar::Path path, double x, double y, bool scroll = false);
    void stopMove();
    // One scene tick; true when the scene should move its camera after this
    // actor.
    virtual bool onFrame();
    void keyStartMove(int dx = 0, int dy = 0, bool scroll = true);
    void stopKeyMove(int dx = 0, int dy = 0);
    // Walkable under the walk mask (coordinates truncated toward zero).
    bool walkable(double px, double py) const;

    // ---- walk state, for the scenes and tests
    const AStar::Path& path() const { return path_; }
    rt::Point walkTarget() const { return tPoint_; }
    rt::Point waypoint() const { return curPoint_; }
    size_t pathIndex() const { return index_; }
    bool isScroll() const { return isScroll_; }
    int speedX() const { return speedX_; }
    int speedY() const { return speedY_; }

    // ---- parts, for the scenes and tests
    const std::shared_ptr<rt::TextField>& nameLine() const { return nameText_; }
    const std::shared_ptr<rt::TextField>& guildLine() const { return armyText_; }
    const std::shared_ptr<rt::TextField>& descLine() const { return descText_; }
    const std::shared_ptr<rt::TextField>& titleBlock() const { return titleText_; }
    const std::shared_ptr<MountRole>& mountSkin() const { return mount_; }
    const std::shared_ptr<rt::BitmapClip>& blackClip() const { return blackClip_; }
    double blackEndTime() const { return blackEnd_; }
    const std::shared_ptr<TalkComponent>& talkComponent() const { return talkComp_; }
    const std::shared_ptr<RestComponent>& restComponent() const { return rest_; }
    std::shared_ptr<rt::DisplayObject> jobIcon() const { return jobIcon_; }
    std::shared_ptr<rt::DisplayObject> fightIcon() const { return fightIcon_; }
    std::shared_ptr<rt::DisplayObject> vipIcon() const { return vipIcon_; }
    size_t waitingEffects() const { return waiting_.size(); }
    size_t runningEffects() const { return running_.size(); }
    // The black sheet's id of a skin id.
    static int blackSheetId(int skinId);

protected:
    // The record, the pointer handlers, the first stand and the resting
    // counter; create() calls it once the object is whole.
    virtual void construct();
    virtual void clickHandler(rt::Event& e) { (void)e; }
    void baseInit() override;
    void skinInit(const std::shared_ptr<rt::BitmapClip>& clip) override;
    void face(bool right);
    double random() const { return rt::Runtime::get().randomUnit(); }
    // Runs ready() once the skin library is loaded (at once when it is),
    // unless the actor has been removed by then.
    void whenLibrary(const std::string& library, std::function<void()> ready);

private:
    struct Effect {
        int id = 0;
        std::string type;
        bool loop = false;
        std::shared_ptr<rt::BitmapClip> clip;
        rt::ListenerId listener = 0;
    };

    void replayState();
    void showPart(const std::shared_ptr<rt::DisplayObject>& part, bool shown);
    bool plainShown() const;
    bool mountShown() const;
    bool blackShown() const;
    void idleDuties(bool withChance);
    void blackExpiry();
    void retryWaitingEffects();
    void placeDesc();
    void placeTitle();
    void placeIcons();
    void removeGlow();
    std::shared_ptr<rt::TextField> makeLine(uint32_t color);

    // Movement steps.
    bool hotPointCheck(double x, double y, double d) const;
    bool lookForTarget();
    bool checkInRow(size_t i);
    bool moveToTarget();
    bool keyBoardMove();
    void giveUpWalk();
    void resetProgress();
    bool inCameraWindow(double nx) const;

    std::string sheetName_;
    bool listen_;
    GeneralVOPtr role_;
    bool removed_ = false;
    rt::ListenerScope pointer_;

    std::shared_ptr<rt::Sprite> skin_;
    LabelQueue plainQueue_;
    std::shared_ptr<MountRole> mount_;
    std::shared_ptr<rt::BitmapClip> blackClip_;
    std::shared_ptr<rt::BitmapClip> blackLoading_;
    double blackEnd_ = 0;

    std::shared_ptr<rt::TextField> nameText_, armyText_, descText_, titleText_;
    std::vector<std::string> titles_;
    bool isShowJob_ = false, isShowFight_ = false, isVip_ = false;
    std::shared_ptr<rt::DisplayObject> jobIcon_, fightIcon_, vipIcon_;
    bool jobLoading_ = false, fightLoading_ = false, vipLoading_ = false;

    std::shared_ptr<TalkComponent> talkComp_;
    int hideTalkDelay_ = 0;
    rt::TimerScope talkTimer_;

    std::shared_ptr<RestComponent> rest_;
    std::shared_ptr<rt::MovieClip> restEffect_;

    std::vector<Effect> running_;
    std::vector<Effect> waiting_;
    int retryCount_ = 0;
    int equipEffect_ = 0;
    std::shared_ptr<rt::ClipPlayer> glowBack_, glowFront_;
    std::shared_ptr<BuffClip> buff_;

    int idleCount_ = 0;

    // Walk state.
    AStar::Path path_;
    rt::Point tPoint_{}, curPoint_{};
    size_t index_ = 1, rIndex_ = 0;
    int inRowState_ = 0;
    bool isScroll_ = false;
    int speedX_ = 0, speedY_ = 0;
    double lastTime_ = 0;
    ArriveFunction arriveFuc_;
    double bestDistance_ = 0;  // of the current leg's blocked steps
    double lowY_ = 0, highY_ = 0;
    int stuckTicks_ = 0;
};
