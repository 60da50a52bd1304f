/*
 * Writes the values of the event modes into their result boards, on top of the shared skeleton.
 * For each mode bindParts() looks up the extra skin children and sets the labels and tips that
 * stay the same, and display() reads the public fields the reader has written and passes them to
 * showResult, showRows, showNames and count. A board whose taps wait must pass the gate flag to
 * one count in display(), or no tap would ever close it. The corps battle board also owns item
 * views, which it replaces at every showing.
 */
#include "GameMvc/Mediator/fight/ModeResultBoards.h"

#include "GameMvc/ClassFactories.h"
#include "VO/fight/WorldBossRankVO.h"
#include "rt/text/TextField.h"
#include "view/Item/ItemView.h"
#include "view/ToolTip/ToolTip.h"

namespace {

// The tips that the header describes as shown on a hold are the calls that pass false for onTap.
void tip(const std::shared_ptr<rt::DisplayObject>& area, const std::string& text, bool onTap = true) {
    if (area) ToolTip::register_(*area, text, onTap);
}

void setText(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
    if (field) field->setText(text);
}

std::shared_ptr<rt::TextField> column(rt::DisplayObjectContainer& row, const char* name) {
    return std::dynamic_pointer_cast<rt::TextField>(row.getChildByName(name));
}

// The columns of the battlefield and the corps battle.
void killDiePoint(rt::DisplayObjectContainer& row, const FightResultRankVo& line) {
    setText(column(row, "killText"), std::to_string(line.kill));
    setText(column(row, "dieText"), std::to_string(line.die));
    setText(column(row, "pointText"), std::to_string(line.point));
}

// Replaces each mark and goes on searching behind the inserted value, so a value that holds the
// mark cannot loop forever. For "{0}+{0}" and "12" the first pass gives "12+{0}", the search
// resumes at 2, finds the mark at 3 and ends with "12+12". The mark must not be empty.
std::string every(std::string text, const std::string& mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- world boss

void WorldBossResultBoardMediator::bindParts() {
    killText = textPart("killText");
    selfHurtText = textPart("selfHurtText");
    awardText = textPart("awardText");
    honourText = textPart("honourText");
    tip(part("awardSp"), clientText(TEXT_AWARD));
    tip(part("honourSp"), clientText(TEXT_HONOUR));
}

void WorldBossResultBoardMediator::display() {
    showResult(win);
    // The win text is filled in two steps, {x} with the name and then {p0} with the money; on a
    // defeat neither field is read.
    setText(killText, win ? fill(fill(clientText(TEXT_KILL), "x", lastKill), "p0", std::to_string(money))
                          : clientText(TEXT_NOT_KILLED));
    showRows(rankDatas, [](rt::DisplayObjectContainer& row, const FightResultRankVo& line) {
        setText(column(row, "hurtText"), std::to_string(line.hurt));
        setText(column(row, "awardText"), std::to_string(line.award));
    });
    // Share and rank are worked out only for positive damage; otherwise the text takes a fixed
    // "0%" and names no rank.
    if (selfHurt > 0) {
        std::string text = fill(clientText(TEXT_HURT), "x", std::to_string(selfHurt));
        text = fill(text, "y", WorldBossRankVO::sharePercent(selfHurt, bossTotalLife));
        setText(selfHurtText, fill(text, "z", std::to_string(selfRank)));
    } else {
        setText(selfHurtText, fill(fill(clientText(TEXT_NO_HURT), "x", std::to_string(selfHurt)), "y", "0%"));
    }
    // The tip holds the full award from the start, while the text below is still counting: an
    // award of 1200 reads ":1200" in the tip at once. It is registered at every showing because
    // the value changes.
    tip(awardText, clientText(TEXT_AWARD) + ":" + std::to_string(award));
    count(awardText, award, traits().countDelay, true);
    setText(honourText, std::to_string(honour));
    tip(honourText, every(clientText(TEXT_HONOUR_TIP), "{0}", std::to_string(honour)));
}

// ---------------------------------------------------------------- corps gathering

void ArmyJunkResultBoardMediator::bindParts() {
    setText(textPart("selfLabel"), clientText(TEXT_SELF));
    setText(textPart("armyLabel"), clientText(TEXT_ARMY));
    expSp = part("expSp");
    // The text sits inside the group, so it is looked up there; without the group it is null, and
    // tip() and count() pass over it.
    expText = textIn(expSp, "expText");
    honourText = textPart("honourText");
    armyAwardText = textPart("armyAwardText");
    selfAwardText = textPart("selfAwardText");
    tip(part("honourSp"), clientText(TEXT_HONOUR));
}

void ArmyJunkResultBoardMediator::display() {
    showNames(nameList);
    if (expSp) expSp->setVisible(false);
    tip(expText, clientText(TEXT_EXP) + ":" + std::to_string(expAward));
    tip(honourText, clientText(TEXT_HONOUR) + ":" + std::to_string(honorAward));
    const double delay = traits().countDelay;
    count(expText, expAward, delay);
    count(honourText, honorAward, delay);
    count(armyAwardText, armyAward, delay);
    // Opens the taps. The four counts share one delay and one length, so by then the other three
    // have run their time too.
    count(selfAwardText, selfAward, delay, true);
}

// ---------------------------------------------------------------- resource war

void ResourceBattleEndMediator::bindParts() {
    failText = textPart("failText");
    setText(failText, clientText(TEXT_FAIL));
    setText(textPart("armyLabel"), clientText(TEXT_ARMY));
    armyAwardText = textPart("armyAwardText");
    honourText = textPart("honourText");
    tip(part("honourSp"), clientText(TEXT_HONOUR));
}

void ResourceBattleEndMediator::display() {
    showResult(win);
    // The text itself was set once at binding; a showing only switches its visibility.
    if (failText) failText->setVisible(!win);
    showNames(nameList);
    tip(honourText, clientText(TEXT_HONOUR) + ":" + std::to_string(honorAward));
    // No count here gates the tap, as this mode accepts it at once. A tap midway closes the board,
    // and unInit() stops the counts.
    count(armyAwardText, armyAward, traits().countDelay);
    count(honourText, honorAward, traits().countDelay);
}

// ---------------------------------------------------------------- corps battle

ArmyFightResultBoardMediator::~ArmyFightResultBoardMediator() {
    // display() destroys a view only when it replaces it, so those of the last showing are still
    // held here.
    for (auto& icon : icons_)
        if (icon) icon->destroy();
}

void ArmyFightResultBoardMediator::bindParts() {
    setText(textPart("selfLabel"), clientText(TEXT_SELF));
    setText(textPart("armyLabel"), clientText(TEXT_ARMY));
    honourText = textPart("honourText");
    armyAwardText = textPart("armyAwardText");
    selfAwardText = textPart("selfAwardText");
    tip(part("honourSp"), clientText(TEXT_HONOUR), false);
    // Has to run once only: another run would add two more cells while icons_ stays at two, and
    // display() uses the same index for both. A missing child keeps its place as null.
    for (size_t i = 0; i < ITEM_CELLS; ++i)
        cells_.push_back(
            std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(("aitem" + std::to_string(i)).c_str())));
    icons_.resize(ITEM_CELLS);
}

void ArmyFightResultBoardMediator::display() {
    showResult(win);
    showRows(rankDatas, killDiePoint);
    tip(honourText, clientText(TEXT_HONOUR) + ":" + std::to_string(honor), false);
    const double delay = traits().countDelay;
    count(honourText, honor, delay);
    count(armyAwardText, armyAward, delay);
    count(selfAwardText, selfAward, delay, true);
    for (size_t i = 0; i < cells_.size(); ++i) {
        const auto& cell = cells_[i];
        if (!cell) continue;
        // The old view goes before the new item is looked at, so a cell that is now without an
        // item does not keep the last one.
        if (icons_[i]) {
            icons_[i]->destroy();
            if (icons_[i]->parent()) icons_[i]->parent()->removeChild(icons_[i]);
            icons_[i].reset();
        }
        const ItemVoPtr item = i < items.size() ? items[i] : nullptr;
        cell->setVisible(item != nullptr);
        if (!item) continue;
        icons_[i] = rt::make<ItemView>(item);
        icons_[i]->updateLabel(1);
        // Index 0 puts the view behind the cell's other children, which keeps numText readable on
        // top of it.
        cell->addChildAt(icons_[i], 0);
        if (auto num = textIn(cell, "numText")) {
            // With no delay count() does not clear the field, so the starting text is set here. A
            // stack of 25 ends as "x25" after 1 s, just when the award counts begin.
            num->setText("x0");
            count(num, item->currentStack, 0, false, "x{x}");
        }
    }
}

// ---------------------------------------------------------------- battlefield

void PvpFbEndBoardMediator::bindParts() {
    awardText = textPart("awardText");
    tip(part("awardSp"), clientText(TEXT_AWARD), false);
    // This tip holds no value, so registering it once is enough; a tip that quotes an award has to
    // be renewed in display().
    tip(awardText, clientText(TEXT_AWARD), false);
}

void PvpFbEndBoardMediator::display() {
    showResult(win);
    showRows(rankDatas, killDiePoint);
    // The only count on this board, and the one that opens the taps.
    count(awardText, award, traits().countDelay, true);
}

GAME_MEDIATOR(WorldBossResultBoardMediator)
GAME_MEDIATOR(ArmyJunkResultBoardMediator)
GAME_MEDIATOR(AssassinTaskResultBoardMediator)
GAME_MEDIATOR(ResourceBattleEndMediator)
GAME_MEDIATOR(ArmyFightResultBoardMediator)
GAME_MEDIATOR(PvpFbEndBoardMediator)
