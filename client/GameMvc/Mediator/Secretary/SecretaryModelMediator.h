#pragma once
// The secretary overlay ("SecretaryModelMediator"): a figure in the HUD's
// lower left corner that speaks to the player. The client registers no such
// screen, so what is addressed to it ("SECRETARY_MODEL_INIT" from the enter
// reply, "GIRL_SHOW", "GIRL_SHOW_MSG", the growth-reward push) is dropped;
// the class keeps the overlay's behaviour for a build that registers it.
//
// Built once, on "SECRETARY_MODEL_INIT" with the HUD view: the content
// sprite at (80, stage height - 80), hidden, holding the figure view and the
// parts of the skin "secretaryView_skin" of "secretarySwf" (taken when that
// library is loaded; without it the overlay stays unbuilt, one line):
// dialogueView (frames 1 line, 2 question, 3 push; children label, numTxt,
// msgBgview, yesText, noText, pustText1 to pustText4), intimateView and bg.
//
// A push (pushMsg) waits, the latest one kept, until the overlay is built
// and its figure has loaded (figureLoaded; the figure's sprite sheet belongs
// to the handler of "SECRETARY_MODEL_ACTION_INIT"); it shows its text, count
// and up to four links, and hides itself after hideTime when asked to (or
// when its only link is a close link). A link's text is split at "|": -1
// closes, 5 claims the pushed item, 6 the growth reward, 1 to 3 go through
// the feature links with a hide delay in seconds (0 closes at once, above 0
// after that many seconds, below 0 never), 4 and others do nothing. A short
// line ("GIRL_SHOW_MSG") shows for 5 s; a question (showConfirmMsg) shows yes
// and no and answers the server's request. Every closing fades the dialogue
// out over 1 s; the figure's action goes to 10 when a message opens and back
// to 1 when it closes ("SECRETARY_MODEL_ACTION_CHANGE").
//
// The gift panel (one per overlay, above the figure) opens on a press and
// release on the figure, or on "GIRL_OPEN_GIFT_VIEW", while the girl-gift
// feature is open (open-table row 5): five gift cells (items 142300001 to
// 142300005) with their bag counts, grey at 0, and the gold cell (the item
// of the setting "secretaryItemId"), shown from VIP level
// girlVipLevelVisible and usable from girlVipLevel (below: grey, with the
// girlVipLevelMsg tooltip). A gift cell sends "GIRL_GIVE_GIFT_S" with its
// item; the usable gold cell asks first (client text 9702 with the price)
// and then sends "GIRL_GIVE_GOLD_S". Bag changes of gifts (item type 29)
// and VIP changes refresh an open panel; a release anywhere but on the
// panel's list and the figure closes it, unless the gold question is up.
// Opening, and every stage resize, keep the overlay inside the stage and
// put the panel beside the figure on the side with room. The cells are
// plain counters, not the bag's item cells, and the overlay's unlock effect
// is not built: nothing in the client reaches it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/UnlockTargets.h"
#include "VO/ConfirmMsgVo.h"
#include "VO/secretary/GirlPushMsgVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

namespace rt {
class TextField;
}

class SecretaryModelMediator : public rt::Mediator, public UnlockTargetOwner {
public:
    static constexpr const char* NAME = "SecretaryModelMediator";
    static constexpr const char* LIBRARY = "secretarySwf";
    static constexpr const char* SKIN = "secretaryView_skin";
    static constexpr const char* HEART = "girlHeartSkin";
    static constexpr double X = 80, BOTTOM = 80;
    static constexpr double FADE_SECONDS = 1;
    static constexpr double LINE_MS = 5000;
    static constexpr uint32_t TEXT_YES = 2405, TEXT_NO = 2404;
    static constexpr double BG_SHORT = 140, BG_TALL = 155;
    // Dialogue frames and how far each sits above the figure's top.
    static constexpr int FRAME_LINE = 1, FRAME_QUESTION = 2, FRAME_PUSH = 3;
    static constexpr double RISE_LINE = 15, RISE_QUESTION = 25, RISE_PUSH = 50;
    // The gift panel.
    static constexpr int32_t FIRST_GIFT = 142300001, GIFTS = 5, GIFT_TYPE = 29;
    static constexpr std::size_t GIFT_ROW = 5;  // the girl-gift row of the open table
    static constexpr uint32_t TEXT_GOLD_GIFT = 9702;
    static constexpr int32_t GOLD_NOTICE = 1;  // GameConst::ALERT_NOT_POINT_INDEX[0]
    static constexpr double LIST_X = 10, LIST_Y = 10, LIST_WIDTH = 210, LIST_HEIGHT = 128, CELL_GAP = 10;
    static constexpr double CELL_WIDTH = 60, CELL_HEIGHT = 59, PANEL_Y = -120;
    static constexpr double PANEL_BESIDE = 61, PANEL_GAP = 8, BOTTOM_EDGE = 10;

