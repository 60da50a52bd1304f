/*
 * Runs a figure overlay on the HUD with a dialogue clip and a gift panel. The init notification
 * joins the HUD and build takes the parts from the skin; a push that comes before both the skin
 * and the figure are ready waits in pending_. Pushes, plain lines and questions share the one
 * dialogue clip, so each hides the links and replaces the question state before it opens. Closing
 * fades the clip out, detaches it and lets switchOn decide whether the overlay stays visible. The
 * gift panel takes its counts from the bag and its gold cell from the VIP level, and closes on a
 * release elsewhere on the stage.
 */
#include "GameMvc/Mediator/Secretary/SecretaryModelMediator.h"

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/Event/HudBodies.h"
#include "GameLogic/Event/ItemBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Unhandled.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Hud.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameLogic/GameConst/packet_ops/Teams.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/Item/BackpackProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "VO/GeneralCore.h"
#include "VO/ItemVo.h"
#include "rt/core/Event.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tween.h"
#include "tool/ClientTextSeam.h"
#include "tool/NumberText.h"
#include "tool/ObjectUtils.h"
#include "tool/StringTool.h"
#include "tool/TextTool.h"
#include "view/ToolTip/ToolTip.h"
#include "xmlUtils/FieldXmlUtild.h"
#include "xmlUtils/GameConfigUtild.h"
#include "xmlUtils/ItemXmlUtil.h"

SecretaryModelMediator::SecretaryModelMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(name, std::move(view)) {}

SecretaryModelMediator::~SecretaryModelMediator() {
    if (dialogue_) rt::Tween::killTweensOf(dialogue_);
}

std::vector<std::string> SecretaryModelMediator::listNotificationInterests() const {
    return {EventConst::SECRETARY_MODEL_INIT,
            EventConst::SECRETARY_MODEL_INFO_CHANGE,
            EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE,
            EventConst::GIRL_SHOW_MSG,
            EventConst::GIRL_SHOW,
            EventConst::GIRL_OPEN_GIFT_VIEW,
            EventConst::UPDATA_SCENE_SELF_VIP};
}

void SecretaryModelMediator::handleNotification(const rt::Notification& note) {
    if (const auto* view = note.body(EventConst::SECRETARY_MODEL_INIT)) init(*view);
    else if (const auto* gain = note.body(EventConst::SECRETARY_MODEL_INFO_CHANGE)) intimacyGain(*gain);
    else if (const auto* line = note.body(EventConst::GIRL_SHOW_MSG)) showLine(*line);
    else if (const bool* on = note.body(EventConst::GIRL_SHOW)) showGirl(*on);
    else if (note.is(EventConst::GIRL_OPEN_GIFT_VIEW)) openGiftView();
    else if (note.is(EventConst::UPDATA_SCENE_SELF_VIP)) {
        // A closed panel needs no refresh, because openGiftView brings the counts and the gold
        // cell up to date itself.
        if (giftViewShown()) applyGoldState();
    } else if (const auto* change = note.body(EventConst::ITEM_BACKPACK_ITEMCOUNTCHANGE)) {
        if (change->item && change->item->type == GIFT_TYPE && giftViewShown()) changeItemView();
    }
}

// ---- building

std::shared_ptr<rt::TextField> SecretaryModelMediator::field(const char* name) const {
    // A part that is missing or is not a text field gives null, which is why the fields are tested
    // before each use.
    return dialogue_ ? std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(dialogue_.get(), name, NAME)) : nullptr;
}

