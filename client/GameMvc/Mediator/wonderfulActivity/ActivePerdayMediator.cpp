/*
 * Shows the daily activities as a list with a detail area, and takes the player to the target of a
 * row whose join is tapped. Selecting a row leads to showDetail, while a join event from a cell
 * goes through a range check and crossfire_check before joinTarget opens a board or sends a
 * packet. Both paths carry the proxy's own activity records. updataList rebuilds the rows only
 * while needUpdata is set.
 */
#include "GameMvc/Mediator/wonderfulActivity/ActivePerdayMediator.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/WorldMap.h"
#include "GameLogic/GameConst/GameConst.boards/EventModes.h"
#include "GameLogic/GameConst/GameConst.boards/WorldBoss.h"
#include "GameLogic/GameConst/GameConst.boards/WorldMap.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/EventModes.h"
#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/wonderfulActivity/ActivityLinks.h"
#include "GameMvc/Mediator/wonderfulActivity/CrossFireCheck.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/wonderfulActivity/ActivePerdayProxy.h"
#include "rt/core/Runtime.h"
#include "rt/display/MovieClip.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/Item/ItemView.h"
#include "view/comm/ImageComponent.h"
#include "view/layout/VList.h"
#include "view/wonderfulActivity/ActivePerdayListCell.h"

namespace {

// The values are matched against an activity's type, so their order is fixed data: they run
// without gaps from 1 to 11. join tests only the first and last name, so a new target belongs at
// the end and that test must move with it.
enum Target : int32_t {
    WORLD_BOSS = 1,
    KILL_ACTION,
    COPY_TAB1,
    COPY_TAB0,
    LIFE_ISLAND,
    ARENA,
    JUNK_YARD,
    FORTRESS,
    BATTLEFIELD,
    FREE_FOR_ALL,
    CORPS_ACTIVITY_LINK,
};

rt::Facade& notes() { return rt::Facade::getInstance(); }

}  // namespace

ActivePerdayMediator::ActivePerdayMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(name, std::move(view)) {}

ActivePerdayMediator::~ActivePerdayMediator() = default;

bool ActivePerdayMediator::isStage() const { return hasComponent() && viewSkin() && viewSkin()->stage(); }

void ActivePerdayMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto* page = dynamic_cast<rt::DisplayObjectContainer*>(viewSkin().get());
    if (!page) return;
    auto field = [&](const char* name) {
        return std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(page, name, NAME));
    };
    const std::pair<const char*, uint32_t> headings[] = {
        {"nameLabel", TEXT_NAME}, {"timeLabel", TEXT_TIME}, {"countLabel", TEXT_COUNT},
        {"joinLabel", TEXT_JOIN}, {"descLabel", TEXT_DESC}, {"conditionLabel", TEXT_CONDITION}};
    for (const auto& [name, text] : headings)
        if (auto label = field(name))
            label->setHtmlText(text == TEXT_JOIN ? "<b>" + ClientText::get(text) + "</b>" : ClientText::get(text));
    descText_ = field("descText");
    conditionText_ = field("conditionText");
    // The skin's placeholder text is cleared, as no activity is selected yet.
    for (auto* text : {&descText_, &conditionText_})
        if (*text) (*text)->setHtmlText("");
    starMc_ = std::dynamic_pointer_cast<rt::MovieClip>(rt::skinPart(page, "starMc", NAME));
    if (starMc_) starMc_->gotoAndStop(1);

    picture_ = rt::make<ImageComponent>();
    picture_->setName("picture");
    // The picture has no skin part of its own: it is placed directly below the stars, as the
    // awards are placed below the condition text. Both stay at the page's origin when their anchor
    // is missing.
    if (starMc_) picture_->setPosition(starMc_->x(), starMc_->y() + starMc_->height());
    page->addChild(picture_);
    awards_ = rt::make<rt::Sprite>();
    awards_->setName("awards");
    if (conditionText_) awards_->setPosition(conditionText_->x(), conditionText_->y() + conditionText_->height());
    page->addChild(awards_);

    listSkin_ = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::skinPart(page, "list", NAME));
    if (listSkin_) {
        list_ = std::make_shared<VList>(listSkin_, VList::cellClass<ActivePerdayListCell>(), 0, false);
        if (list_->scrollBar()) list_->scrollBar()->setScrollPolicy(ScrollPolicy::ON);
        // SELECT comes from the list itself, whereas the join event is caught on the list's skin,
        // which holds the cells.
        listeners_.listen(*list_, rt::Event::SELECT, [this](rt::Event&) {
            const auto* cell = dynamic_cast<ActivePerdayListCell*>(list_->selected().get());
            if (cell && cell->active()) showDetail(cell->active());
        });
        listeners_.listen(*listSkin_, ActivePerdayJoinEvent::JOIN, [this](rt::Event& e) {
            if (auto* tap = e.as<ActivePerdayJoinEvent>()) join(tap->active);
        });
    }
    // The order matters: the flag lets updataList run, the rows must exist before one can be
    // selected, and the SELECT listener is already in place to fill the details for the first row.
    needUpdata = true;
    updataList();
    if (list_ && !list_->dataProvider().empty()) list_->setSelectedIndex(0);
}

