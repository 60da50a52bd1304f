/*
 * Fills a target list from KillActionProxy and turns the rows' events into join requests. A refill
 * pairs each target with the current VIP level and two settings, so the cells receive all they
 * need in one row value. A go event joins and closes; an instant-kill event either joins at once
 * or asks the proxy for a price. That second path ends in showCostTip, which relies on the entry
 * moneyKillHandle stored in selectedKillVO.
 */
#include "GameMvc/Mediator/killAction/KillActionMediator.h"

#include <any>
#include <charconv>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/KillActionBodies.h"
#include "GameLogic/GameConst/EventConst/Scenes.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "GameMvc/Proxy/killAction/KillActionProxy.h"
#include "VO/GeneralCore.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/killAction/KillActionListCell.h"
#include "view/layout/VList.h"
#include "xmlUtils/GameConfigUtild.h"

namespace {

constexpr const char* SETTINGS = "killAction";

int32_t setting(const char* key) {
    const auto text = GameConfigUtild::getValue(SETTINGS, key);
    int32_t value = 0;
    // A missing or non-numeric setting leaves 0, as does a number too large for int32_t. Parsing
    // stops at the first other character, so "12a" gives 12.
    if (text) std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

int32_t vipLevel() {
    auto generals = rt::find<GeneralInfosProxy>();
    // Without the player's own general the level counts as 0.
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).vipLevel : 0;
}

void join(int32_t id, int32_t type) {
    KillActionJoin body;
    body.id = id;
    body.type = type;
    rt::Facade::getInstance().send(PacketConst::KILL_ACTION_COPY_JOIN_S, body);
}

}  // namespace

KillActionMediator::KillActionMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(std::move(name), std::move(view)) {}

KillActionMediator::~KillActionMediator() = default;

std::vector<std::string> KillActionMediator::listNotificationInterests() const {
    return {EventConst::UPDATA_SCENE_SELF_VIP};
}

void KillActionMediator::handleNotification(const rt::Notification& note) {
    // A new VIP level re-applies every row's gate.
    if (note.is(EventConst::UPDATA_SCENE_SELF_VIP) && isStage()) refill();
}

void KillActionMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    setTitle("<b>" + ClientText::get(TEXT_TITLE) + "</b>");
    setHelpID(int(TEXT_HELP));
    listSkin_ = VList::makeSkin("killList", LIST_WIDTH, ROW_HEIGHT * ROWS, ROW_HEIGHT);
    listSkin_->setPosition(LIST_X, LIST_Y);
    board->addChild(listSkin_);
    list_ = std::make_shared<VList>(listSkin_, VList::cellClass<KillActionListCell>(), 0, true, ROW_HEIGHT);
    // Both listeners sit on the list's skin, not on single cells, so a refill needs no new
    // listeners.
    listeners_.listen(*listSkin_, KillActionCellEvent::GO_CLICK, [this](rt::Event& e) {
        if (auto* tap = e.as<KillActionCellEvent>()) goHandle(tap->vo);
    });
    listeners_.listen(*listSkin_, KillActionCellEvent::MONEY_KILL, [this](rt::Event& e) {
        if (auto* tap = e.as<KillActionCellEvent>()) moneyKillHandle(tap->vo);
    });
}

void KillActionMediator::initAfterShow() { refill(); }

void KillActionMediator::refill() {
    auto proxy = rt::find<KillActionProxy>();
    // Until the proxy has a model the list is left as it is.
    if (proxy && proxy->killActionListModel) setData(*proxy->killActionListModel);
}

void KillActionMediator::setData(const std::vector<KillActionVOPtr>& targets) {
    if (!list_) return;
    // Read once per refill, so that all rows are judged by the same three values.
    const int32_t vip = vipLevel(), visible = setting("vipVisible"), open = setting("vipOpen");
    std::vector<std::any> rows;
    for (const auto& vo : targets)
        if (vo) rows.emplace_back(KillActionRow{vo, vip, visible, open});
    list_->setDataProvider(std::move(rows));
    // Each refill moves the selection back to the first row, including one caused by a VIP change.
    list_->setSelectedIndex(0);
}

std::shared_ptr<KillActionListCell> KillActionMediator::firstCell() const {
    if (!list_) return nullptr;
    // Cells without a value are filtered out, so an empty list gives null instead of a blank cell.
    const auto cells = list_->cellsFromTop<KillActionListCell>(
        [](const KillActionListCell& cell) { return bool(cell.getCellValue()); });
    return cells.empty() ? nullptr : cells.front();
}

void KillActionMediator::goHandle(const KillActionVOPtr& vo) {
    if (!vo) return;
    join(vo->id, KillActionJoin::GO);
    hide();
}

void KillActionMediator::moneyKillHandle(const KillActionVOPtr& vo) {
    if (!vo) return;
    // Stored before the price is requested, because showCostTip is given only the two prices and
    // takes the target's id and name from here.
    selectedKillVO = vo;
    if (!vo->isPass) {
        join(vo->id, KillActionJoin::INSTANT_KILL);
        return;
    }
    if (auto proxy = rt::find<KillActionProxy>()) proxy->getKillNeedCash(vo->id);
}

void KillActionMediator::showCostTip(int32_t cost, int32_t nextCost) {
    if (!selectedKillVO) return;
    // The id is copied now, so a later tap on another row cannot change which target an open
    // question joins.
    const int32_t id = selectedKillVO->id;
    std::string text = ClientText::get(TEXT_ASK_PRICE);
    text = StringTool::replace(text, "{p0}", std::to_string(cost));
    // The name is escaped because it is placed in a message treated as markup.
    text = StringTool::replace(text, "{p1}", StringTool::escapeHtml(selectedKillVO->name));
    text = StringTool::replace(text, "{p2}", std::to_string(nextCost));
    RechargeAlertRequest gold;
    gold.needed = cost;
    gold.message = StringTool::replace(ClientText::get(TEXT_GOLD_SHORT), "{x}", std::to_string(cost));
    // The question is handed over as an action instead of being opened here, so the gold request
    // comes first. The closures capture copies and not the board, so they remain valid after it
    // closes.
    gold.action = [text, id] { boardkit::askYesNo(text, [id] { join(id, KillActionJoin::INSTANT_KILL); }); };
    send(EventConst::SHOW_RECHARGE_ALERT, gold);
}

GAME_MEDIATOR(KillActionMediator)
