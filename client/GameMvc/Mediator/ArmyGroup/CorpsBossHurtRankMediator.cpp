/*
 * Builds a damage ranking panel once, then fills it purely from notifications. The first show
 * creates the panel and caches its text fields and rows; from then on each ranking message
 * overwrites the rows, and a separate message sets the player's own figures. Hiding keeps the
 * built panel for reuse but clears what it displayed, so a later show starts without rows until a
 * new ranking comes in. Parts the skin lacks stay null, which is why uses of them are guarded.
 */
#include "GameMvc/Mediator/ArmyGroup/CorpsBossHurtRankMediator.h"

#include "GameLogic/Event/CorpsBodies.h"
#include "GameLogic/GameConst/EventConst/Corps.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Stage.h"
#include "rt/skin/SkinPart.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "view/comm/BoardKit.h"

CorpsBossHurtRankMediator::CorpsBossHurtRankMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : rt::Mediator(std::move(name), std::move(view)) {}

std::vector<std::string> CorpsBossHurtRankMediator::listNotificationInterests() const {
    return {std::string(EventConst::CORPS_BOSS_HURTRANK_CHANGE), std::string(EventConst::CORPS_BOSS_SELF_HURT_CHANGE),
            std::string(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE)};
}

void CorpsBossHurtRankMediator::handleNotification(const rt::Notification& note) {
    // Messages that come before the first show are dropped, not stored, so the panel starts with
    // no rows even if a ranking was already sent.
    if (!panel) return;
    if (const auto* rank = note.body(EventConst::CORPS_BOSS_HURTRANK_CHANGE)) {
        for (int i = 0; i < ROWS; ++i) {
            Row& row = rows[size_t(i)];
            // With 3 entries, rows 0-2 are filled and rows 3-4 hidden; entries past the fifth are
            // ignored. A hidden row keeps its old text, which the next fill overwrites.
            const bool has = size_t(i) < rank->rows.size();
            if (row.view) row.view->setVisible(has);
            if (!has) continue;
            const auto& r = rank->rows[size_t(i)];
            if (row.rank) row.rank->setText(std::to_string(r.place));
            if (row.name) row.name->setText(r.name);
            if (row.hurt) row.hurt->setText(std::to_string(r.hurt));
            if (row.share) row.share->setText(r.share);
        }
    } else if (const auto* self = note.body(EventConst::CORPS_BOSS_SELF_HURT_CHANGE)) {
        if (selfHurt) selfHurt->setText(std::to_string(self->hurt));
        if (selfShare) selfShare->setText(self->share);
    } else if (const auto* visible = note.body(EventConst::CORPS_BOSS_CHANGEVIEW_VISIBLE)) {
        panel->setVisible(*visible);
        // Turning the panel visible again does not bring the rows back; they wait for the next
        // ranking message. The own figures are left as they are.
        if (!*visible)
            for (auto& row : rows)
                if (row.view) row.view->setVisible(false);
    }
}

void CorpsBossHurtRankMediator::build() {
    panel = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(rt::createSkin(LIBRARY, "corpsBossHurtRankSkin"));
    // A failed skin leaves panel null, so the next show tries the build again.
    if (!panel) return;
    panel->setName("corpsBossHurtRank");
    auto in = [](const rt::DisplayObject* part) { return boardkit::Parts(part, NAME); };
    titleLabel = in(panel.get()).text("titleLabel");
    dragSp = in(panel.get()).child("dragSp");
    containerSp = in(panel.get()).child("containerSp");
    infoBtn = in(panel.get()).as<rt::MovieClip>("info_btn");
    if (titleLabel) titleLabel->setHtmlText(ClientText::get(TEXT_TITLE));
    if (auto* drag = dynamic_cast<rt::InteractiveObject*>(dragSp.get())) drag->setMouseEnabled(false);
    const auto* box = containerSp.get();
    if (auto label = in(box).text("selfHurt_label")) label->setHtmlText(ClientText::get(TEXT_SELF));
    selfHurt = in(box).text("selfHurt_txt");
    selfShare = in(box).text("selfpersent_txt");
    for (int i = 0; i < ROWS; ++i) {
        Row& row = rows[size_t(i)];
        row.view = in(box).as<rt::DisplayObjectContainer>("item" + std::to_string(i + 1));
        if (!row.view) continue;
        row.view->setVisible(false);
        row.rank = in(row.view.get()).text("rank_txt");
        row.name = in(row.view.get()).text("name_txt");
        row.hurt = in(row.view.get()).text("hurt_txt");
        row.share = in(row.view.get()).text("persent_txt");
        // Only indexes 0-2 have a colour here; the fourth and fifth rows keep the one from the
        // skin.
        if (size_t(i) < TOP_COLOURS.size())
            for (const auto& t : {row.rank, row.name, row.hurt, row.share})
                if (t) t->setTextColor(TOP_COLOURS[size_t(i)]);
    }
    if (infoBtn) {
        infoBtn->gotoAndStop(2);
        listeners_.listen(*infoBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { fold(); });
    }
}

void CorpsBossHurtRankMediator::fold() {
    if (!infoBtn) return;
    // The button's frame is the only record of the fold state: frame 1 means folded, so a click
    // there unfolds and moves to frame 2.
    const bool open = infoBtn->currentFrame() == 1;
    infoBtn->gotoAndStop(open ? 2 : 1);
    for (const auto& part : {dragSp, containerSp, std::shared_ptr<rt::DisplayObject>(titleLabel)})
        if (part) part->setVisible(open);
}

void CorpsBossHurtRankMediator::show(const std::shared_ptr<rt::DisplayObjectContainer>& parent) {
    if (!panel) build();
    if (!panel || !parent) return;
    parent->addChild(panel);
    panel->setVisible(true);
    place();
    // The stage is reachable only once the panel hangs in a displayed tree, so a show without one
    // leaves the flag unset and a later show tries again. The flag keeps repeated shows from
    // adding further resize listeners.
    if (auto* stage = panel->stage(); stage && !watching_) {
        watching_ = true;
        listeners_.listen(*stage, rt::Event::RESIZE, [this](rt::Event&) { place(); });
    }
}

void CorpsBossHurtRankMediator::place() {
    if (!panel) return;
    // A panel 200 wide on a stage 1000 wide lands at x 800.
    panel->setPosition(double(GameConst::STAGE_WIDTH) - panel->width(), Y);
}

void CorpsBossHurtRankMediator::hideRows() {
    for (auto& row : rows) {
        if (!row.view) continue;
        row.view->setVisible(false);
        for (const auto& t : {row.rank, row.name, row.hurt, row.share})
            if (t) t->setText("");
    }
}

void CorpsBossHurtRankMediator::hide() {
    if (!panel) return;
    panel->setVisible(false);
    hideRows();
    if (selfHurt) selfHurt->setText("0");
    if (selfShare) selfShare->setText("0%");
}

GAME_MEDIATOR(CorpsBossHurtRankMediator)
