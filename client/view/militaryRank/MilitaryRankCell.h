#pragma once
// One rank row of the military rank board: the skin "MilitaryRankCell" of
// "militaryRankSwf" with `nameLabel`, `needSp` (holding `exploitLabel`),
// `maskMC` (the mask of the progress fill `fillMc`, scaled vertically from
// its bottom), `talentLogo`, `upFlag`, `downFlag`, `hasGetSp`, `noHeroText`
// (client text 8509), over the insignia picture at 6, 5
// (IMAGE_URL + "military/" + img + ".p").
//
// The data is a MilitaryRankVOPtr. A rank not reached shows grey texts and
// a grey-black insignia and talent logo; the threshold reads shortened at
// 100000 (StringTool::omitNumber) with a tooltip of the exploit still
// missing on a rank not reached. The talent logo opens the talent board
// while the talent feature is open. Recruit slots (MilitaryRankGeneralCell)
// stand at x = 156 + 76 k, y 6; every row takes them from one pool and
// gives its old ones back before it takes new ones. Rows are never
// selected.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "VO/MilitaryRankVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

class ImageComponent;
class MilitaryRankGeneralCell;

class MilitaryRankCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "militaryRankSwf";
    static constexpr const char* SKIN_CLASS = "MilitaryRankCell";
    static constexpr double HEIGHT = 124;
    static constexpr int32_t OMIT_LIMIT = 100000;
    static constexpr uint32_t GREY = 0x999999;
    static constexpr uint32_t TEXT_NO_HERO = 8509;
    static constexpr uint32_t TEXT_NEED = 8502;  // {p0} exploit to {p1}
    static constexpr uint32_t TEXT_TALENT = 1007;
    static constexpr double SLOT_X = 156, SLOT_STEP = 76, SLOT_Y = 6;
    static constexpr double INSIGNIA_X = 6, INSIGNIA_Y = 5;

    MilitaryRankCell();
    ~MilitaryRankCell() override;

    // The list's cell operations.
    void setData(const std::any& row) override { setCellValue(row); }
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override { return false; }
    void recycle() override;

    void setCellValue(const std::any& row);
    const std::any& getCellValue() const { return row_; }
    rt::DisplayObject* getCellComponent() { return this; }
    void setListCellStatus(bool) {}

    // A slot for the row's skin: from the pool, or a new one.
    static std::shared_ptr<MilitaryRankGeneralCell> getGeneralSpView(rt::DisplayObjectContainer& rowSkin, size_t slot);
    // Slots waiting in the shared pool.
    static size_t pooledSlots();

    const MilitaryRankVOPtr& rank() const { return rank_; }
    const std::vector<std::shared_ptr<MilitaryRankGeneralCell>>& slots() const { return slots_; }
    std::shared_ptr<MilitaryRankGeneralCell> firstHero() const { return slots_.empty() ? nullptr : slots_.front(); }
    const std::shared_ptr<rt::Sprite>& skin() const { return skin_; }
    std::shared_ptr<rt::DisplayObject> part(const char* name) const;
    const std::shared_ptr<ImageComponent>& insignia() const { return insignia_; }
    // The tooltips now on the threshold and the talent logo ("" for none).
    const std::string& needTip() const { return needTip_; }
    const std::string& talentTip() const { return talentTip_; }
    // The talent logo's tap: the talent board while the feature is open.
    void talentTap();

private:
    void releaseSlots();
    void setTip(const std::shared_ptr<rt::DisplayObject>& target, std::string& held, const std::string& tip);

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::DisplayObject> nameLabel_, needSp_, exploitLabel_, maskMC_, fillMc_, talentLogo_, upFlag_,
        downFlag_, hasGetSp_, noHeroText_;
    std::shared_ptr<ImageComponent> insignia_;
    std::vector<std::shared_ptr<MilitaryRankGeneralCell>> slots_;
    std::any row_;
    MilitaryRankVOPtr rank_;
    std::string needTip_, talentTip_;
    rt::ListenerScope listeners_;
};
