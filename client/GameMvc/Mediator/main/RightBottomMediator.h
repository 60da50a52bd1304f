#pragma once
// The bottom-right menu bar of the HUD, over the HUD skin's "rightBottom"
// clip, which the HUD binds once when it is built (setViewComponent).
//
// Binding finds the buttons by their skin names, wraps the grenade, talent
// and zippo buttons in ActivityItems (in their places, dots at (24, -3)),
// takes the five NPC function icons (mall, gift, corps, equipment, mail)
// off the skin, lines up the bar (`menus`, left to right: military, bag,
// grow-up, team, talent, task, world map) and the grow-up group
// (`growUpBtns`: grenade, technology, card, mount, zippo), puts the
// fold-out's row at x 10 and the fold-out, folded at y 0, on top of the
// skin's children, and places the level panel at the right edge with the
// settings button left of it. The feature-open pass shows the buttons and
// places them on the bar: the rightmost place at startX (stage width - 56),
// each further one `gap` (60) to the left.
//
// This is the bar as the HUD and the feature-open pass need it; the menu
// bar feature adds the taps, the fold-out's slides and the NPC icons' use.
#include <memory>
#include <vector>

#include "VO/PlayerVO.h"
#include "rt/display/DisplayObject.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"
#include "view/main/ActivityItem.h"

class RightBottomMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "RightBottomMediator";
    static constexpr int RIGHT_MARGIN = 56;
    static constexpr double EXP_BAR_END = 75;

    explicit RightBottomMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~RightBottomMediator() override;

    // Binds the skin (once; later calls change nothing).
    void setViewComponent(std::shared_ptr<rt::DisplayObject> view) override;
    bool hasComponent() const { return hasComponent_; }

    int startX = 0;  // x of the rightmost bar place: stage width - 56
    int gap = 60;    // between neighbouring places

    // The bar, left to right; position 2 is the grow-up button.
    std::vector<std::shared_ptr<rt::DisplayObject>> menus;
    // The fold-out group, in order: grenade, technology, card, mount, zippo.
    std::vector<std::shared_ptr<rt::DisplayObject>> growUpBtns;
    // NPC function icons 1 to 5: mall, gift, corps, equipment, mail.
    std::vector<std::shared_ptr<rt::DisplayObject>> npcBtns;

    std::shared_ptr<rt::DisplayObject> militaryBtn, backBtn, growUpBtn, teamBtn, taskBtn, worldMapBtn;
    ActivityItemPtr grenadeBtn, talentBtn, zippoBtn;
    std::shared_ptr<rt::DisplayObject> techBtn, cardBtn, mountBtn;
    std::shared_ptr<rt::DisplayObject> mallBtn, giftbtn, armyGroupBtn, equipmentBtn, emailBtn;
    std::shared_ptr<rt::DisplayObject> chatBtn, settingBtn;
    // The fold-out (with its background "bg") and the row of visible
    // grow-up buttons inside it.
    std::shared_ptr<rt::DisplayObjectContainer> growUpBtnsMc;
    std::shared_ptr<rt::Sprite> growUpBtnsView;
    // The level panel ("seflinfo": "levelText", "expLabel", "line").
    std::shared_ptr<rt::DisplayObjectContainer> selfinfoview;

    // "LV" and the level; the experience as a percentage cut to two
    // decimals; the bar "line" slid right from x 75 - its width by the
    // share of the maximum into its track at x 75 (empty when the maximum
    // is 0).
    virtual void setExp(const PlayerVO& player);
    // The percentage text of setExp ("33.33%", "50%").
    static std::string expText(uint32_t current, uint32_t maximum);

private:
    void bind(rt::DisplayObjectContainer& skin);
    std::shared_ptr<rt::DisplayObject> child(rt::DisplayObjectContainer& skin, const char* name) const;
    ActivityItemPtr wrap(rt::DisplayObjectContainer& skin, const char* name) const;

    bool hasComponent_ = false;
    double lineWidth_ = 0;
};