    explicit SecretaryModelMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~SecretaryModelMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // Builds the overlay inside the HUD view (once).
    void init(const std::shared_ptr<rt::DisplayObject>& hudView);
    // The figure has loaded: a waiting push shows.
    void figureLoaded();
    void pushMsg(const GirlPushMsgVo& push);
    void showConfirmMsg(const ConfirmMsgVo& question);
    // A tap on a link of the dialogue (its link text).
    void linkTapped(const std::string& linkText);
    // The question's answer (its yes or no link, or the automatic no).
    void answer(bool yes);
    void showLine(const std::string& text);
    void showGirl(bool on);
    void intimacyGain(int32_t value);
    // The gift panel: a tap on the figure toggles it, "GIRL_OPEN_GIFT_VIEW"
    // opens it; both only while the girl-gift feature is open.
    void toggleGiftView();
    void openGiftView();
    void closeGiftView();
    // The counts of the gift cells and the gold cell's VIP look.
    void changeItemView();
    void giftTapped(std::size_t cell);
    bool giftViewShown() const { return giftsView_ && giftsView_->parent(); }
    const std::shared_ptr<rt::Sprite>& giftsView() const { return giftsView_; }
    // Gift cells 0 to 4 and the gold cell 5.
    std::shared_ptr<rt::Sprite> giftCell(std::size_t cell) const;
    std::shared_ptr<rt::Sprite> firstGift() const { return giftCell(0); }
    std::shared_ptr<rt::Sprite> secondGift() const { return giftCell(1); }
    int32_t giftCount(std::size_t cell) const;
    // Keeps the overlay on the stage, the panel beside the figure.
    void clampPosition();
    // The gold gift's question is up.
    bool alertShown() const { return isAlertShow_; }
    // The content sprite's position.
    rt::Point getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>& target) override;

    bool hasComponent() const { return hasComponent_; }
    bool isFigureLoaded() const { return figureLoaded_; }
    // The overlay's on/off switch: on from the start, changed by nothing.
    bool switchOn = true;

    const std::shared_ptr<rt::Sprite>& content() const { return content_; }
    const std::shared_ptr<rt::Sprite>& modelView() const { return modelView_; }
    const std::shared_ptr<rt::MovieClip>& dialogue() const { return dialogue_; }
    const std::optional<GirlPushMsgVo>& pending() const { return pending_; }
    // Link field 1 to 4 ("pustText" + i); yes and no.
    std::shared_ptr<rt::TextField> linkField(int i) const;
    const std::shared_ptr<rt::TextField>& yesLink() const { return yes_; }
    const std::shared_ptr<rt::TextField>& noLink() const { return no_; }
    const std::shared_ptr<rt::DisplayObject>& msgBg() const { return msgBg_; }

private:
    void build();
    void openDialogue(int frame, double rise);
    void hideLinks();
    void restartHideTimer(double ms);
    void cancelHideTimer();
    void hideMessage();
    void fadeOut();
    void closeMessage();
    void followSwitch();
    std::shared_ptr<rt::TextField> field(const char* name) const;
    void buildGiftView(const std::shared_ptr<rt::DisplayObject>& skin);
    void applyGoldState();
    int32_t vipLevel() const;

    struct GiftCell {
        int32_t itemId = 0;
        int32_t count = 0;
        std::shared_ptr<rt::Sprite> view;
        std::shared_ptr<rt::TextField> number;
    };
    std::vector<GiftCell> gifts_;
    std::shared_ptr<rt::Sprite> giftsView_, list_;
    std::shared_ptr<rt::DisplayObject> giftsBg_;
    std::shared_ptr<rt::TextField> countText_;
    bool isAlertShow_ = false;
    rt::ListenerScope giftTaps_;
    rt::ListenerScope stageWatch_;
    rt::ListenerScope releases_;

    bool hasComponent_ = false;
    bool figureLoaded_ = false;
    std::shared_ptr<rt::DisplayObjectContainer> hud_;
    std::shared_ptr<rt::Sprite> content_, modelView_;
    std::shared_ptr<rt::MovieClip> dialogue_;
    std::shared_ptr<rt::DisplayObject> intimateView_, bg_, msgBg_;
    std::shared_ptr<rt::TextField> label_, numTxt_, yes_, no_;
    std::shared_ptr<rt::TextField> links_[GirlPushMsgVo::MAX_LINKS];
    std::optional<GirlPushMsgVo> pending_;
    std::optional<ConfirmMsgVo> question_;
    rt::TimerScope hideTimer_, answerTimer_;
    rt::ListenerScope linkTaps_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