void SecretaryModelMediator::init(const std::shared_ptr<rt::DisplayObject>& hudView) {
    // content_ marks the overlay as joined, so a repeated notification builds nothing twice.
    // Without a HUD container it stays null, and a later notification can try again.
    if (content_) return;
    hud_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(hudView);
    if (!hud_) {
        rt::trace("SecretaryModelMediator: no HUD view to join; the overlay is not built");
        return;
    }
    content_ = rt::make<rt::Sprite>();
    content_->setVisible(false);
    // The origin lies near the bottom of the stage and the contents extend upwards from it, so the
    // parts above the figure have negative y values.
    content_->setPosition(X, double(GameConst::STAGE_HEIGHT) - BOTTOM);
    hud_->addChild(content_);
    modelView_ = rt::make<rt::Sprite>();
    modelView_->setName("modelView");
    modelView_->setMouseChildren(false);
    modelView_->setButtonMode(true);
    content_->addChild(modelView_);
    setViewComponent(content_);
    // Returning here leaves hasComponent_ unset, so lines, questions, gains and the gift panel are
    // ignored.
    if (!rt::skinLibrary(LIBRARY)) {
        rt::trace("SecretaryModelMediator: the library secretarySwf is not loaded; the overlay stays empty");
        return;
    }
    build();
}

void SecretaryModelMediator::build() {
    auto skin = rt::createSkin(LIBRARY, SKIN);
    if (!skin) return;
    dialogue_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(skin.get(), "dialogueView", NAME));
    intimateView_ = rt::skinPart(skin.get(), "intimateView", NAME);
    bg_ = rt::skinPart(skin.get(), "bg", NAME);
    // modelView_ is already a child, so the background has to go in at index 0 to lie behind it.
    if (bg_) content_->addChildAt(bg_, 0);
    if (intimateView_) intimateView_->setX(-30);
    buildGiftView(skin);
    if (rt::Stage* stage = content_->stage())
        stageWatch_.listen(*stage, rt::Event::RESIZE, [this](rt::Event&) { clampPosition(); });
    giftTaps_.listen(*modelView_, rt::MouseEvent::CLICK, [this](rt::Event&) { toggleGiftView(); });
    if (dialogue_) {
        // Taken out of the skin and kept detached; openDialogue puts it on the overlay when there
        // is something to say.
        if (dialogue_->parent()) dialogue_->parent()->removeChild(dialogue_);
        dialogue_->stop();
        dialogue_->setVisible(false);
        label_ = field("label");
        numTxt_ = field("numTxt");
        yes_ = field("yesText");
        no_ = field("noText");
        msgBg_ = rt::skinPart(dialogue_.get(), "msgBgview", NAME);
        for (std::size_t i = 0; i < GirlPushMsgVo::MAX_LINKS; ++i)
            links_[i] = field(("pustText" + std::to_string(i + 1)).c_str());
        // Fields 1 and 3 grow to the right, 2 and 4 to the left.
        for (std::size_t i = 0; i < GirlPushMsgVo::MAX_LINKS; ++i)
            if (links_[i]) links_[i]->setAutoSize(i % 2 == 0 ? "left" : "right");
        linkTaps_.listen(*dialogue_, rt::TextEvent::LINK, [this](rt::Event& e) {
            if (auto* link = e.as<rt::TextEvent>()) linkTapped(link->text);
        });
    }
    // Receivers get the parts by position: the figure's holder, the overlay, then the intimacy
    // view, which is null if the skin lacks it.
    send(EventConst::SECRETARY_MODEL_ACTION_INIT,
         std::vector<std::shared_ptr<rt::DisplayObject>>{modelView_, content_, intimateView_});
    // A tap on an "event:" link raises a LINK event carrying the text after the colon, here "yes"
    // or "no".
    const auto anchor = [](const std::string& text, const char* href) {
        return "<u><a href=\"event:" + std::string(href) + "\">" + StringTool::escapeHtml(text) + "</a></u>";
    };
    if (yes_) {
        yes_->setHtmlText(anchor(ClientText::get(TEXT_YES), "yes"));
        yes_->addEventListener(rt::TextEvent::LINK, [this](rt::Event& e) {
            // Both answer fields lie inside the dialogue, whose own LINK listener passes texts to
            // linkTapped. Stopping the event keeps an answer from being read there as a push link.
            e.stopPropagation();
            answer(true);
        });
    }
    if (no_) {
        no_->setHtmlText(anchor(ClientText::get(TEXT_NO), "no"));
        no_->addEventListener(rt::TextEvent::LINK, [this](rt::Event& e) {
            e.stopPropagation();
            answer(false);
        });
    }
    hideLinks();
    // Set last, once all parts and listeners exist, since the other methods take it as leave to
    // use them.
    hasComponent_ = true;
}

