/*
 * Fills a fixed set of skin rows from the ranking list and turns a tap on a row into a small menu
 * about that player. bind must come first: it looks up the parts, wires the clicks and ends in
 * clear. After that showRank decides for each row which entry it holds and whether it has a menu,
 * tapRow remembers the row and places the menu, and chooseMenu reads the entry back to send the
 * matching request. The selection is a row index, not a player, so it is checked against the
 * current rows before it is used.
 */
#include "GameMvc/Mediator/worldBoss/WorldBossRankMediator.h"

#include "GameLogic/Event/ChatBodies.h"
#include "GameLogic/Event/FriendBodies.h"
#include "GameLogic/GameConst/EventConst/Social.h"
#include "GameLogic/GameConst/EventConst/WorldBoss.h"
#include "GameLogic/GameConst/packet_ops/Generals.h"
#include "GameLogic/GameConst/packet_ops/Social.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/worldBoss/WorldBossGates.h"
#include "GameMvc/Proxy/FbScene/FBWorldBossProxy.h"
#include "rt/core/Event.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Sprite.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"

WorldBossRankMediator::WorldBossRankMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

WorldBossRankMediator::~WorldBossRankMediator() = default;

std::vector<std::string> WorldBossRankMediator::listNotificationInterests() const {
    return {EventConst::SHOW_WORLD_BOSS_RANK, EventConst::SHOW_WORLD_BOSS_SELF_HURT};
}

void WorldBossRankMediator::handleNotification(const rt::Notification& note) {
    // Until bind has run there is nothing to write to, so earlier notes are dropped.
    if (!clip_) return;
    if (const auto* list = note.body(EventConst::SHOW_WORLD_BOSS_RANK)) showRank(*list);
    else if (const auto* hurt = note.body(EventConst::SHOW_WORLD_BOSS_SELF_HURT)) showSelfHurt(*hurt);
}

namespace {

// Gives null when the part is absent or is no text field. With the mouse off, a tap on the text is
// left to the row or menu entry that carries the listener.
std::shared_ptr<rt::TextField> text(const std::shared_ptr<rt::DisplayObject>& clip, const char* name) {
    auto field = std::dynamic_pointer_cast<rt::TextField>(worldboss::part(clip, name, WorldBossRankMediator::NAME));
    if (field) field->setMouseEnabled(false);
    return field;
}

}  // namespace

void WorldBossRankMediator::bind(std::shared_ptr<rt::DisplayObject> clip) {
    // Only the first clip is taken; binding again would wire the clicks a second time.
    if (clip_ || !clip) return;
    clip_ = std::move(clip);
    setViewComponent(clip_);
    titleLabel = text(clip_, "titleLabel");
    if (titleLabel) titleLabel->setHtmlText(ClientText::get(TEXT_TITLE));
    if (auto label = text(clip_, "selfHurt_label")) label->setHtmlText(ClientText::get(TEXT_SELF_HURT));
    selfHurtText = text(clip_, "selfHurt_txt");
    selfHurtPercent = text(clip_, "selfHurtPercent_label");
    dragSp_ = worldboss::part(clip_, "dragSp", NAME);
    if (auto* plate = dynamic_cast<rt::InteractiveObject*>(dragSp_.get())) plate->setMouseEnabled(false);
    containerSp_ = worldboss::part(clip_, "containerSp", NAME);
    for (int i = 0; i < ROWS; ++i) {
        Row& row = rows_[size_t(i)];
        // Skin names count from 1: index 0 is "item1", index 9 is "item10". A row that is not
        // found keeps a null view, and showRank and clear pass over it.
        row.view = worldboss::part(containerSp_, "item" + std::to_string(i + 1), NAME);
        if (!row.view) continue;
        row.rank = text(row.view, "rank_txt");
        row.name = text(row.view, "name_txt");
        row.hurt = text(row.view, "hurt_txt");
        row.percent = text(row.view, "percent_txt");
        // The first three rows get their colour once, here; showRank recolours only from index 3
        // on.
        if (i < int(TOP_COLOURS.size())) colour(row, TOP_COLOURS[size_t(i)]);
        listeners_.listen(*row.view, rt::MouseEvent::CLICK, [this, i](rt::Event&) { tapRow(i); });
    }
    infoBtn = std::dynamic_pointer_cast<rt::MovieClip>(worldboss::part(clip_, "info_btn", NAME));
    if (infoBtn) {
        infoBtn->gotoAndStop(2);
        listeners_.listen(*infoBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { toggleFold(); });
    }
    menu = rt::createSkin(worldboss::LIBRARY, MENU_SKIN);
    if (menu) {
        menu->setVisible(false);
        // The order must match menu1 to menu3, and k + 1 is the number chooseMenu tells the
        // entries apart by.
        const uint32_t texts[] = {TEXT_CARD, TEXT_FRIEND, TEXT_CHAT};
        for (int k = 0; k < 3; ++k) {
            auto entry = worldboss::part(menu, "menu" + std::to_string(k + 1), NAME);
            if (!entry) continue;
            if (auto label = text(entry, "label")) label->setHtmlText(ClientText::get(texts[k]));
            listeners_.listen(*entry, rt::MouseEvent::CLICK, [this, k](rt::Event&) { chooseMenu(k + 1); });
        }
        // Added last, so it is drawn above what the clip already holds.
        if (auto* box = dynamic_cast<rt::DisplayObjectContainer*>(clip_.get())) box->addChild(menu);
    }
    clear();
}

