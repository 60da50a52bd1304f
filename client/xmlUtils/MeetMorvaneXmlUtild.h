#pragma once

#include <string>
#include <vector>

#include "VO/TalkVO.h"
#include "VO/morvane/MorvaneChooseVo.h"

// The dialogue event with the scientist Morvane "config/meetmorvanecfg.xml":
// child elements of the root: total (the talk groups), choose (one per
// choice: index, name, effect, sTalk, fTalk) and the speaker's name, img,
// align and xScale.
class MeetMorvaneXmlUtild {
public:
    // The converted text of total split on "|": group n is spoken after n
    // successful choices, group 3 closes the event. Empty without a file.
    static std::vector<std::string> getTotalSay();
    // One new choice per choose element, in document order.
    static std::vector<MorvaneChooseVoPtr> getChooseInfo();
    // A new line record for the speaker; null without a file.
    static TalkVOPtr getTalkObj();
};