void SecretaryModelMediator::figureLoaded() {
    figureLoaded_ = true;
    if (!pending_) return;
    // Copied and cleared before the call, because pushMsg stores the push in pending_ again if the
    // skin is not built yet. Clearing afterwards would lose it.
    const GirlPushMsgVo push = *pending_;
    pending_.reset();
    pushMsg(push);
}

// ---- the dialogue

std::shared_ptr<rt::TextField> SecretaryModelMediator::linkField(int i) const {
    // Counts from 1, like the field names in the skin: 1 gives links_[0], and 0 or a number above
    // MAX_LINKS gives null.
    return i >= 1 && i <= int(GirlPushMsgVo::MAX_LINKS) ? links_[i - 1] : nullptr;
}

void SecretaryModelMediator::hideLinks() {
    if (yes_) yes_->setVisible(false);
    if (no_) no_->setVisible(false);
    for (const auto& link : links_)
        if (link) link->setVisible(false);
}

// Callers make sure that dialogue_ exists. Ending its tweens first matters when a message arrives
// during a fade-out, whose completion would otherwise detach the clip that has just been opened.
void SecretaryModelMediator::openDialogue(int frame, double rise) {
    rt::Tween::killTweensOf(dialogue_);
    dialogue_->gotoAndStop(frame);
    content_->addChild(dialogue_);
    dialogue_->setVisible(true);
    dialogue_->setX(0);
    // Read after the frame change, since each message kind uses its own frame and the clip's
    // height may differ. With a figure 200 high, a dialogue 100 high and a rise of 20, y is -280.
    dialogue_->setY(-(modelView_->height() + dialogue_->height()) + rise);
}

void SecretaryModelMediator::pushMsg(const GirlPushMsgVo& push) {
    // Stops the previous message's timer, which would otherwise hide this one early.
    cancelHideTimer();
    if (!hasComponent_ || !figureLoaded_ || !dialogue_) {
        pending_ = push;  // the latest one waits
        return;
    }
    // An open question lapses without a reply. If its answer timer still fires, answer finds no
    // question and sends nothing.
    question_.reset();
    if (numTxt_) numTxt_->setText(std::to_string(push.pushNum));
    hideLinks();
    if (label_) label_->setHtmlText(push.msg);
    // Entries beyond the available link fields are not shown.
    const std::size_t shown = std::min(push.pushInfos.size(), GirlPushMsgVo::MAX_LINKS);
    for (std::size_t i = 0; i < shown; ++i) {
        if (!links_[i]) continue;
        const auto& entry = push.pushInfos[i];
        // The link text holds fields parted by "|", which linkTapped splits again after a tap.
        // Link and label are both escaped because they are put into markup, whereas the message
        // above is itself taken as markup.
        links_[i]->setHtmlText("<u><a href=\"event:" + StringTool::escapeHtml(GirlPushMsgVo::linkText(entry)) + "\">" +
                               StringTool::escapeHtml(GirlPushMsgVo::label(entry)) + "</a></u>");
        links_[i]->setVisible(true);
    }
    // One or two entries take the short background, three or more the tall one.
    if (msgBg_) msgBg_->setHeight(push.pushInfos.size() > 2 ? BG_TALL : BG_SHORT);
    openDialogue(FRAME_PUSH, RISE_PUSH);
    // The fade starts from the present alpha, so a push that interrupts a fade-out brightens again
    // from where it stood.
    rt::Tween::to(dialogue_, FADE_SECONDS, {{"alpha", 1}});
    send(EventConst::SECRETARY_MODEL_ACTION_CHANGE, GirlModelAction::pushMsg);
    // rfind with position 0 tests the beginning alone, so a sole entry whose link starts with "-1"
    // counts. Such a push hides after hideTime milliseconds even with atuoHide off.
    const bool onlyClose = push.pushInfos.size() == 1 && !push.pushInfos[0].empty() &&
                           GirlPushMsgVo::linkText(push.pushInfos[0]).rfind("-1", 0) == 0;
    if (push.atuoHide || onlyClose) restartHideTimer(push.hideTime);
}

