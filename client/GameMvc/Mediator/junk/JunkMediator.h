#pragma once
// The junk yard's panel over the room scene ("JunkMediator",
// GameConst::JUNK_CONST, skin "JunkSkin" of "junkSwf", scene layer). It
// shows the hand, its total and exploit, the award pool and the gathers
// left, flies each dealt card from the commander into view and offers the
// three decisions about it: accept, change and cash-out.
// Skin children: cardPanel (pointLabel, awardLabel, tipLabel, pointText,
// awardText, countLabel, awardBtn, tip21, helpBtn, shine_mc) and
// controlPanel (yes_btn, change_btn, moneyIcon, moneyText); the library's
// picture "CardSource" (every card face: columns point 13 down to 1, rows
// suits 1 to 4) and the pool digits "JunkArtText" ("0123456789w").
//
// The view is invisible from its binding until the first "fbResLoaded" in
// a junk room; from then on it stays visible and only enters and leaves
// the scene layer. Leaving the stage disposes the hand and the dealt card.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/tween/Tween.h"
#include "tool/BasicTimer.h"

class Card;
class CardAddPointEffect;
class ScrollBitmapText;
namespace rt {
class BitmapData;
class MovieClip;
class Sprite;
class TextField;
}  // namespace rt

class JunkMediator : public BaseUIMediator {
public:
    static constexpr const char* NAME = "JunkMediator";
    static constexpr const char* LIBRARY = "junkSwf";
    static constexpr uint32_t TEXT_COUNT = 8100, TEXT_POINT = 8101, TEXT_AWARD = 8102, TEXT_AWARD_BTN = 8103,
                              TEXT_TIP = 8104, TEXT_CHANGE_ASK = 8105, TEXT_AWARD_TIP = 8108, TEXT_TIP21 = 8121,
                              TEXT_CASH_ASK = 8122, TEXT_HELP = 8123, TEXT_VIP_LOCKED = 8126, TEXT_OVER_ASK = 8127,
                              TEXT_FREE = 8128, TEXT_CHANGE_GOLD = 8129, TEXT_EXPLOIT = 2142;
    // No-reminder keys of the three confirmations.
    static constexpr size_t KEY_OVER = 4, KEY_CHANGE = 6, KEY_CASH = 23;
    static constexpr int SHUFFLE_MS = 80, SHUFFLE_TICKS = 11;
    static constexpr double CARD_SCALE = 0.8;
    static constexpr uint32_t RED = 0xFF0000, GREEN = 0x00FF00;

    // Where a dealt card rests (set by the layout).
    static inline int32_t AIM_X = 0, AIM_Y = 0;

    explicit JunkMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~JunkMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The whole panel from JunkProxy: the hand column, the gates, the
    // labels and a dealt card still waiting.
    void update();
    // A dealt card at (x, y); flying, it grows, then spins to the aim point.
    void addGatherCard(int32_t suit, int32_t point, double x, double y, bool isFly);
    // The dealt card flies into the hand and the proxy's dealt card clears.
    void addFlyCardToList();
    // The shuffle of the change reply: 11 random faces, then the new card.
    void changeCard();
    // The burst: the dealt card goes.
    void expPoint();
    void removeList();
    void removeCards();
    void updateLabel();
    void checkVipOpen();
    void checkFreeCount();
    void effec21();
    void dispose();

    // The decisions, as their buttons run them.
    void acceptTapped();
    void changeTapped();
    void awardTapped();

    // What the panel shows, for its callers and tests.
    const std::shared_ptr<Card>& dealtCard() const { return dealt_; }
    const std::shared_ptr<rt::Sprite>& handColumn() const { return column_; }
    const std::shared_ptr<ScrollBitmapText>& poolNumber() const { return pool_; }
    const std::shared_ptr<CardAddPointEffect>& pointPreview() const { return preview_; }
    uint32_t totalGlow() const { return totalGlow_; }  // 0: none
    bool panelGlows() const { return panelGlow_; }
    bool awardFlickers() const { return awardFlicker_; }
    bool changeEnabled() const { return changeEnabled_; }
    bool shuffling() const { return shuffle_.isRunnging(); }
    // The y step of the hand column for `count` cards.
    static int32_t handStep(size_t count);
    // The pool number as it is written: below 10000 as it is, else in
    // ten-thousands with "w"; and the value a written number stands for.
    static std::string poolText(int64_t value);
    static int64_t poolValue(const std::string& text);

    std::shared_ptr<rt::DisplayObjectContainer> cardPanel, controlPanel;
    std::shared_ptr<rt::TextField> pointLabel, awardLabel, tipLabel, pointText, awardText, countLabel, moneyText;
    std::shared_ptr<rt::DisplayObject> awardBtn, tip21, helpBtn, yes_btn, change_btn, moneyIcon;
    std::shared_ptr<rt::MovieClip> shine_mc;

protected:
    void initChildUI() override;
    void boardAddToStageHandle(rt::Event*) override;
    void resizeHandle(rt::Event*) override;
    void unInit() override;

private:
    std::shared_ptr<Card> face(int32_t suit, int32_t point);
    void recycle(const std::shared_ptr<Card>& card);
    void flyToAim();
    void pointEffect(int32_t point);
    void setTotalGlow(uint32_t color);
    void setPanelGlow(bool on);
    void setAwardFlicker(bool on);
    void shuffleTick();
    void showPreviewSum(int32_t point);
    void playShine();

    std::shared_ptr<rt::BitmapData> sheet_;
    int tileW_ = 0, tileH_ = 0;
    std::shared_ptr<Card> dealt_;
    std::shared_ptr<rt::Sprite> column_;
    std::vector<std::shared_ptr<Card>> handCards_;
    std::shared_ptr<ScrollBitmapText> pool_;
    std::shared_ptr<CardAddPointEffect> preview_;
    BasicTimer shuffle_{SHUFFLE_MS, 0};
    uint32_t totalGlow_ = 0;
    bool panelGlow_ = false;
    bool awardFlicker_ = false;
    bool changeEnabled_ = true;
    bool resLoaded_ = false;  // a junk room was ready before the skin was bound
    rt::TweenHandle poolRoll_;
    rt::ListenerScope listeners_;
};
