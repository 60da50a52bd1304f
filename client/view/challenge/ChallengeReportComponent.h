#pragma once
// One report row of the arena board over its skin part (children descText,
// examineText): the report's line and, beside it, the replay link (the bold
// underlined client text 4856 on the event "look"). An emptied row shows
// neither. The board listens to the links of both fields.
#include <memory>
#include <optional>

#include "VO/challenge/ChallengeReportVo.h"

namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class ChallengeReportComponent {
public:
    static constexpr uint32_t TEXT_REPLAY = 4856;
    static constexpr const char* REPLAY_EVENT = "look";

    explicit ChallengeReportComponent(const std::shared_ptr<rt::DisplayObjectContainer>& skin);

    void setData(std::optional<ChallengeReportVo> report);
    const std::optional<ChallengeReportVo>& data() const { return data_; }

    std::shared_ptr<rt::DisplayObjectContainer> skin;
    std::shared_ptr<rt::TextField> descText, examineText;

private:
    std::optional<ChallengeReportVo> data_;
};
