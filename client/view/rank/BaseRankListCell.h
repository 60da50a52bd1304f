#pragma once
// The base of every ranking row: one row clip of a list, with its
// background clip "bg" (may be absent) and its rank text "rankText". The
// row shows a record (RankVo) or nothing: no record hides the clip.
//
// The background shows frame rank + 1 for the first three places (frames
// 2, 3, 4) and frame 1 for any other; the rank text is empty for a rank of
// 0 or less and green (#1ec31a) on the own row. Every tap on the clip goes
// to clickHandler, which here only stops the tap.
#include <cstdint>
#include <memory>

#include "VO/rank/RankVo.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class MouseEvent;
class MovieClip;
class TextField;
}  // namespace rt

class BaseRankListCell {
public:
    static constexpr const char* SELF_COLOUR = "#1ec31a";

    explicit BaseRankListCell(std::shared_ptr<rt::DisplayObjectContainer> skin);
    virtual ~BaseRankListCell();
    BaseRankListCell(const BaseRankListCell&) = delete;
    BaseRankListCell& operator=(const BaseRankListCell&) = delete;

    // Stores the record; none hides the row, a record sets the rank from
    // it and shows the row.
    virtual void setData(RankVoPtr record);
    const RankVoPtr& data() const { return _data; }

    void setRank(int32_t rank);
    int32_t rank() const { return _rank; }

    void setVisible(bool on);
    bool visible() const;
    const std::shared_ptr<rt::DisplayObjectContainer>& skin() const { return _skin; }

    // The html of a value on this row: escaped, and green on the own row.
    std::string cellHtml(const std::string& value) const;

protected:
    virtual void clickHandler(rt::MouseEvent& e);
    // The text field of that name on the row clip, or null (one line).
    std::shared_ptr<rt::TextField> textField(const char* name) const;

    std::shared_ptr<rt::DisplayObjectContainer> _skin;
    std::shared_ptr<rt::MovieClip> _backGround;
    std::shared_ptr<rt::TextField> _rankText;
    int32_t _rank = 0;
    RankVoPtr _data;

private:
    rt::ListenerScope listeners_;
};
