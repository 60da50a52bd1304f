#pragma once
// The detail part of the general boards: one general's model picture,
// class, skill, life and experience bars, the stats of its class and its
// seven equipment slots, on the skin child "infoView". The list boards
// (GeneralListInfoBaseMediator and its two subclasses) build on it.
//
// Skin children inside infoView: picView (holder of the model, kept at the
// back), vipView, professionText, introduceText, skillText, lifeText,
// expText, lifeview and expview (the bar fills), the stat label and value
// fields of STATS, the row backgrounds labelBg, labelBg1, labelBg2 and the
// captions zhiyeLabel, tejieLabel, shengmingLabel, expTitleTxt. A missing
// child gives one line when the skin is bound; the board goes on without it.
//
// Values are shown as the server sent them; only the bars are computed:
// a bar fill of width w has its left edge at 157.5 + min(current / max, 1)
// × w − w inside a window from 157.5 to 157.5 + w, so a full bar starts at
// 157.5 and an empty one ends there. A maximum of 0 (or below) shows an
// empty bar and the numbers as sent.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "VO/GeneralVOPtr.h"
#include "VO/ItemVo.h"
#include "rt/display/Geometry.h"

class GeneralEquipView;
class ImageComponent;
namespace rt {
class TextField;
}

class GeneralInfoMediator : public BaseBoardMediator {
public:
    static constexpr double BAR_LEFT = 157.5;
    static constexpr int SLOT_COUNT = 7;
    static constexpr int PLAYER_SLOT = 7;  // shown only for the player's own character
    static constexpr int SLOT_BG = 1;
    static constexpr uint32_t TEXT_CLASS = 3302, TEXT_SKILL = 3303, TEXT_LIFE = 3304, TEXT_EXP = 3305;
    static constexpr uint32_t TEXT_FIRST_STAT = 3306;  // 3306 to 3314, in the order of STATS
    static constexpr uint32_t TEXT_NO_SKILL = 3326, TEXT_LIFE_TIP = 3332, TEXT_EXP_TIP = 3333;
    static constexpr const char* MODEL_PREFIX = "k_";

    // One stat row: the label field, the value field and the element of
    // "config/generaltip.xml" that holds its tooltip.
    struct Stat {
        const char* label;
        const char* value;
        const char* tip;
    };
    static constexpr std::array<Stat, 9> STATS{{{"powerLabel", "powerText", "power"},
                                                {"physiqueLabel", "physiqueText", "physique"},
                                                {"willLabel", "willText", "will"},
                                                {"toughnessLabel", "toughnessText", "toughness"},
                                                {"attackLabel", "attackText", "attack"},
                                                {"defenseLabel", "defenseText", "defense"},
                                                {"sattackLabel", "sattackText", "sattack"},
                                                {"attack1Label", "attack1Text", "attack1"},
                                                {"defense1Label", "defense1Text", "defense1"}}};
    // Slot n at position n - 1, inside infoView.
    static constexpr std::array<rt::Point, SLOT_COUNT> SLOT_POINTS{
        {{120, 78}, {300, 78}, {120, 136}, {120, 194}, {300, 194}, {300, 136}, {120, 252}}};

    explicit GeneralInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~GeneralInfoMediator() override;

    GeneralVOPtr currentGvo;
    int32_t mtype = 0;  // board kind sent with a selection: 0 own, 1 other player's
    int32_t ctype = 0;  // kind of general whose equipment notices this board applies
    std::vector<std::shared_ptr<GeneralEquipView>> equipViews;
    std::shared_ptr<ImageComponent> modelComponent;

    const std::shared_ptr<rt::DisplayObjectContainer>& infoView() const { return infoView_; }
    // A named child of infoView (null when the skin lacks it).
    std::shared_ptr<rt::DisplayObject> infoChild(const std::string& name) const;
    std::shared_ptr<rt::TextField> infoText(const std::string& name) const;
    // The position a stat field has in the skin.
    rt::Point textPoint(const std::string& name) const;

    // The slot of the worn piece with the item's instance number takes the
    // item's lock flag.
    virtual void lockItemView(const ItemVoPtr& item);

    // Stats and bars of the general (step of every showing and of the
    // general's change notices).
    void changeGeneralInfo(const GeneralVO& general);

protected:
    // The detail part of the build: captions, tooltips, model, stat
    // tooltips, recorded positions, "ITEM_MENU_INIT".
    void initDetailUI();
    // The seven slots at their points.
    void initEquipViews();
    // The detail part of showing a general.
    void showDetail(const GeneralVOPtr& general);
    // The model of the shown general (a picture already asked for stays).
    void showModel();
    // Worn pieces into their slots; slot 7 only for the player.
    void showEquips(const GeneralVO& general);
    void applyClassLayout(uint32_t classId);
    GeneralEquipView* slot(int32_t equipType) const;

    std::shared_ptr<rt::DisplayObjectContainer> infoView_;

private:
    struct Window {
        std::shared_ptr<rt::DisplayObject> fill;
        double width = 0;
    };
    void placeBar(Window& bar, double current, double max);
    void bindBar(Window& bar, const char* name);

    Window lifeBar_, expBar_;
    std::vector<std::pair<std::string, rt::Point>> textPoints_;
};