// The first field selects the action, and an unknown kind leaves the message as it is.
void SecretaryModelMediator::linkTapped(const std::string& linkText) {
    const std::vector<std::string> fields = StringTool::split(linkText, "|");
    const int32_t kind = fields.empty() ? 0 : NumberText::toInt(fields[0]);
    switch (kind) {
    case GirlPushMsgVo::CANCEL: closeMessage(); break;
    case GirlPushMsgVo::ITEM:
        closeMessage();
        send(PacketConst::GET_GIRL_PUSH_ITEM_S);
        break;
    case GirlPushMsgVo::LEVELREWARD:
        send(PacketConst::GROWUPREWARD_CAN_DRAW_S);
        closeMessage();
        break;
    case GirlPushMsgVo::OPENSHOP:
    case GirlPushMsgVo::OPENUI:
    case GirlPushMsgVo::OPENHELP: {
        send(EventConst::OPEN_SECRETARY_OPENUI_CMD, OpenUiLink(fields.begin(), fields.end()));
        // The third field is how many seconds the message stays after the tap: 5 restarts the hide
        // timer with 5000 ms, while 0 or a missing field closes it at once. A negative number
        // leaves both the message and its running timer alone.
        const int32_t seconds = fields.size() > 2 ? NumberText::toInt(fields[2]) : 0;
        if (seconds == 0) closeMessage();
        else if (seconds > 0) restartHideTimer(seconds * 1000.0);
        break;
    }
    default: break;
    }
}

void SecretaryModelMediator::showLine(const std::string& text) {
    // Unlike a push, a line is not kept for later: if the figure is not ready or the overlay is
    // hidden, it is dropped.
    if (text.empty() || !figureLoaded_ || !hasComponent_ || !dialogue_ || !content_->visible()) return;
    question_.reset();
    hideLinks();
    if (label_) label_->setText(text);  // a plain line: no markup of its own
    openDialogue(FRAME_LINE, RISE_LINE);
    // An interrupted fade may have left the clip half transparent, and no tween raises it here.
    dialogue_->setAlpha(1);
    restartHideTimer(LINE_MS);
    send(EventConst::SECRETARY_MODEL_ACTION_CHANGE, GirlModelAction::pushMsg);
    content_->setVisible(true);
}

void SecretaryModelMediator::showConfirmMsg(const ConfirmMsgVo& question) {
    // A question does not wait for the figure to load, and it shows the overlay whatever switchOn
    // says. followSwitch sets the visibility back once the question has closed.
    if (!hasComponent_ || !dialogue_) return;
    cancelHideTimer();
    // The timer of an earlier question would otherwise answer no to this one.
    answerTimer_.stop();
    question_ = question;
    content_->setVisible(true);
    hideLinks();
    if (label_) label_->setHtmlText(question.msg);
    if (yes_) yes_->setVisible(true);
    if (no_) no_->setVisible(true);
    openDialogue(FRAME_QUESTION, RISE_QUESTION);
    dialogue_->setAlpha(1);
    // The time is in seconds: 30 means a no after 30000 ms. With 0 or less the question waits for
    // a tap or for another message to replace it.
    if (question.time > 0) answerTimer_.after(question.time * 1000.0, [this] { answer(false); });
}

