/*
 * Shows the current and the next win-streak reward side by side and asks the player to confirm the
 * claim. initBoardUI binds the skin parts and writes the fixed client texts. After a showing,
 * updataDisplay fills in the numbers and rewards held by ChallengeProxy, reusing the suffix that
 * initBoardUI stored. Both buttons end in hide(); only the yes path sends a request first.
 */
#include "GameMvc/Mediator/challenge/StreakAwardQuestMediator.h"

#include <optional>
#include <string>
#include <vector>

#include "GameLogic/GameConst/packet_ops/WorldBoss.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/challenge/ChallengeProxy.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ButtonTool.h"
#include "tool/ClientTextSeam.h"
#include "tool/StringTool.h"
#include "view/comm/BoardKit.h"
#include "view/comm/RewardView.h"

namespace {

// Only the first entry of a reward list is shown. An empty list gives nullopt, because front() on
// an empty vector is undefined.
std::optional<RewardVo> first(const std::vector<RewardVo>& list) {
    if (list.empty()) return std::nullopt;
    return list.front();
}

}  // namespace

StreakAwardQuestMediator::StreakAwardQuestMediator(const std::string& name, std::shared_ptr<rt::DisplayObject> view)
    : BaseBoardMediator(name, std::move(view)) {
    setBgType(BoardFrame::Bare);
}

void StreakAwardQuestMediator::initBoardUI() {
    auto* board = viewContainer();
    if (!board) return;
    const boardkit::Parts parts(board, NAME);
    const std::vector<std::string> captions = StringTool::split(ClientText::get(TEXT_PARTS), ",");
    // A client text with fewer pieces than expected gives empty captions here instead of an index
    // past the end.
    auto part = [&](size_t i) { return i < captions.size() ? captions[i] : std::string(); };
    setTitle(part(0));
    currentTitle = parts.text("currentTitle");
    nextTitle = parts.text("nextTitle");
    desc = parts.text("desc");
    curStreak = parts.text("curStreak");
    nextStreak = parts.text("nextStreak");
    yesBtn = parts.child("yesBtn");
    noBtn = parts.child("noBtn");
    if (currentTitle) currentTitle->setHtmlText(part(1));
    if (nextTitle) nextTitle->setHtmlText(part(2));
    if (desc) desc->setHtmlText(ClientText::get(TEXT_DESC));
    suffix_ = ClientText::get(TEXT_SUFFIX);
    if (yesBtn) {
        ButtonTool::addLabel(*yesBtn, part(3));
        listeners_.listen(*yesBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { yesHandle(); });
    }
    if (noBtn) {
        ButtonTool::addLabel(*noBtn, part(4));
        listeners_.listen(*noBtn, rt::MouseEvent::CLICK, [this](rt::Event&) { hide(); });
    }
    // The pairs hold the addresses of the two members, so the assignment through *view fills the
    // members themselves and not copies.
    for (auto [name, view] : {std::pair{"curReward", &curReward}, std::pair{"nextReward", &nextReward}})
        if (auto skin = parts.as<rt::DisplayObjectContainer>(name)) *view = RewardView::create(skin);
}

void StreakAwardQuestMediator::initAfterShow() { updataDisplay(); }

void StreakAwardQuestMediator::updataDisplay() {
    auto arena = rt::find<ChallengeProxy>();
    if (!arena || !hasComponent()) return;
    if (curStreak) curStreak->setHtmlText(std::to_string(arena->selfStreak) + suffix_);
    // A nextStreakCount of 0 or less leaves the text blank, without the suffix; a count of 5 shows
    // "5" followed by suffix_.
    if (nextStreak)
        nextStreak->setHtmlText(arena->nextStreakCount > 0 ? std::to_string(arena->nextStreakCount) + suffix_
                                                           : std::string());
    if (curReward) curReward->setData(first(arena->streakAward));
    if (nextReward) nextReward->setData(first(arena->nextStreakAward));
}

void StreakAwardQuestMediator::yesHandle() {
    send(PacketConst::ARENA_REWARD_CW_DRAW_S);
    hide();
}

GAME_MEDIATOR(StreakAwardQuestMediator)