// Without a built list the flag stays set, so the rows are made by the next call after init.
// Without the proxy the list is given no rows.
void ActivePerdayMediator::updataList() {
    if (!needUpdata || !hasComponent() || !list_) return;
    needUpdata = false;
    auto proxy = rt::find<ActivePerdayProxy>();
    auto guide = rt::find<TaskGuideProxy>();
    std::vector<std::any> rows;
    if (proxy)
        for (const auto& active : proxy->actives) {
            if (!active) continue;
            // An activity with a positive openIndex is left out until the guide proxy reports that
            // index as open, and also while there is no guide proxy.
            if (active->openIndex > 0 && !(guide && guide->hasOpen(uint32_t(active->openIndex)))) continue;
            // The index counts shown rows, not the proxy's records. If the second of three
            // activities is closed, the first gets 0 and the third gets 1.
            active->uiIndex = int32_t(rows.size());
            rows.emplace_back(active);
        }
    list_->setDataProvider(std::move(rows));
}

// Replaces the whole detail area with one activity. Each part is checked by itself, so a skin that
// lacks one still shows the others.
void ActivePerdayMediator::showDetail(const ActivePerdayVoPtr& active) {
    if (!active || !hasComponent()) return;
    shown_ = active;
    if (starMc_) starMc_->gotoAndStop(active->star);
    if (descText_) descText_->setHtmlText(active->desc);
    if (conditionText_) conditionText_->setHtmlText(active->condition);
    // The holder keeps a picture of the same file.
    if (picture_) picture_->setUrl(GameConst::IMAGE_URL + "active/" + std::to_string(active->pic) + ".p");
    if (!awards_) return;
    while (awards_->numChildren() > 0) awards_->removeChildAt(0);
    // Awards fill rows from left to right. With four per row, for example, award 5 lands in column
    // 5 % 4 = 1 of row 5 / 4 = 1, counted from 0.
    for (size_t i = 0; i < active->awards.size(); ++i) {
        auto item = rt::make<ItemView>(active->awards[i]);
        item->setPosition(double(i % AWARDS_PER_ROW) * AWARD_PITCH_X, double(i / AWARDS_PER_ROW) * AWARD_PITCH_Y);
        awards_->addChild(item);
    }
}

// Types outside the Target range are dropped before the check is started, so they cause neither a
// prompt nor a request.
void ActivePerdayMediator::join(const ActivePerdayVoPtr& active) {
    if (!active || active->type < WORLD_BOSS || active->type > CORPS_ACTIVITY_LINK) return;
    // The lambda holds its own shared pointer, so the record lives until the check runs it, even
    // if the proxy has replaced its list by then. It does not capture the mediator.
    crossfire_check::thenRun([active] { joinTarget(*active); });
}