void SecretaryModelMediator::answer(bool yes) {
    answerTimer_.stop();
    if (!question_) return;
    const ConfirmMsgVo q = *question_;
    // Cleared before anything is sent, so that a second tap or the timer cannot answer the same
    // question again.
    question_.reset();
    if (q.type == ConfirmMsgVo::FRIEND) {
        if (yes) send(PacketConst::FRIEND_ADD_S, FriendAddBody{q.name, FriendAddBody::FRIENDS});
        if (!yes) {
            // Declining a friend sends no reply to the server and leaves the figure's action
            // unchanged; it just fades the dialogue.
            fadeOut();
            return;
        }
    } else if (!yes) {
        send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{q.type, q.id, false, std::nullopt});
    } else if (q.type == 4) {
        // Only a gate the client knows is answered.
        if (q.gateId > 0 && FieldXmlUtild::createFieldById(uint32_t(q.gateId)))
            send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{4, q.id, true, 6});
    } else {
        send(PacketConst::CONFIRM_CONFIRM_S, ConfirmAnswer{q.type, q.id, true, std::nullopt});
    }
    // Reached also when a type 4 question was accepted for an unknown gate, so the dialogue closes
    // though no reply went out.
    closeMessage();
}

// ---- closing

void SecretaryModelMediator::restartHideTimer(double ms) {
    cancelHideTimer();
    hideTimer_.after(ms, [this] { hideMessage(); });
}

void SecretaryModelMediator::cancelHideTimer() { hideTimer_.stop(); }

// The end of the hide timer. The dialogue disappears at once and the fade merely runs on to detach
// it; unlike closeMessage, no stand action is sent.
void SecretaryModelMediator::hideMessage() {
    cancelHideTimer();
    if (dialogue_) dialogue_->setVisible(false);
    fadeOut();
    followSwitch();
}

void SecretaryModelMediator::fadeOut() {
    if (!dialogue_) return;
    // The tween may outlast this object. life_ dies with it, so the callback tests the weak copy
    // before it touches a member.
    std::weak_ptr<int> life = life_;
    rt::Tween::to(dialogue_, FADE_SECONDS, {{"alpha", 0}}, {.onComplete = [this, life] {
                      if (life.expired()) return;
                      if (dialogue_->parent()) dialogue_->parent()->removeChild(dialogue_);
                      followSwitch();
                  }});
}

void SecretaryModelMediator::closeMessage() {
    cancelHideTimer();
    fadeOut();
    send(EventConst::SECRETARY_MODEL_ACTION_CHANGE, GirlModelAction::stand);
}

// The one place that applies switchOn to the overlay, called after a message has gone and when the
// figure is switched.
void SecretaryModelMediator::followSwitch() {
    if (content_) content_->setVisible(switchOn);
}

void SecretaryModelMediator::showGirl(bool on) {
    // Switching off clears what is being said, so that it does not reappear with the figure. The
    // overlay itself follows switchOn, not this argument.
    if (!on) {
        cancelHideTimer();
        if (dialogue_) dialogue_->setVisible(false);
        if (intimateView_) intimateView_->setVisible(false);
    }
    followSwitch();
}

void SecretaryModelMediator::intimacyGain(int32_t value) {
    if (!hasComponent_ || !content_) return;
    auto heart = rt::createSkin(LIBRARY, HEART);
    if (!heart) return;
    if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(heart.get()))
        if (auto* text = dynamic_cast<rt::TextField*>(box->getChildByName("label").get()))
            text->setText("+" + std::to_string(value));
    const double top = modelView_->height();
    // The heart starts at the figure's upper edge and climbs 35 px: with a figure 200 high, from y
    // -200 to -235. A value of 5 reads "+5".
    heart->setPosition(30, -top);
    content_->addChild(heart);
    rt::Tween::to(heart, 1.2, {{"y", -(top + 35)}});
    std::weak_ptr<rt::DisplayObject> weak = heart;
    // Overwrite::None lets this fade run beside the climb on the same object instead of replacing
    // it. It starts at 0.8 s and ends at 1.4 s, after the climb's 1.2 s, and then removes the
    // heart. The weak pointer keeps the callback from holding the heart alive.
    rt::Tween::to(heart, 0.6, {{"alpha", 0}}, {.delay = 0.8, .overwrite = rt::Overwrite::None, .onComplete = [weak] {
                                                   if (auto h = weak.lock(); h && h->parent())
                                                       h->parent()->removeChild(h);
                                               }});
}

