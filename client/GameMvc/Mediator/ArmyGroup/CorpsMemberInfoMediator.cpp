/*
 * Shows the corps members as a sorted list and runs the menu for a tapped member. changeMembers
 * takes the record from CorpsInfoProxy, sorts its members and writes the order back, so a row's
 * index is also its index in vo->members; rowTapped depends on that. rowTapped keeps the member in
 * selectedMemberVo, and menuChosen turns the chosen text id into a packet, an alert or a chat
 * request for that member.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsMemberInfoMediator.h"

#include <algorithm>
#include <tuple>

#include "GameLogic/Event/AlertOptions.h"
#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/GameConst.boards/Social.h"
#include "GameLogic/GameConst/packet_ops/Corps.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/Proxy/ArmyGroup/CorpsInfoProxy.h"
#include "rt/core/Event.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/Corps/CorpsMemberCell.h"
#include "view/comm/BoardKit.h"
#include "view/layout/VList.h"

CorpsMemberInfoMediator::CorpsMemberInfoMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ComponentBaseMediator(std::move(name), std::move(view)) {}

CorpsMemberInfoMediator::~CorpsMemberInfoMediator() = default;

void CorpsMemberInfoMediator::init(std::shared_ptr<rt::DisplayObject> view) {
    ComponentBaseMediator::init(std::move(view));
    auto page = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(viewComponent());
    if (!page) return;
    auto heading = [&](const char* name, uint32_t text) {
        auto f = std::dynamic_pointer_cast<rt::TextField>(rt::skinPart(page.get(), name, NAME));
        if (f) f->setHtmlText(ClientText::get(text));
        return f;
    };
    chengyuanLabel = heading("chengyuanLabel", 3617);
    zhiweiLabel = heading("zhiweiLabel", 3633);
    zhiyeLabel = heading("zhiyeLabel", 3618);
    dengjiLabel = heading("dengjiLabel", 3619);
    gongxianLabel = heading("gongxianLabel", 3615);
    zaixianLabel = heading("zaixianLabel", 3692);

    listSkin_ = VList::makeSkin("leftList", LIST_WIDTH, VISIBLE_ROWS * CorpsMemberCell::ROW_HEIGHT, 60);
    listSkin_->setPosition(LIST_X, LIST_Y);
    page->addChild(listSkin_);
    _leftList =
        std::make_shared<VList>(listSkin_, VList::cellClass<CorpsMemberCell>(), 0, true, CorpsMemberCell::ROW_HEIGHT);
    // One listener on the list's skin serves all rows; the event's target tells which cell was
    // tapped.
    listeners_.listen(*listSkin_, CorpsMemberCell::TAP, [this](rt::Event& e) {
        auto* cell = dynamic_cast<CorpsMemberCell*>(e.target());
        auto* tap = e.as<rt::MouseEvent>();
        if (cell && tap) rowTapped(cell->index(), tap->stageX, tap->stageY);
    });
    // Entry values are text ids in decimal, "3628" becoming 3628; a value std::stoul cannot read
    // is ignored.
    menu.build(page, "memberMenu", [this](const std::string& value) {
        try {
            menuChosen(uint32_t(std::stoul(value)));
        } catch (const std::exception&) {}
    });
    // Sent last, when _leftList exists, so that changeMembers has a list to fill.
    send(EventConst::ARMYGROUP_ITEMCHANGE);
}

// The first non-null entry is taken as the player's own and stays in front whatever its values, so
// callers must pass it first. Empty entries are dropped before padding, so passing an already
// padded list again does not lengthen it.
std::vector<ArmyGroupMemberVoPtr> CorpsMemberInfoMediator::orderMembers(
    const std::vector<ArmyGroupMemberVoPtr>& members) {
    std::vector<ArmyGroupMemberVoPtr> list;
    for (const auto& m : members)
        if (m) list.push_back(m);
    if (!list.empty()) {
        // Tuples compare from the left: with equal online state and rank weight, fortune 500 at
        // level 10 comes before fortune 300 at level 40. Full ties keep their incoming order
        // through the stable sort.
        auto key = [](const ArmyGroupMemberVoPtr& m) {
            return std::make_tuple(m->onLine ? 1 : 0, m->positionSort(), m->fortune, m->level);
        };
        std::stable_sort(list.begin() + 1, list.end(),
                         [&](const ArmyGroupMemberVoPtr& a, const ArmyGroupMemberVoPtr& b) { return key(a) > key(b); });
    }
    while (list.size() < size_t(VISIBLE_ROWS)) list.push_back(nullptr);
    return list;
}

std::vector<uint32_t> CorpsMemberInfoMediator::menuEntries(int32_t viewer, int32_t member) {
    if (viewer == corps::LEADER && member == corps::DEPUTY)
        return {TEXT_CARD, TEXT_EXPEL, TEXT_HAND_OVER, TEXT_FROM_DEPUTY, TEXT_WHISPER, TEXT_FRIEND};
    if (viewer == corps::LEADER && member == corps::MEMBER)
        return {TEXT_CARD, TEXT_EXPEL, TEXT_HAND_OVER, TEXT_TO_DEPUTY, TEXT_WHISPER, TEXT_FRIEND};
    if (viewer == corps::DEPUTY && member == corps::MEMBER)
        return {TEXT_CARD, TEXT_EXPEL, TEXT_TO_DEPUTY, TEXT_WHISPER, TEXT_FRIEND};
    // Any other pair of ranks, such as a deputy tapping the leader, gets no managing entries.
    return {TEXT_CARD, TEXT_WHISPER, TEXT_FRIEND};
}

void CorpsMemberInfoMediator::changeMembers() {
    auto info = rt::find<CorpsInfoProxy>();
    vo = info ? info->vo : nullptr;
    if (!_leftList) return;
    std::vector<std::any> rows;
    if (vo) {
        vo->members = orderMembers(vo->members);
        for (size_t i = 0; i < vo->members.size(); ++i) rows.emplace_back(CorpsMemberCell::Row{int(i), vo->members[i]});
    }
    // Without a record rows is empty, which clears the list.
    _leftList->setDataProvider(std::move(rows));
}

void CorpsMemberInfoMediator::rowTapped(int index, double stageX, double stageY) {
    if (selectedMemberVo) selectedMemberVo->selected = false;
    selectedMemberVo = nullptr;
    // Row 0 is the player's own entry and padding rows hold null, so both leave member null and
    // open no menu.
    const auto member = vo && index > 0 && size_t(index) < vo->members.size() ? vo->members[size_t(index)] : nullptr;
    if (member) {
        selectedMemberVo = member;
        member->selected = true;
        std::vector<ComboEntry> entries;
        for (uint32_t id : menuEntries(vo->position(), member->position()))
            entries.emplace_back(ClientText::get(id), std::to_string(id));
        menu.open(entries, stageX, stageY);
    }
    // Marks are redrawn even when nothing was selected, since the previous row has just lost its
    // mark.
    if (_leftList)
        for (const auto& cell : _leftList->cellsFromTop<CorpsMemberCell>([](const auto&) { return true; }))
            cell->showMark();
}

void CorpsMemberInfoMediator::menuChosen(uint32_t entry) {
    if (!selectedMemberVo) return;
    // The name is copied because the alert's answer arrives later, when the selection may have
    // changed.
    const std::string name = selectedMemberVo->name;
    auto manage = [&](int8_t subOp) { send(PacketConst::CORPS_APPLY_TO_ADD_S, CorpsApplyToAdd::ofText(subOp, name)); };
    switch (entry) {
    case TEXT_CARD: send(PacketConst::CARD_INFO_S, name); break;
    case TEXT_EXPEL: manage(SUB_EXPEL); break;
    case TEXT_TO_DEPUTY: manage(SUB_TO_DEPUTY); break;
    case TEXT_FROM_DEPUTY: manage(SUB_FROM_DEPUTY); break;
    case TEXT_HAND_OVER: {
        // The rank is tested again here, since the record may have changed while the menu was
        // open.
        if (!vo || vo->position() != corps::LEADER) break;
        boardkit::askYesNo(ClientText::get(TEXT_HAND_OVER_ASK), [name] {
            // The callback holds only the name and sends through the facade, so it does not need
            // this mediator to be alive still.
            rt::Facade::getInstance().send(PacketConst::CORPS_APPLY_TO_ADD_S,
                                           CorpsApplyToAdd::ofText(SUB_HAND_OVER, name));
        });
        break;
    }
    case TEXT_WHISPER:
        send(EventConst::SHOW_UI, UIConstWrapper(&GameConst::CHAT_MOBILE_CONST, EventConst::CHAT_WHISPER_SHOW,
                                                 WhisperShow("/" + name + " ")));
        break;
    case TEXT_FRIEND: send(PacketConst::FRIEND_ADD_S, FriendAddBody{name, FriendAddBody::FRIENDS}); break;
    default: break;
    }
}

std::vector<std::string> CorpsMemberInfoMediator::listNotificationInterests() const {
    return {std::string(EventConst::ARMYGROUP_ITEMCHANGE)};
}

void CorpsMemberInfoMediator::handleNotification(const rt::Notification& note) {
    if (note.is(EventConst::ARMYGROUP_ITEMCHANGE) && hasComponent()) changeMembers();
}
