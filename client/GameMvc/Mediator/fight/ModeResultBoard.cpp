/*
 * Runs the shared life of a mode's result board, while a subclass supplies the values and its own
 * children. The first showing looks up the skin parts and keeps them; each showing then kills old
 * counts, resets the tap gate, makes sure a tap handler exists and calls display(), which calls
 * back into showResult, showRows, showNames and count. The flag accepting_ ties the counts to the
 * closing: a tap does nothing until it is set, at the showing or by the end of a count. The leave
 * event goes out from tapHandle() or from unInit(), and closing_ keeps one closing from doing
 * both.
 */
#include "GameMvc/Mediator/fight/ModeResultBoard.h"

#include "GameLogic/GameConst/EventConst/Rooms.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/Mediator/fight/FightEnd.h"
#include "GameMvc/Mediator/newScene/CurrentScene.h"
#include "GameMvc/Mediator/newScene/fb/FbSceneMediator.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "VO/GeneralFight.h"
#include "VO/VocationVO.h"
#include "rt/display/MovieClip.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinPart.h"
#include "rt/text/TextField.h"
#include "tool/ClientTextSeam.h"
#include "tool/TextTool.h"

namespace {

using Board = ModeResultBoardMediator::Board;
using Tap = ModeResultBoardMediator::TapAcceptance;
using Close = ModeResultBoardMediator::CloseOrder;

// board, name, result clip, ranking, names block, hides the death board,
// count delay (s), tap, close order
constexpr ModeResultBoardMediator::Traits TRAITS[] = {
    {Board::WorldBoss, "WorldBossResultBoardMediator", true, true, false, false, 1, Tap::WhenCountEnds,
     Close::HideFirst},
    {Board::CorpsGathering, "ArmyJunkResultBoardMediator", false, false, true, true, 0.5, Tap::WhenCountEnds,
     Close::HideFirst},
    {Board::AssassinTask, "AssassinTaskResultBoardMediator", false, false, false, false, 0, Tap::AtOnce,
     Close::HideFirst},
    {Board::ResourceWar, "ResourceBattleEndMediator", true, false, true, true, 0.5, Tap::AtOnce, Close::LeaveFirst},
    {Board::CorpsBattle, "ArmyFightResultBoardMediator", true, true, false, true, 1, Tap::WhenCountEnds,
     Close::LeaveFirst},
    {Board::Battlefield, "PvpFbEndBoardMediator", true, true, false, true, 1, Tap::WhenCountEnds, Close::HideFirst},
    {Board::MessFight, "MessFightResultBoardMediator", false, true, false, false, 1, Tap::WhenCountEnds,
     Close::HideFirst},
};

// Gives an empty string while the proxy or the own general is missing, a case showRows() has to
// tell from a real name.
std::string ownName() {
    auto generals = rt::find<GeneralInfosProxy>();
    return generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).name : std::string();
}

void shown(const std::shared_ptr<rt::DisplayObject>& part, bool visible) {
    if (part) part->setVisible(visible);
}

std::shared_ptr<rt::MovieClip> clipIn(const std::shared_ptr<rt::DisplayObjectContainer>& row, const char* name) {
    return row ? std::dynamic_pointer_cast<rt::MovieClip>(row->getChildByName(name)) : nullptr;
}

}  // namespace

// The reference points into the static table, so a board may keep it in traits_ for its whole
// life. A value without a row in the table gets the first row.
const ModeResultBoardMediator::Traits& ModeResultBoardMediator::traitsOf(Board board) {
    for (const auto& t : TRAITS)
        if (t.board == board) return t;
    return TRAITS[0];
}

ModeResultBoardMediator::ModeResultBoardMediator(Board board, std::string name, std::shared_ptr<rt::DisplayObject> view)
    : BaseUIMediator(std::move(name), std::move(view)), traits_(traitsOf(board)) {}

// The end callback of a gating count captures this, so no count may outlive the board.
ModeResultBoardMediator::~ModeResultBoardMediator() {
    for (auto& c : counts_) c.kill();
}