// ---- the gift panel

void SecretaryModelMediator::buildGiftView(const std::shared_ptr<rt::DisplayObject>& skin) {
    giftsView_ = rt::make<rt::Sprite>();
    giftsView_->setName("GiftsView");
    giftsBg_ = rt::skinPart(skin.get(), "giftsBg", NAME);
    if (giftsBg_) {
        giftsView_->addChild(giftsBg_);
        giftsBg_->setPosition(0, 0);
    }
    countText_ = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(skin.get(), "countText", NAME));
    if (countText_) giftsView_->addChild(countText_);
    list_ = rt::make<rt::Sprite>();
    list_->setPosition(LIST_X, LIST_Y);
    giftsView_->addChild(list_);
    // n cells need only n - 1 gaps, so one gap is added to the width before dividing. A list 230
    // wide with cells of 50 and gaps of 10 holds 240 / 60 = 4. The result must be at least 1, as
    // the layout below divides by it.
    const int perRow = int((LIST_WIDTH + CELL_GAP) / (CELL_WIDTH + CELL_GAP));
    TextTool::Style style;
    style.color = 0xFFFFFF;
    style.align = "right";
    style.autoSize = "none";
    // Runs once more than GIFTS: the first cells get consecutive item ids from FIRST_GIFT, and the
    // last one, at index GIFTS, is the gold gift with its id from the configuration. Other methods
    // rely on that order.
    for (int32_t i = 0; i <= GIFTS; ++i) {
        GiftCell cell;
        cell.itemId = i < GIFTS ? FIRST_GIFT + i : GameConfigUtild::secretaryItemId();
        cell.view = rt::make<rt::Sprite>();
        cell.view->setName("gift" + std::to_string(i + 1));
        cell.view->graphics().beginFill(0x2A3036, 0.9);
        cell.view->graphics().drawRect(0, 0, CELL_WIDTH, CELL_HEIGHT);
        cell.view->graphics().endFill();
        cell.view->setButtonMode(true);
        cell.view->setMouseChildren(false);
        cell.number = TextTool::text(style);
        cell.number->setWidth(CELL_WIDTH - 4);
        cell.number->setHeight(18);
        cell.number->setPosition(2, CELL_HEIGHT - 20);
        cell.view->addChild(cell.number);
        // Cells fill row by row: with 4 in a row, i = 5 lands in the second column of the second
        // row.
        cell.view->setPosition((i % perRow) * (CELL_WIDTH + CELL_GAP), double(i / perRow) * (CELL_HEIGHT + CELL_GAP));
        list_->addChild(cell.view);
        // The listener keeps an index because gifts_ may move its cells in memory as it grows.
        const std::size_t index = std::size_t(i);
        giftTaps_.listen(*cell.view, rt::MouseEvent::CLICK, [this, index](rt::Event&) { giftTapped(index); });
        gifts_.push_back(std::move(cell));
    }
}

std::shared_ptr<rt::Sprite> SecretaryModelMediator::giftCell(std::size_t cell) const {
    return cell < gifts_.size() ? gifts_[cell].view : nullptr;
}

int32_t SecretaryModelMediator::giftCount(std::size_t cell) const {
    return cell < gifts_.size() ? gifts_[cell].count : 0;
}

