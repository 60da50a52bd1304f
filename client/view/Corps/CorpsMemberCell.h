#pragma once
// One member row of the corps members page: "corpsInfoItemCellSkin" of
// "corpsSwf" with nameText, zhiweiText (the rank: 3646 leader, 3634 deputy,
// 3635 member), zhiyeText (the vocation), levelText, caifuText (the
// contribution), timeText (3688 online; offline 3689 for 0 days or fewer,
// else the days, at most 999, and 3690), the leader badge tuanzhangImg, the
// selection mark selectBg (the entry's own mark) and the backgrounds
// itembg1 (even rows) and itembg2 (odd rows, counted from 0).
// Online the name takes the quality colour and the rank, vocation, level and
// contribution are green for the leader, white for the others; offline
// these five are grey. The online state keeps the skin's colour. An empty
// entry shows no texts and no badge. A tap raises the bubbling TAP event (a
// mouse event with the tap's stage point); the page reads the row.
#include <any>
#include <cstdint>
#include <memory>

#include "VO/Corps/ArmyGroupVo.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class TextField;
}

class CorpsMemberCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "corpsSwf";
    static constexpr const char* SKIN_CLASS = "corpsInfoItemCellSkin";
    static constexpr const char* TAP = "memberRowTap";
    static constexpr double ROW_HEIGHT = 38;
    static constexpr uint32_t TEXT_LEADER = 3646, TEXT_DEPUTY = 3634, TEXT_MEMBER = 3635, TEXT_ONLINE = 3688,
                              TEXT_OFFLINE = 3689, TEXT_DAYS = 3690;
    static constexpr int32_t MAX_DAYS = 999;
    static constexpr uint32_t LEADER_COLOR = 0x00FF00, PLAIN_COLOR = 0xFFFFFF, OFFLINE_COLOR = 0x999999;

    // A row value: its position in the list and the member (null: empty).
    struct Row {
        int index = 0;
        ArmyGroupMemberVoPtr member;
    };

    CorpsMemberCell();
    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool) override {}
    bool selected() const override;
    void recycle() override;

    ArmyGroupMemberVoPtr memberVo() const;
    int index() const;
    // The online-state text of a member.
    static std::string timeText(const ArmyGroupMemberVo& member);
    // The name colour of an online member of that quality.
    static uint32_t qualityColor(int32_t quality);

    std::shared_ptr<rt::TextField> nameText, zhiweiText, zhiyeText, levelText, caifuText, timeText_;
    std::shared_ptr<rt::DisplayObject> tuanzhangImg, selectBg, itembg1, itembg2;

    // Redraws the selection mark from the entry.
    void showMark();

private:
    std::shared_ptr<rt::Sprite> skin_;
    std::any row_;
};