// Reads two minutes of the day from the text, both ends included: "540,1260" holds from 09:00 (9 *
// 60) to 21:00 (21 * 60). Text with fewer than two parts, or with a part that is not a number,
// gives false, and so does a start later than the end.
bool ActivePerdayMediator::withinMinutes(const std::string& parm, int minute) {
    const auto ends = StringTool::split(parm, ",");
    if (ends.size() < 2) return false;
    // Accepts one to four digits once blanks are removed. That test comes before stoi because stoi
    // throws on text without digits and on values too large for an int.
    auto whole = [](const std::string& text) -> std::optional<int> {
        std::string t = StringTool::trim(text);
        std::erase(t, ' ');
        if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoi(t);
    };
    const auto from = whole(ends[0]), to = whole(ends[1]);
    return from && to && minute >= *from && minute <= *to;
}

// Minutes since local midnight, from 0 to 1439, in the same unit as the bounds of withinMinutes:
// 13:45 gives 13 * 60 + 45 = 825. The zone is that of the device, and the seconds are dropped.
int ActivePerdayMediator::localMinute() {
    const auto seconds = std::time_t(rt::Runtime::get().wallSeconds());
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm.tm_hour * 60 + tm.tm_min;
}

// Uses only the record and global lookups, which lets join call it without a mediator.
void ActivePerdayMediator::joinTarget(const ActivePerdayVo& active) {
    auto& n = notes();
    // The wrapper is given the descriptor's address, so pass a lasting constant and not a
    // temporary.
    auto board = [&](const BoardDescriptor& descriptor) {
        UIConstWrapper show(&descriptor);
        show.autoRemove = false;
        return show;
    };
    switch (active.type) {
    case WORLD_BOSS: {
        auto boss = rt::find<FBWorldBossProxy>();
        // Both must hold: the proxy has the entrance enabled, and the current minute lies within
        // the activity's parm. Otherwise the player gets the notice and no board is requested.
        if (boss && boss->worldBossBtnEnabled && withinMinutes(active.parm, localMinute()))
            n.send(EventConst::SHOW_UI,
                   UIConstWrapper(&GameConst::WORLD_BOSS_CONST, PacketConst::ENTER_WORLDBOSS_FB_S));
        else activity_links::notice(TEXT_BOSS_CLOSED);
        return;
    }
    case KILL_ACTION: n.send(PacketConst::KILL_ACTION_COPY_LIST_S); return;
    case COPY_TAB1:
    case COPY_TAB0: {
        // Both types open the same board and differ only in the tab: type 3 selects index 1 and
        // type 4 selects index 0.
        UIConstWrapper show(&GameConst::COPY_CONST, EventConst::COPY_TABBAR_SELECTEDINDEX,
                            active.type == COPY_TAB1 ? 1 : 0);
        show.y = activity_links::centredOnStage(activity_links::COPY_HEIGHT);
        show.autoRemove = false;
        n.send(EventConst::SHOW_UI, show);
        return;
    }
    case LIFE_ISLAND: {
        auto show = board(GameConst::LIFE_ISLAND_MAP_CONST);
        show.x = 0;
        show.y = 0;
        n.send(EventConst::SHOW_UI, show);
        return;
    }
    case ARENA: n.send(EventConst::SHOW_UI, board(GameConst::CHALLENGE_MAIN_BOARD_CONST)); return;
    case JUNK_YARD:
        n.send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::JUNK_CONST, PacketConst::JUNK_INIT_S));
        return;
    case FORTRESS: n.send(PacketConst::FORTRESS_OPENL_PANEL_S); return;
    case BATTLEFIELD: activity_links::openBattlefield(); return;
    case FREE_FOR_ALL: activity_links::openFreeForAll(); return;
    case CORPS_ACTIVITY_LINK: {
        auto corps = rt::find<CorpsInfoProxy>();
        // A player whose corps record is absent gets a notice, and no request is sent.
        if (corps && corps->vo) n.send(PacketConst::JOIN_CORPS_ACTIVITY_S, CORPS_ACTIVITY);
        else activity_links::notice(TEXT_NO_CORPS);
        return;
    }
    // join has already filtered the type, so this is reached only if joinTarget is called directly
    // with another value.
    default: return;
    }
}

GAME_MEDIATOR(ActivePerdayMediator)
