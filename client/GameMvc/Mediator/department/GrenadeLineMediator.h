#pragma once
// What the grenade board's powder and shell tabs share (tabs 1 and 2 of
// GrenadeMediator, which hands each its skin once through init): one level
// of the line on show at a time (the page), paging through the table, the
// upgrade button, the experience line with its return link, the level-up
// clip and the looping bomb.
//
// A page (setDataByPage): "currentLvLabel" "Lv" + level + the line's word;
// "nextLvLabel" the next row's gain (empty past the table), shown only while
// the pointer is over "btn"; "expLabel" the experience line at the player's
// level, else client text 554 in green as a link back to it; "btn" (client
// text 3656) enabled only at the player's level with the experience at
// least a maxExp that is not 0; its tooltip: none when the experience
// reaches maxExp, the line's text while short, 553 on any other level;
// "nextBtn" hidden at the row count, "preBtn" at level 1. A page of a level
// the table lacks keeps the previous one.
//
// The bomb (startEffect, stopEffect): "grenadeBomb" plays at 20 frames per
// second, "start" once and then "over" once; when "start" ends the
// explosion clip ("Bomb" + img of "bombEffect", pooled per class) inside
// its "bomb" child plays; on the clip's "stop" the grenade hides, the damage
// texts rise 40 px in 1 s, then hide, and the cycle starts again. Until
// "bombEffect" has loaded a start obtains no clip and nothing plays.
// stopEffect pauses, hides the texts and gives the clip back: none stays
// attached.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class ClipPlayer;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt
class ImageComponent;

class GrenadeLineMediator : public ComponentBaseMediator {
public:
    static constexpr const char* BOMB_LIBRARY = "bombEffect";
    static constexpr double BOMB_FPS = 20, EFFECT_FPS = 20, RISE_PX = 40, RISE_S = 1, PAUSE_MS = 1000;
    static constexpr uint32_t TEXT_UPGRADE = 3656, TEXT_ELSEWHERE = 553, TEXT_RETURN = 554;
    static constexpr uint32_t GREEN = 0x00ff00, RED = 0xff0000, HIGHLIGHT = 0xffd800;

    using ComponentBaseMediator::ComponentBaseMediator;
    ~GrenadeLineMediator() override;

    // Builds the tab over its skin (once).
    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    // Shows the page of a level (the board, the replies, the return link).
    virtual void setDataByPage(uint32_t level) { showPage(level); }
    // Plays the level-up clip.
    virtual void playEffect();
    virtual void startEffect();
    virtual void stopEffect();

    // A rate in hundredths of a percent as a percentage: 1234 "12.34%",
    // 2500 "25%", 1230 "12.3%".
    static std::string rateText(uint32_t rate);
    // A description with "{p}" replaced by the highlighted damage.
    static std::string describe(uint32_t textId, uint32_t damage);

    uint32_t page() const { return page_; }
    bool bombRunning() const { return running_; }
    // The explosion clip in use (null while none).
    const std::shared_ptr<rt::MovieClip>& bombClip() const { return clip_; }
    const std::string& bombClass() const { return clipClass_; }
    const std::vector<std::shared_ptr<rt::TextField>>& damageTexts() const { return damage_; }

    std::shared_ptr<rt::DisplayObject> btn, nextBtn, preBtn;
    std::shared_ptr<rt::TextField> expLabel, nextLvLabel, currentLvLabel, desc, hurtLabel;
    std::shared_ptr<rt::ClipPlayer> grenadeBomb, effect;
    std::shared_ptr<ImageComponent> picture;

protected:
    // What the twins tell apart.
    virtual const char* pageName() const = 0;
    virtual uint32_t lineType() const = 0;  // GrenadeProxy::POWDER or SHELL
    virtual size_t rowCount() const = 0;
    virtual uint32_t levelWord() const = 0;  // 502 or 504
    virtual uint32_t shortTip() const = 0;   // 531 or 532
    virtual uint32_t expTip() const = 0;     // 524 or 536
    // Takes the table row of the level (and the one above); false when the
    // table lacks it.
    virtual bool takeRow(uint32_t level) = 0;
    virtual uint32_t rowMaxExp() const = 0;
    // The gain of the next row after the level word, "" past the table.
    virtual std::string nextGain() const = 0;
    // The player's level and experience of this line (0 before the state).
    virtual uint32_t playerLevel() const = 0;
    virtual uint32_t playerExp() const = 0;
    virtual std::string experienceLine(uint32_t exp, uint32_t maxExp) const = 0;
    virtual std::string picturePath() const = 0;
    // Draws the rest of the page (damage, description, bar, cells).
    virtual void drawPage(bool ownLevel) = 0;
    // The class of the explosion clip ("" while unknown).
    virtual std::string explosionClass() const = 0;
    // Where the damage texts stand (one point a text).
    virtual std::vector<std::pair<double, double>> damagePoints() const = 0;
    // A link of "expLabel".
    virtual void linkTapped(rt::Event& e);

    // The page without the side effects of setDataByPage (paging).
    void showPage(uint32_t level);
    void showDamage(const std::string& text);
    std::shared_ptr<rt::DisplayObjectContainer> skin;

private:
    void upgradeTap();
    void playCycle();
    void exploded();
    void releaseClip();

    uint32_t page_ = 0;
    bool running_ = false;
    std::vector<std::shared_ptr<rt::TextField>> damage_;
    std::shared_ptr<rt::MovieClip> clip_;
    std::string clipClass_;
    rt::TimerScope riseTimer_;
    rt::ListenerScope listeners_, clipListeners_;
};
