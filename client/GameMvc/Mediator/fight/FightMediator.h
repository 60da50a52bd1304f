#pragma once
// The fight screen (registered as "FightMediator", opened through
// GameConst::FIGHT_CONST, skin "FightSkin" of "fightSwf", in the scene
// layer). This is the part the fight start fills: the background holder at
// the bottom of the skin, the top bar at y 20 (class "TopBarSkin" and the
// digit strip "totalPointNumBitmapData" of "citySwf"), the fighters on the
// seat points of the last "FIGHT_POINT", both sides' hit point sums and
// powers, and the screen as the container of the effect and buff tools.
//
// initFighter builds one Fighter per record (line class "LineSkin" of
// "fightSwf"), sums each side's maxHP and currentHP, places a fighter on
// its side's seat point and enters it in the table under its key; a
// fighter whose seat has no point is still shown (at the screen's origin)
// and counted, but stays out of the table, and a masked alert ("阵型位置
// " seat "   出现问题") says so. Fighters are added sorted by y, so the
// lower stand in front. startFight keeps the actions for the playback.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "VO/GeneralVO.h"
#include "VO/fight/FightAttackVO.h"
#include "rt/display/Geometry.h"
#include "rt/skin/SkinLibrary.h"
#include "view/fight/Fighter.h"

namespace rt {
class Sprite;
}
class Fighter;
class TopBarComponent;

class FightMediator : public BaseUIMediator {
public:
    // What each fighter asks of the game around the fight (the mount
    // feature's open flag, the second intro cut-scene).
    static FightContext fightContext();
    static constexpr const char* NAME = "FightMediator";
    static constexpr double TOP_BAR_Y = 20;

    explicit FightMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~FightMediator() override;

    // The registered screen, or null.
    static std::shared_ptr<FightMediator> find();

    void initFighter(const std::vector<GeneralVOPtr>& fighters);
    // Shows the powers of side "L" and side "R" on the top bar.
    void setForceValueDic(const std::map<std::string, uint32_t>& powers);
    // Clears every fighter and takes it off; the table empties.
    void removeAllFighter();
    void addBackground(const std::shared_ptr<rt::DisplayObject>& view);
    void removeBackground();
    // Starts the playback at the first action.
    void startFight(const std::vector<FightAttackVO>& actions);

    // ---- state
    const std::shared_ptr<rt::Sprite>& bgContainer() const { return bgContainer_; }
    const std::shared_ptr<TopBarComponent>& topBarComponent() const { return topBar_; }
    // Every fighter on the screen, in the order added.
    const std::vector<std::shared_ptr<Fighter>>& fighters() const { return fighters_; }
    // The fighters that have a seat point, by key.
    const std::map<std::string, std::shared_ptr<Fighter>>& fighterTable() const { return table_; }
    bool isPlayFight() const { return playing_; }
    const std::vector<FightAttackVO>& fightAttackArr() const { return actions_; }
    std::vector<rt::Point> LPointArr, RPointArr;
    // Hit point sums of the fight start: totals and current sums per side.
    int32_t LTotalHp = 0, RTotalHp = 0, LCurrentHp = 0, RCurrentHp = 0;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

protected:
    void initChildUI() override;

private:
    std::shared_ptr<rt::Sprite> bgContainer_;
    std::shared_ptr<TopBarComponent> topBar_;
    rt::SkinClass lineClass_;
    std::vector<std::shared_ptr<Fighter>> fighters_;
    std::map<std::string, std::shared_ptr<Fighter>> table_;
    std::vector<FightAttackVO> actions_;
    bool playing_ = false;
};
