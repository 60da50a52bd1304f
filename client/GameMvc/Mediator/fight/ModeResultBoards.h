#pragma once
// The six result boards of the event modes, on the skeleton of
// ModeResultBoard.h. Each lists the fields its reader writes before it
// opens the board and the skin children it uses beyond the skeleton's.
// Tooltips are client texts; "A:v" is text A, ":" and the value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/fight/ModeResultBoard.h"
#include "VO/ItemVo.h"

class ItemView;

// World boss and corps boss (WorldBossResultBoardSkin of
// "worldbossresultSwf"). Children: killText (on a win client text 895 with
// the last blow's player and the money, else 896), rows with hurtText and
// awardText, selfHurtText (client text 894 with the own damage, its share of
// the boss's life and the own rank; 8993 without own damage), awardText
// (counts after 1 s; tooltip 1006:award; the tap waits for it), honourText
// (written at once; tooltip 8999, every "{0}" the honour), the icons awardSp
// (1006) and honourSp (1009).
class WorldBossResultBoardMediator : public ModeResultBoardMediator {
public:
    static constexpr const char* NAME = "WorldBossResultBoardMediator";
    static constexpr uint32_t TEXT_KILL = 895, TEXT_NOT_KILLED = 896, TEXT_HURT = 894, TEXT_NO_HURT = 8993;
    static constexpr uint32_t TEXT_AWARD = 1006, TEXT_HONOUR = 1009, TEXT_HONOUR_TIP = 8999;

    explicit WorldBossResultBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ModeResultBoardMediator(Board::WorldBoss, std::move(name), std::move(view)) {}

    std::vector<FightResultRankVoPtr> rankDatas;
    bool win = false;
    std::string lastKill;
    int32_t selfHurt = 0, selfRank = 0, award = 0, money = 0, honour = 0, bossTotalLife = 0;

    std::shared_ptr<rt::TextField> killText, selfHurtText, awardText, honourText;

protected:
    void bindParts() override;
    void display() override;
};

// Corps gathering (ArmyJunkResultSkin of "armyjunkSwf"). Children: the
// names block, selfLabel (3641), armyLabel (1004), the hidden group expSp
// with expText (tooltip 1000:exp), honourText (tooltip 1009:honour; icon
// honourSp 1009), armyAwardText, selfAwardText; all four count after
// 0.5 s and the tap waits for the own award.
class ArmyJunkResultBoardMediator : public ModeResultBoardMediator {
public:
    static constexpr const char* NAME = "ArmyJunkResultBoardMediator";
    static constexpr uint32_t TEXT_SELF = 3641, TEXT_ARMY = 1004, TEXT_EXP = 1000, TEXT_HONOUR = 1009;

    explicit ArmyJunkResultBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ModeResultBoardMediator(Board::CorpsGathering, std::move(name), std::move(view)) {}

    std::vector<NameEntry> nameList;
    int32_t selfAward = 0, armyAward = 0, expAward = 0, honorAward = 0;

    std::shared_ptr<rt::DisplayObject> expSp;
    std::shared_ptr<rt::TextField> expText, honourText, armyAwardText, selfAwardText;

protected:
    void bindParts() override;
    void display() override;
};

// Assassination task (AssassinTaskResultSkin of "assassinresultSwf"): only
// the skin and outLabel; the reader sets nothing.
class AssassinTaskResultBoardMediator : public ModeResultBoardMediator {
public:
    static constexpr const char* NAME = "AssassinTaskResultBoardMediator";

    explicit AssassinTaskResultBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ModeResultBoardMediator(Board::AssassinTask, std::move(name), std::move(view)) {}

protected:
    void display() override {}
};

// Resource war (ResourceBattleEndSkin of "resourceBattleSwf", shown in the
// scene layer). Children: failText (8232, on a defeat only), the names
// block, armyLabel (1004), armyAwardText, honourText (tooltip 1009:honour;
// icon honourSp 1009); both count after 0.5 s. The room's leave operation
// reads isStage.
class ResourceBattleEndMediator : public ModeResultBoardMediator {
public:
    static constexpr const char* NAME = "ResourceBattleEndMediator";
    static constexpr uint32_t TEXT_FAIL = 8232, TEXT_ARMY = 1004, TEXT_HONOUR = 1009;

    explicit ResourceBattleEndMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ModeResultBoardMediator(Board::ResourceWar, std::move(name), std::move(view)) {}

    bool win = false;
    std::vector<NameEntry> nameList;
    int32_t armyAward = 0, honorAward = 0;

    std::shared_ptr<rt::TextField> failText, armyAwardText, honourText;

protected:
    void bindParts() override;
    void display() override;
};

// Corps battle (ArmyFightResultBoardSkin of "PvpResultSwf"). Children: rows
// with killText, dieText and pointText, selfLabel (3641), armyLabel
// (1004), honourText, armyAwardText, selfAwardText (all three count after
// 1 s; the tap waits for the own award; honour tooltips on a hold:
// 1009:honour on the text, 1009 on the icon honourSp), and the item cells
// aitem0, aitem1 (the item drawn without a stack label, its count in
// numText rolling "x{x}" from "x0" over 1 s; cells beyond the list hide).
// The room's leave operation reads isStage.
class ArmyFightResultBoardMediator : public ModeResultBoardMediator {
public:
    static constexpr const char* NAME = "ArmyFightResultBoardMediator";
    static constexpr uint32_t TEXT_SELF = 3641, TEXT_ARMY = 1004, TEXT_HONOUR = 1009;
    static constexpr size_t ITEM_CELLS = 2;

    explicit ArmyFightResultBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ModeResultBoardMediator(Board::CorpsBattle, std::move(name), std::move(view)) {}
    ~ArmyFightResultBoardMediator() override;

    bool win = false;
    int32_t selfAward = 0, armyAward = 0, honor = 0;
    std::vector<ItemVoPtr> items;
    std::vector<FightResultRankVoPtr> rankDatas;

    std::shared_ptr<rt::TextField> honourText, armyAwardText, selfAwardText;
    const std::vector<std::shared_ptr<rt::DisplayObjectContainer>>& itemCells() const { return cells_; }
    std::shared_ptr<ItemView> itemView(size_t cell) const { return cell < icons_.size() ? icons_[cell] : nullptr; }

protected:
    void bindParts() override;
    void display() override;

private:
    std::vector<std::shared_ptr<rt::DisplayObjectContainer>> cells_;
    std::vector<std::shared_ptr<ItemView>> icons_;
};

// Battlefield (PvpFbResultBoardSkin of "PvpResultSwf"). Children: rows with
// killText, dieText and pointText, awardText (counts after 1 s; the tap
// waits for it) and the icon awardSp, both with the tooltip 1009 on a hold.
class PvpFbEndBoardMediator : public ModeResultBoardMediator {
public:
    static constexpr const char* NAME = "PvpFbEndBoardMediator";
    static constexpr uint32_t TEXT_AWARD = 1009;

    explicit PvpFbEndBoardMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : ModeResultBoardMediator(Board::Battlefield, std::move(name), std::move(view)) {}

    bool win = false;
    int32_t award = 0;
    std::vector<FightResultRankVoPtr> rankDatas;

    std::shared_ptr<rt::TextField> awardText;

protected:
    void bindParts() override;
    void display() override;
};
