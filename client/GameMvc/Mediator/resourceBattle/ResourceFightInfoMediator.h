#pragma once
// The figures part of the resource battle's in-room panel
// ("ResourceFightInfoMediator", bound to the panel skin's resInfo_mc when
// the panel is first built). Children: titleLabel (client text 8213),
// info_btn (two frames; each touch swaps them and folds dragSp,
// containerSp and titleLabel away or back), dragSp (takes no touches),
// containerSp with the labels awardLabel 8202, stationLabel 8203,
// myCountLabel 8204, enemyCountLabel 8205, killLabel 8206, helpLabel 8236
// (each with its tooltip, 8224 .. 8228 and 8237) and the values awardText,
// stationText, myCountText, enemyCountText, killText; openButton and
// closeButton are kept hidden.
#include <memory>
#include <string>

#include "rt/core/EventDispatcher.h"
#include "rt/mvc/Facade.h"

namespace rt {
class DisplayObject;
}

class ResourceFightInfoMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "ResourceFightInfoMediator";
    static constexpr uint32_t TEXT_TITLE = 8213, TEXT_AWARD = 8202, TEXT_STATION = 8203, TEXT_MY_COUNT = 8204,
                              TEXT_ENEMY_COUNT = 8205, TEXT_KILL = 8206, TEXT_HELP = 8236, TIP_AWARD = 8224,
                              TIP_STATION = 8225, TIP_MY_COUNT = 8226, TIP_ENEMY_COUNT = 8227, TIP_KILL = 8228,
                              TIP_HELP = 8237;

    explicit ResourceFightInfoMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);

    void bind(std::shared_ptr<rt::DisplayObject> clip);
    bool hasView() const { return bool(clip_); }
    const std::shared_ptr<rt::DisplayObject>& clip() const { return clip_; }
    // The station, both counts and the kills; nothing before the part is bound.
    void updateDisplay();
    // The award countdown's text.
    void updateCountDownInfo(const std::string& text);
    // A touch on info_btn: the figures fold away or come back.
    void toggle();
    std::string text(const char* name) const;
    bool folded() const { return folded_; }

private:
    std::shared_ptr<rt::DisplayObject> clip_, container_;
    bool folded_ = false;
    rt::ListenerScope listeners_;
};
