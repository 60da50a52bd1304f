/*
 * Lets the player type a new name for one general, shows what the change costs and sends the
 * request. setGeneral supplies the general and setNeed the price; both have to arrive before the
 * yes button acts on the right values. Whether gold is short is worked out afresh from the
 * player's current gold, for the colour and label as well as for the click.
 */
#include "GameMvc/Mediator/General/HeroRenameBoardMediator.h"

#include "GameLogic/Event/GeneralBodies.h"
#include "GameLogic/GameConst/EventConst/Equipment.h"
#include "GameLogic/GameConst/EventConst/Generals.h"
#include "GameLogic/GameConst/EventConst/Hud.h"
#include "GameLogic/GameConst/EventConst/Mall.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralVOPtr.h"
#include "VO/PlayerValues.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/RewardView.h"

HeroRenameBoardMediator::HeroRenameBoardMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::Bare);
    setIsMask(true);
}

HeroRenameBoardMediator::~HeroRenameBoardMediator() = default;

std::string HeroRenameBoardMediator::placeholder() const { return ClientText::get(TEXT_PLACEHOLDER); }

void HeroRenameBoardMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    curNameText = parts.text("curNameText");
    newName = parts.text("newName");
    costText = parts.text("costText");
    yesBtn = parts.child("yesBtn");
    noBtn = parts.child("noBtn");
    if (newName) {
        newName->setType("input");
        newName->setMaxChars(MAX_CHARS);
        // Clears only the placeholder, so a name already typed survives when the field gets focus
        // again.
        listeners_.listen(*newName, rt::FocusEvent::FOCUS_IN, [this](rt::Event&) {
            if (newName->text() == placeholder()) newName->setText("");
        });
    }
    if (costText) costText->setHtmlText(ClientText::get(TEXT_PRICE));
    if (auto skin = parts.as<rt::DisplayObjectContainer>("cost")) cost_ = RewardView::create(skin);
    if (yesBtn) {
        ButtonTool::addLabel(*yesBtn, ClientText::get(TEXT_YES));
        listeners_.listen(*yesBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { yesHandle(); });
    }
    if (noBtn) {
        ButtonTool::addLabel(*noBtn, ClientText::get(TEXT_NO));
        listeners_.listen(*noBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { noHandle(); });
    }
    if (curNameText) curNameText->setHtmlText(ClientText::get(TEXT_CURRENT));
}

// Each showing starts with the gray placeholder and an empty cost cell, which stays empty until
// setNeed fills it.
void HeroRenameBoardMediator::initAfterShow() {
    BaseBoardMediator::initAfterShow();
    if (newName) newName->setHtmlText(StringTool::getColorStr(placeholder(), GREY));
    if (cost_) cost_->setData(std::nullopt);
}

// A null general is ignored and the earlier one kept. The id is sent on every call, even for the
// same general.
void HeroRenameBoardMediator::setGeneral(const GeneralVOPtr& general) {
    if (!general) return;
    _generalVo = general;
    send(PacketConst::CHANGE_NAME_NEED_INFO_S, coreOf(*general).id);
    if (curNameText) curNameText->setHtmlText(ClientText::get(TEXT_CURRENT) + "：" + colorNameOf(*general));
}

// Kind and price are stored first because setGoldState reads them through goldShort. Kind 1 with
// price 50 shows 50 of TYPE_ONE and never counts as short; a price of 0 or below shows the free
// text and an empty cost cell.
void HeroRenameBoardMediator::setNeed(int32_t kind, int32_t price, int32_t kind2, int32_t price2) {
    (void)kind2, (void)price2;
    _cType = kind;
    _cCost = price;
    if (price > 0) {
        RewardVo entry;
        entry.type = kind == 1 ? RewardVo::TYPE_ONE : kind == GOLD_KIND ? RewardVo::TYPE_THREE : 0;
        entry.count = price;
        if (costText) costText->setHtmlText(ClientText::get(TEXT_PRICE));
        if (cost_) cost_->setData(entry);
        setGoldState();
    } else {
        if (costText) costText->setHtmlText(ClientText::get(TEXT_FREE));
        if (cost_) cost_->setData(std::nullopt);
    }
}

// Only a price in gold can be short. With a cost of 100, 99 gold is short and 100 is enough;
// without the proxy a gold price counts as short.
bool HeroRenameBoardMediator::goldShort() const {
    if (_cType != GOLD_KIND) return false;
    auto generals = rt::find<GeneralInfosProxy>();
    return !generals || valuesOf(*generals->selfGeneral()).gold < _cCost;
}

// Colour and label change together, so the button reads as recharge exactly when a click would
// lead there.
void HeroRenameBoardMediator::setGoldState() {
    const bool isShort = goldShort();
    if (cost_ && cost_->numText()) cost_->numText()->setTextColor(isShort ? SHORT : ENOUGH);
    if (yesBtn) ButtonTool::addLabel(*yesBtn, ClientText::get(isShort ? TEXT_RECHARGE : TEXT_YES));
}

// The checks run in order and the first that fails ends the click. Short gold sends the recharge
// event and leaves the board open; a refused room type gives its message and closes it; an empty,
// untouched or unchanged name gives a message and leaves it open for another try. Only a name that
// passes them all is sent, and the board then closes without waiting for an answer.
void HeroRenameBoardMediator::yesHandle() {
    if (!_generalVo) return;
    if (goldShort()) {
        send(EventConst::RECHARGE_EVENT);
        return;
    }
    auto room = rt::find<FbSceneMediator>();
    if (room && room->inScene() && room->roomVo) {
        for (const auto& [type, message] : REFUSED_ROOMS)
            if (room->roomVo->roomType == type) {
                send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(message));
                hide();
                return;
            }
    }
    const std::string typed = newName ? newName->text() : std::string();
    // A field that was never focused still holds the placeholder, so that text counts as no name.
    // A missing input field ends here too.
    if (typed.empty() || typed == placeholder()) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_EMPTY));
        return;
    }
    if (typed == coreOf(*_generalVo).name) {
        send(EventConst::SYSTEM_MESSAGE_ADD, ClientText::get(TEXT_SAME));
        return;
    }
    send(PacketConst::CHANGE_GENERAL_NAME_S, GeneralRename{coreOf(*_generalVo).id, typed});
    hide();
}

void HeroRenameBoardMediator::noHandle() { hide(); }

std::vector<std::string> HeroRenameBoardMediator::listNotificationInterests() const {
    return {EventConst::HERO_RENAME_SET_GENERAL_DATA, EventConst::MONEY_CHANGE};
}

void HeroRenameBoardMediator::handleNotification(const rt::Notification& note) {
    if (const auto* general = note.body(EventConst::HERO_RENAME_SET_GENERAL_DATA)) {
        setGeneral(*general);
    } else if (note.is(EventConst::MONEY_CHANGE)) {
        // Money changes matter only while the board is on stage, whereas a general is accepted at
        // any time.
        if (isStage()) setGoldState();
    }
}

GAME_MEDIATOR(HeroRenameBoardMediator)
