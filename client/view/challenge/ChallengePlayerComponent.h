#pragma once
// One challenger cell of the arena board over its skin part (children img,
// rankText, levelText, playerText, selectSp, rankBg). A filled cell shows
// the rank, "Lv." and the level, the name as a link (shortened with "..."
// to its field), the portrait and the rank plate; its portrait holder `img`
// takes taps with a hand cursor and shows the highlight while the pointer
// is over it. An emptied cell shows nothing and takes no taps. The board
// listens to `img` and to the name link.
#include <memory>
#include <optional>

#include "VO/challenge/ChallengePlayerVo.h"
#include "rt/core/EventDispatcher.h"
#include "view/challenge/ChallengePortrait.h"

namespace rt {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class ChallengePlayerComponent {
public:
    explicit ChallengePlayerComponent(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void setData(std::optional<ChallengePlayerVo> player);
    const std::optional<ChallengePlayerVo>& data() const { return data_; }

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::DisplayObject> img, selectSp, rankBg;
    std::shared_ptr<rt::TextField> rankText, levelText, playerText;
    ChallengePortrait portrait;

private:
    std::optional<ChallengePlayerVo> data_;
    rt::ListenerScope listeners_;
};
