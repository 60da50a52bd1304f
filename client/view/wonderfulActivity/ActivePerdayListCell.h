#pragma once
// A row of the daily schedule: the skin "ActivePerdayListCellSkin" of
// "wonderfulActivitySwf" with "nameText", "timeText", "countText",
// "joinText" (the join link) and the backgrounds "bgMc1" (even rows) and
// "bgMc2" (odd rows by uiIndex), each showing frame 1, or frame 2 while the
// row is selected.
//
// A joinable row shows its name in bold, the time, the count as current/max
// ("N/A" for the battlefield, free-for-all and corps activities, types 9 to
// 11) and the underlined join link (client text 7421); a row that cannot be
// joined shows the same texts in grey #939393 and no link. A tap on the link
// raises the bubbling ActivePerdayJoinEvent. An empty cell is hidden.
#include <any>
#include <memory>
#include <string>

#include "VO/wonderfulActivity/ActivePerdayVo.h"
#include "rt/core/Event.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "view/layout/IListCell.h"

namespace rt {
class TextField;
class MovieClip;
}  // namespace rt

class ActivePerdayJoinEvent : public rt::EventOf<ActivePerdayJoinEvent> {
public:
    static constexpr const char* JOIN = "activePerdayJoin";
    explicit ActivePerdayJoinEvent(ActivePerdayVoPtr active) : EventOf(JOIN, true, false), active(std::move(active)) {}
    ActivePerdayVoPtr active;
};

class ActivePerdayListCell : public rt::Sprite, public IListCell {
public:
    static constexpr const char* LIBRARY = "wonderfulActivitySwf";
    static constexpr const char* SKIN_CLASS = "ActivePerdayListCellSkin";
    static constexpr uint32_t TEXT_JOIN = 7421;
    static constexpr uint32_t GREY = 0x939393;
    static constexpr const char* NO_COUNT = "N/A";

    ActivePerdayListCell();
    ~ActivePerdayListCell() override;

    void setData(const std::any& row) override;
    const std::any& data() const override { return row_; }
    void setSelected(bool selected) override;
    bool selected() const override { return selected_; }
    void recycle() override;

    const ActivePerdayVoPtr& active() const { return active_; }
    // The count column of an entry.
    static std::string countText(const ActivePerdayVo& active);
    // A tap on the join link.
    void join();

    const std::shared_ptr<rt::TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<rt::TextField>& timeText() const { return timeText_; }
    const std::shared_ptr<rt::TextField>& countField() const { return countText_; }
    const std::shared_ptr<rt::TextField>& joinText() const { return joinText_; }
    const std::shared_ptr<rt::MovieClip>& bgMc1() const { return bgMc1_; }
    const std::shared_ptr<rt::MovieClip>& bgMc2() const { return bgMc2_; }

private:
    void showBackground();

    std::shared_ptr<rt::Sprite> skin_;
    std::shared_ptr<rt::TextField> nameText_, timeText_, countText_, joinText_;
    std::shared_ptr<rt::MovieClip> bgMc1_, bgMc2_;
    std::any row_;
    ActivePerdayVoPtr active_;
    bool selected_ = false;
    rt::ListenerScope listeners_;
};
