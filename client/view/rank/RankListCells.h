#pragma once
// The rows of the seven ranking lists, one class a list, each over a row
// clip with the text fields it names. Every value shows as the record has
// it (names escaped), all in green on the own row. A tap on another
// player's row asks for the row menu ("RANK_SHOW_COMBLIST" with the row's
// kind and the player's name) and stops there; a tap on the own row
// travels on, so an open menu closes. The corps row takes no tap beyond
// the base's.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "view/rank/BaseRankListCell.h"

// A row whose texts are (field, value) pairs and whose taps may open the
// player menu of `kind` (no kind: the base behaviour).
class RankListTextCell : public BaseRankListCell {
public:
    RankListTextCell(std::shared_ptr<rt::DisplayObjectContainer> skin, std::vector<const char*> fields, int kind);
    void setData(RankVoPtr record) override;

protected:
    // The values of the fields, in the order of the constructor's names.
    virtual std::vector<std::string> values(const RankVo& record) const = 0;
    void clickHandler(rt::MouseEvent& e) override;

private:
    std::vector<std::shared_ptr<rt::TextField>> fields_;
    int kind_;
};

// Combat power: "powerText", "playerText", "armyText"; menu kind 0.
class RankListCell0 : public RankListTextCell {
public:
    explicit RankListCell0(std::shared_ptr<rt::DisplayObjectContainer> skin);

protected:
    std::vector<std::string> values(const RankVo& record) const override;
};

// Level: "levelText", "playerText", "armyText"; menu kind 1.
class RankListCell1 : public RankListTextCell {
public:
    explicit RankListCell1(std::shared_ptr<rt::DisplayObjectContainer> skin);

protected:
    std::vector<std::string> values(const RankVo& record) const override;
};

// Mount: "moneyText" (the mount's name), "playerText", "armyText"; kind 2.
class RankListCell2 : public RankListTextCell {
public:
    explicit RankListCell2(std::shared_ptr<rt::DisplayObjectContainer> skin);

protected:
    std::vector<std::string> values(const RankVo& record) const override;
};

// Gate: "gateText", "playerText"; menu kind 3.
class RankListCell3 : public RankListTextCell {
public:
    explicit RankListCell3(std::shared_ptr<rt::DisplayObjectContainer> skin);

protected:
    std::vector<std::string> values(const RankVo& record) const override;
};

// Corps: "armyText", "levelText", "tecText" and the badge "starMc" of the
// last corps-battle place (frame place + 1; for places 1 to 3 the tooltip
// client text 4621 with "{xx}" replaced by the place).
class RankListCell4 : public RankListTextCell {
public:
    static constexpr uint32_t TEXT_PLACE = 4621;
    explicit RankListCell4(std::shared_ptr<rt::DisplayObjectContainer> skin);
    void setData(RankVoPtr record) override;
    const std::shared_ptr<rt::MovieClip>& badge() const { return star_; }

protected:
    std::vector<std::string> values(const RankVo& record) const override;

private:
    std::shared_ptr<rt::MovieClip> star_;
};

// Battle points: "pointText", "playerText", "armyText"; menu kind 0.
class RankListCell5 : public RankListTextCell {
public:
    explicit RankListCell5(std::shared_ptr<rt::DisplayObjectContainer> skin);

protected:
    std::vector<std::string> values(const RankVo& record) const override;
};

// Zippo: "moneyText" (the zippo's name), "playerText", "armyText"; kind 2.
class RankListCell6 : public RankListTextCell {
public:
    explicit RankListCell6(std::shared_ptr<rt::DisplayObjectContainer> skin);

protected:
    std::vector<std::string> values(const RankVo& record) const override;
};