std::string ModeResultBoardMediator::clientText(uint32_t id) { return ClientText::get(id); }

// Replaces one mark and does not look at the inserted value again: fill("a{x}b{x}", "x", "5")
// gives "a5b{x}". A text without the mark comes back unchanged, so calls can be nested, one for
// each key.
std::string ModeResultBoardMediator::fill(std::string text, const std::string& key, const std::string& value) {
    const std::string mark = "{" + key + "}";
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

std::shared_ptr<rt::DisplayObject> ModeResultBoardMediator::part(const char* name) const {
    return rt::skinPart(viewComponent().get(), name, getMediatorName());
}

std::shared_ptr<rt::TextField> ModeResultBoardMediator::textPart(const char* name) const {
    return std::dynamic_pointer_cast<rt::TextField>(part(name));
}

// A null holder, a holder that is not a container and a child that is not a text field all end in
// null, so callers need one test only.
std::shared_ptr<rt::TextField> ModeResultBoardMediator::textIn(const std::shared_ptr<rt::DisplayObject>& holder,
                                                               const char* name) {
    auto* box = dynamic_cast<rt::DisplayObjectContainer*>(holder.get());
    return box ? std::dynamic_pointer_cast<rt::TextField>(box->getChildByName(name)) : nullptr;
}

// ---------------------------------------------------------------- first showing

void ModeResultBoardMediator::initChildUI() {
    auto* board = viewContainer();
    if (!board) return;
    veil_ = FightEnd::veil(*board, VEIL_ALPHA, "veil");

    outLabel = textPart("outLabel");
    if (outLabel) outLabel->setText(clientText(TEXT_OUT));
    if (traits_.resultClip) {
        resultMc = std::dynamic_pointer_cast<rt::MovieClip>(part("resultMc"));
        if (resultMc) resultMc->stop();
    }
    if (traits_.ranking)
        for (size_t i = 0; i < ROWS; ++i) {
            // A missing item leaves null in its slot instead of moving the others up, so row i
            // still takes line i.
            rows_[i] =
                std::dynamic_pointer_cast<rt::DisplayObjectContainer>(part(("item" + std::to_string(i)).c_str()));
            shown(rows_[i], false);
            if (auto job = clipIn(rows_[i], "jobIcon")) job->stop();
        }
    if (traits_.namesBlock)
        for (size_t i = 0; i < NAMES; ++i) names_[i] = textPart(("nameText" + std::to_string(i)).c_str());
    bindParts();
}

// ---------------------------------------------------------------- every showing

void ModeResultBoardMediator::initAfterShow() {
    if (traits_.hidesDeathBoard)
        if (auto death = rt::find<BaseUIMediator>(DEATH_BOARD); death && death->isStage()) death->hide();
    // Old counts have to stop before display() starts new ones on the same fields. A gating count
    // left from the last showing could also open the taps too early.
    for (auto& c : counts_) c.kill();
    counts_.clear();
    // Has to come before display(): count() opens the taps at once when its field is missing, and
    // a reset after that would shut them again for good.
    accepting_ = traits_.tap == TapAcceptance::AtOnce;
    // unInit() empties tap_, so a board that opens again listens anew, while a repeated showing
    // without a closing between does not add a second handler.
    if (tap_.empty() && viewComponent())
        tap_.listen(*viewComponent(), rt::MouseEvent::CLICK, [this](rt::Event&) { tapHandle(); });
    display();
}

void ModeResultBoardMediator::showResult(bool win) {
    if (resultMc) resultMc->gotoAndStop(win ? 1 : 2);
}

// Walks the rows, not the list: with 3 lines rows 0 to 2 show and 3 and 4 hide, and lines after
// the fifth are dropped. A null entry hides its own row without moving later lines up.
void ModeResultBoardMediator::showRows(
    const std::vector<FightResultRankVoPtr>& lines,
    const std::function<void(rt::DisplayObjectContainer& row, const FightResultRankVo& line)>& columns) {
    const std::string own = ownName();
    for (size_t i = 0; i < ROWS; ++i) {
        const auto& row = rows_[i];
        if (!row) continue;
        const FightResultRankVo* line = i < lines.size() ? lines[i].get() : nullptr;
        row->setVisible(line != nullptr);
        if (!line) continue;
        const std::string name = line->player ? coreOf(*line->player).name : std::string();
        if (auto t = textIn(row, "rankText")) t->setText(std::to_string(line->rank));
        if (auto t = textIn(row, "nameText")) t->setText(name);
        // The vocation's id is used directly as the frame number; frame 1 stands in when the line
        // has no player or the player no vocation.
        if (auto job = clipIn(row, "jobIcon"))
            job->gotoAndStop(line->player && fightOf(*line->player).vocation ? int(fightOf(*line->player).vocation->id)
                                                                             : 1);
        // Without the first test an empty own name would match a line without a player, whose name
        // is empty too.
        shown(row->getChildByName("selfBg"), !own.empty() && name == own);
        columns(*row, *line);
    }
}

void ModeResultBoardMediator::showNames(const std::vector<NameEntry>& entries) {
    for (size_t i = 0; i < NAMES; ++i) {
        if (!names_[i]) continue;
        // Two ways to be missing: the pointer is null past the end of the list, and an entry
        // within it may be an empty optional. Both get the placeholder text.
        const NameEntry* entry = i < entries.size() ? &entries[i] : nullptr;
        names_[i]->setText(entry && *entry ? "【" + (*entry)->first + "】" + (*entry)->second
                                           : " " + clientText(TEXT_NO_NAME));
    }
}

void ModeResultBoardMediator::count(const std::shared_ptr<rt::TextField>& field, int32_t value, double delay,
                                    bool gatesTap, const std::string& pattern) {
    if (!field) {
        // Without a field there is no tween whose end could open the taps, so a board that waits
        // for this count could never be closed by a tap.
        if (gatesTap) acceptTaps();
        return;
    }
    // Keeps the text of an earlier showing from standing there during the delay. Without a delay
    // the caller's own starting text is left alone.
    if (delay > 0) field->setText("");
    std::function<void()> done;
    if (gatesTap) done = [this] { acceptTaps(); };
    // The handle is kept so that the next showing, unInit() or the destructor can stop the count
    // midway.
    counts_.push_back(TextTool::scrollNumberStr(
        field, pattern, 0, value, {.seconds = COUNT_SECONDS, .delay = delay, .callback = done, .html = false}));
}

// ---------------------------------------------------------------- closing

void ModeResultBoardMediator::tapHandle() {
    if (!accepting_) return;
    if (traits_.close == CloseOrder::LeaveFirst) {
        // Taps go first, so a second tap during the leave or the hide is refused. For this order
        // unInit() sends nothing itself, which leaves one leave event for each closing.
        dropTaps();
        leaveRoom();
        hide();
    } else {
        // The board is off the stage before the room hears of the leave.
        closing_ = true;
        // While closing_ is set, an unInit() that runs inside hide() skips its own leaveRoom();
        // the call after the reset sends the event instead.
        hide();
        closing_ = false;
        leaveRoom();
    }
}

// Also serves closings that do not start with a tap: a hide-first board hidden from elsewhere
// leaves the room here. Stopping the counts keeps a late end callback from setting accepting_
// again.
void ModeResultBoardMediator::unInit() {
    dropTaps();
    for (auto& c : counts_) c.kill();
    counts_.clear();
    if (traits_.close == CloseOrder::HideFirst && !closing_) leaveRoom();
}

void ModeResultBoardMediator::dropTaps() {
    tap_.clear();
    accepting_ = false;
}

// The scene is looked up at the moment of the call, so a board that closes after the scene has
// changed sends nothing.
void ModeResultBoardMediator::leaveRoom() {
    if (auto scene = scenes::active(); scene && scene->is(CurrentScene::Kind::Room))
        rt::Facade::getInstance().send(EventConst::QUIT_FB_OUT_EVENT);
}