void WorldBossRankMediator::colour(Row& row, uint32_t rgb) {
    for (auto& field : {row.rank, row.name, row.hurt, row.percent})
        if (field) field->setTextColor(rgb);
}

void WorldBossRankMediator::toggleFold() {
    if (!infoBtn) return;
    // The button's frame is the only record of the fold state, which is why bind has to put it on
    // a known frame.
    const bool unfold = infoBtn->currentFrame() == 1;
    infoBtn->gotoAndStop(unfold ? 2 : 1);
    for (auto& part : {dragSp_, containerSp_, std::shared_ptr<rt::DisplayObject>(titleLabel)})
        if (part) part->setVisible(unfold);
    // The menu hangs on the clip, not on containerSp_, so hiding the rows does not hide it.
    // Unfolding leaves it closed until the next tap.
    if (!unfold && menu) menu->setVisible(false);
}

void WorldBossRankMediator::showRank(const std::vector<WorldBossRankVO>& list) {
    list_ = list;
    const std::string self = worldboss::ownName();
    for (int i = 0; i < ROWS; ++i) {
        Row& row = rows_[size_t(i)];
        if (!row.view) continue;
        // With 4 entries, indexes 4 to 9 are hidden and lose their entry, so a player from an
        // earlier list cannot be reached through them; with 12 entries, the last two are not
        // shown.
        if (size_t(i) >= list.size()) {
            row.view->setVisible(false);
            row.entry.reset();
            row.hasMenu = false;
            continue;
        }
        const WorldBossRankVO& e = list[size_t(i)];
        row.view->setVisible(true);
        row.entry = e;
        if (row.rank) row.rank->setText(std::to_string(e.rank));
        if (row.name) row.name->setText(e.name);
        if (row.hurt) row.hurt->setText(std::to_string(e.hurt));
        if (row.percent) row.percent->setText(e.hurtPercent);
        row.hasMenu = e.name != self;
        if (i >= int(TOP_COLOURS.size())) colour(row, e.name == self ? SELF_COLOUR : OTHER_COLOUR);
    }
    // An open menu stays only while the selected row still holds another player. The test for -1
    // comes first because -1 must not be used as an index.
    if (menu && (selected_ < 0 || !rows_[size_t(selected_)].hasMenu)) menu->setVisible(false);
}

void WorldBossRankMediator::showSelfHurt(int32_t hurt) {
    if (hurt < 0) hurt = 0;
    if (selfHurtText) selfHurtText->setText(std::to_string(hurt));
    // Without the proxy the share is worked out against a total of 0.
    auto boss = rt::find<FBWorldBossProxy>();
    if (selfHurtPercent)
        selfHurtPercent->setText(WorldBossRankVO::sharePercent(hurt, boss ? boss->worldBossTotalBlood() : 0));
}

void WorldBossRankMediator::clear() {
    list_.clear();
    for (Row& row : rows_) {
        row.entry.reset();
        row.hasMenu = false;
        if (!row.view) continue;
        row.view->setVisible(false);
        for (auto& field : {row.rank, row.name, row.hurt, row.percent})
            if (field) field->setText("");
    }
    if (selfHurtText) selfHurtText->setText("0");
    if (selfHurtPercent) selfHurtPercent->setText("0%");
    if (menu) menu->setVisible(false);
    // With no row selected, chooseMenu sends nothing until the next tap.
    selected_ = -1;
}

void WorldBossRankMediator::tapRow(int index) {
    selected_ = index;
    const Row& row = rows_[size_t(index)];
    if (!menu) return;
    if (!row.hasMenu || !row.entry) {
        menu->setVisible(false);
        return;
    }
    // The row's position is relative to containerSp_ while the menu sits in the clip, so the
    // container's offset is added. A row at (0, 60) in a container at (10, 30) puts the menu at
    // (130, 90).
    menu->setPosition(row.view->x() + (containerSp_ ? containerSp_->x() : 0) + 120,
                      row.view->y() + (containerSp_ ? containerSp_->y() : 0));
    menu->setVisible(true);
}

void WorldBossRankMediator::chooseMenu(int entry) {
    if (menu) menu->setVisible(false);
    if (selected_ < 0) return;
    // The ranking may have changed since the tap, so the row is tested again before its name is
    // used.
    const Row& row = rows_[size_t(selected_)];
    if (!row.entry || !row.hasMenu) return;
    const std::string& name = row.entry->name;
    if (entry == 1) {
        send(PacketConst::CARD_INFO_S, name);
    } else if (entry == 2) {
        FriendAddBody body;
        body.name = name;
        body.listType = FriendAddBody::FRIENDS;
        send(PacketConst::FRIEND_ADD_S, body);
    } else if (entry == 3) {
        ChatChannelSwitch body;
        body.channel = CHAT_PRIVATE;
        body.text = "/" + name + " ";
        send(EventConst::CHAT_CHANGECHANNEL, body);
    }
}

GAME_MEDIATOR(WorldBossRankMediator)
