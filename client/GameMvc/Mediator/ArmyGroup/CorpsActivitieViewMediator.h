#pragma once
// The corps board's activities page ("CorpsActivitieViewMediator", tab 1,
// page clip "ActivitieView"). Built at its first selection; the corps item
// (`itemId` of the record then held) and its mall goods are fixed then.
//
// Page children: caifuText (the fortune; below the top level fortune "/"
// maxFortune with the tooltip client text 3702), gongxianbg (the fortune
// bar, shown up to the fill ratio of its width and redrawn only when the
// ratio changes), gongxianText (the own contribution), gongxianView (the
// donation panel: numberText, digits only and at most 5; gongxianBtn,
// label 3642; descText, the gain preview 3698 with "+" count x
// contributeScale and "+" count x fortuneScale in #2fe81b) and openLvMc
// (shown instead of the panel below the VIP level corpsContributeVipLevel).
// One CorpsActivitieView tile per activity (grey below its open level).
//
// A tap on a tile of an activity above the corps level shows the notice
// 3624; activity 3 opens the resource battle sign-up board with
// "RESOURCEWAR_INIT_S"; activity 1 the corps battle board ("SHOW_UI" with
// "CORPS_BATTLE_VS_MAP_S", then "CORPS_BATTLE_SIGNED_LIST_S" and
// "CORPS_BATTLE_PEROID_S"); any other "JOIN_CORPS_ACTIVITY_S" with its id.
//
// The donate button: with too few corps items in the bag the mall's buy
// dialog opens for the missing ones (all entered when the bag holds none);
// otherwise "CORPS_APPLY_TO_ADD_S" [11, count] goes and the box shows 0.
// Without mall goods for the corps item nothing is bought (one line says
// so). A record whose maxFortune is 0 below the top level shows an empty
// bar.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/Corps/ArmyGroupVo.h"
#include "rt/core/EventDispatcher.h"

class CorpsActivitieView;
class MallItemVo;
namespace rt {
class Shape;
class TextField;
}  // namespace rt

class CorpsActivitieViewMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "CorpsActivitieViewMediator";
    static constexpr uint32_t TEXT_DONATE = 3642, TEXT_FORTUNE = 3702, TEXT_PREVIEW = 3698, TEXT_CLOSED = 3624;
    static constexpr int32_t RESOURCE_BATTLE = 3, CORPS_BATTLE = 1;
    static constexpr int MAX_DIGITS = 5;
    static constexpr double TILES_X = 20, TILES_Y = 72, TILE_STEP = 150;
    static constexpr const char* PREVIEW_COLOUR = "#2fe81b";

    explicit CorpsActivitieViewMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CorpsActivitieViewMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The record display.
    void setVo(ArmyGroupVoPtr record);
    void tileTapped(const CorpsActivitieView& tile);
    void donate();
    void setCount(int32_t count);
    int32_t count() const { return count_; }
    int32_t bagCount() const { return bagCount_; }
    double ratio() const { return ratio_; }
    int barDraws() const { return barDraws_; }
    void vipGate();

    std::shared_ptr<rt::TextField> caifuText, gongxianText, numberText, descText;
    std::shared_ptr<rt::DisplayObject> gongxianbg, gongxianView, gongxianBtn, openLvMc;
    std::vector<std::shared_ptr<CorpsActivitieView>> tiles;

private:
    void preview();
    void drawBar(double ratio);

    ArmyGroupVoPtr vo_;
    int32_t itemId_ = 0;
    std::shared_ptr<MallItemVo> mallVo_;
    int32_t bagCount_ = 0;
    int32_t count_ = 0;
    double ratio_ = -1;
    int barDraws_ = 0;
    double barWidth_ = 0, barHeight_ = 0;
    std::shared_ptr<rt::Shape> barMask_;
    bool built_ = false;
    rt::ListenerScope listeners_;
};