int32_t SecretaryModelMediator::vipLevel() const {
    auto generals = rt::find<GeneralInfosProxy>();
    // Without the proxy or the own general the level counts as 0.
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

void SecretaryModelMediator::toggleGiftView() {
    if (!TaskGuideProxy::rowOpen(GIFT_ROW)) return;
    if (giftViewShown()) closeGiftView();
    else openGiftView();
}

void SecretaryModelMediator::openGiftView() {
    // The row is tested here as well, since the GIRL_OPEN_GIFT_VIEW notification comes here
    // without passing through toggleGiftView.
    if (!hasComponent_ || !giftsView_ || !TaskGuideProxy::rowOpen(GIFT_ROW)) return;
    changeItemView();
    if (intimateView_) {
        intimateView_->setVisible(true);
        content_->addChild(intimateView_);
    }
    giftsView_->setVisible(true);
    content_->addChild(giftsView_);
    clampPosition();
    // Dropping the old listener first keeps a second open from leaving two of them on the stage.
    releases_.clear();
    if (rt::Stage* stage = content_->stage())
        releases_.listen(*stage, rt::MouseEvent::MOUSE_UP, [this](rt::Event& e) {
            const auto* at = dynamic_cast<const rt::DisplayObject*>(e.target());
            // Climbs from the released object to see whether it lies in the list or the figure.
            // The figure is exempt because its click toggles the panel: closing on the release
            // would let the click that follows open it again.
            for (const rt::DisplayObject* o = at; o; o = o->parent())
                if (o == list_.get() || o == modelView_.get()) return;
            // While the gold confirmation is up, releases on it fall outside the list and must not
            // close the panel.
            if (!isAlertShow_) closeGiftView();
        });
}

void SecretaryModelMediator::closeGiftView() {
    releases_.clear();
    if (giftsView_ && giftsView_->parent()) giftsView_->parent()->removeChild(giftsView_);
}

// Keeps the figure within the stage and picks the side on which the gift panel has room. x is
// treated as the figure's middle and y as its lower edge.
void SecretaryModelMediator::clampPosition() {
    if (!content_) return;
    // Takes a part out of the overlay and answers whether it was showing, so that a hidden part is
    // not put back afterwards.
    auto shown = [](const std::shared_ptr<rt::DisplayObject>& part) {
        const bool on = part && part->parent() && part->visible();
        if (part && part->parent()) part->parent()->removeChild(part);
        return on;
    };
    const bool panel = shown(giftsView_), intimacy = shown(intimateView_), talk = shown(dialogue_);
    // Measured with the three parts taken out, otherwise an open panel or dialogue would count as
    // the figure's own size.
    const double w = content_->width(), h = content_->height();
    const double stageW = GameConst::STAGE_WIDTH, stageH = GameConst::STAGE_HEIGHT;
    auto putBack = [&](bool on, const std::shared_ptr<rt::DisplayObject>& part) {
        if (on) content_->addChild(part);
    };
    double x = content_->x(), y = content_->y(), panelX = PANEL_BESIDE;
    bool panelOnTop = true;
    // At the left edge the figure moves in and the panel goes to its right, beneath the intimacy
    // view: with w 200, an x of 50 becomes 100 and panelX is 100.
    if (x - w / 2 < 0) {
        x = w / 2;
        panelX = w / 2;
        panelOnTop = false;
    } else if (x >= stageW - w / 2) {
        // On a stage 1000 wide with w 200, an x of 950 becomes 900 and the panel goes to the left.
        // In the next case an x of 850 stays, but the panel still changes sides, since 850 + 200
        // passes the edge.
        x = stageW - w / 2;
        panelX = -(w / 2 + LIST_WIDTH + PANEL_GAP);
    } else if (x + w >= stageW) {
        panelX = -(PANEL_BESIDE + LIST_WIDTH + PANEL_GAP);
    }
    if (giftsView_) giftsView_->setX(panelX);
    // The order of adding sets the depth: the part put back last lies in front.
    if (panelOnTop) {
        putBack(intimacy, intimateView_);
        putBack(panel, giftsView_);
    } else {
        putBack(panel, giftsView_);
        putBack(intimacy, intimateView_);
    }
    // The contents reach upwards from y, so y must be at least h: with h 300, a y of 250 becomes
    // 300.
    if (y - h < 0) y = h;
    else if (y > stageH) y = stageH - BOTTOM_EDGE;
    content_->setPosition(x, y);
    // The dialogue goes back last so that it covers both the panel and the intimacy view.
    putBack(talk, dialogue_);
}

void SecretaryModelMediator::changeItemView() {
    auto bag = rt::find<BackpackProxy>();
    // The gold cell is left out, as it depends on the VIP level and not on a count. Without a bag
    // every count is 0 and all ordinary cells turn gray.
    for (int32_t i = 0; i < GIFTS && std::size_t(i) < gifts_.size(); ++i) {
        GiftCell& cell = gifts_[std::size_t(i)];
        cell.count = bag ? bag->getItemCountById(cell.itemId) : 0;
        cell.number->setText(std::to_string(cell.count));
        ObjectUtils::gray(*cell.view, false);
        if (cell.count == 0) ObjectUtils::gray(*cell.view, true);
    }
    applyGoldState();
    // The background fits the wider of list and count text, plus 20: a list of 200 and a text of
    // 250 give 270. The text then sits flush right, at x 20.
    const double width = std::max(LIST_WIDTH + 20, (countText_ ? countText_->width() : 0) + 20);
    if (giftsBg_) {
        giftsBg_->setWidth(width);
        giftsBg_->setHeight(LIST_HEIGHT + 30);
    }
    if (countText_) countText_->setPosition(width - countText_->width(), LIST_HEIGHT + 8);
    giftsView_->setY(PANEL_Y);
}

void SecretaryModelMediator::applyGoldState() {
    // The gold cell exists only when there are more than GIFTS cells, that is after buildGiftView
    // has run.
    if (gifts_.size() <= std::size_t(GIFTS)) return;
    const auto& gold = gifts_[std::size_t(GIFTS)].view;
    const int32_t vip = vipLevel();
    // Two levels apply, one to see the cell and one to use it. If they were 2 and 5, level 1 would
    // hide it, level 3 would show it gray with a tooltip, and level 5 would show it normally.
    gold->setVisible(vip >= GameConfigUtild::girlVipLevelVisible());
    // Tooltip and gray are taken off first, so a player who has since reached the level loses
    // both.
    ToolTip::unregister(*gold);
    ObjectUtils::gray(*gold, false);
    if (vip < GameConfigUtild::girlVipLevel()) {
        ObjectUtils::gray(*gold, true);
        ToolTip::register_(*gold, GameConfigUtild::girlVipLevelMsg());
    }
}

void SecretaryModelMediator::giftTapped(std::size_t cell) {
    if (cell >= gifts_.size()) return;
    const int32_t itemId = gifts_[cell].itemId;
    if (cell < std::size_t(GIFTS)) {
        send(PacketConst::GIRL_GIVE_GIFT_S, itemId);
        return;
    }
    // A gray gold cell still receives taps, so the level is tested again here.
    if (vipLevel() < GameConfigUtild::girlVipLevel()) return;
    const ItemVoPtr item = ItemXmlUtil::createItemById(itemId, 1, false);
    AlertOptions alert;
    alert.desc =
        StringTool::replace(ClientText::get(TEXT_GOLD_GIFT), "{p}", std::to_string(item ? item->jintiaoPrice : 0));
    alert.isMask = true;
    alert.hasNoBtn = true;
    // The alert keeps these callbacks and may be answered after this object is gone, hence the
    // weak token.
    std::weak_ptr<int> life = life_;
    alert.yesFun = [this, life] {
        if (life.expired()) return;
        isAlertShow_ = false;
        send(PacketConst::GIRL_GIVE_GOLD_S);
    };
    alert.noFun = [this, life] {
        if (!life.expired()) isAlertShow_ = false;
    };
    alert.targetBtn = GOLD_NOTICE;
    // Set before sending: if the alert were answered during the send, setting it afterwards would
    // leave the flag on and the panel would no longer close on an outside release.
    isAlertShow_ = true;
    send(EventConst::SHOW_ALERT, alert);
}

rt::Point SecretaryModelMediator::getTargetOpenPosition(const std::shared_ptr<rt::DisplayObject>&) {
    // The argument plays no part: every caller gets the overlay's own position, or a default point
    // before the overlay exists.
    return content_ ? rt::Point{content_->x(), content_->y()} : rt::Point{};
}
