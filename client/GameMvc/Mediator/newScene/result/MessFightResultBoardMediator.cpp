/*
 * Fills the free-for-all result board and counts up the player's own points and rank. bindParts()
 * prepares the texts and the digit strip once, then display() turns rankDatas into lines, looks
 * for the own one and starts the counts. Each path through display() ends in acceptTaps(), at once
 * or when the rank count finishes, because the board cannot be closed by a tap before that.
 */
#include "GameMvc/Mediator/newScene/result/MessFightResultBoardMediator.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralCore.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinLibrary.h"
#include "rt/skin/SkinRegistry.h"
#include "rt/text/TextField.h"
#include "tool/bitmap/BitmapText.h"

namespace {

// Where the own rank's digits stand on the board, beside the rank caption.
constexpr double DIGITS_X = 150, DIGITS_Y = 28;

void setText(const std::shared_ptr<rt::TextField>& field, const std::string& text) {
    if (field) field->setText(text);
}

}  // namespace

MessFightResultBoardMediator::MessFightResultBoardMediator(std::string name, std::shared_ptr<rt::DisplayObject> view)
    : ModeResultBoardMediator(Board::MessFight, std::move(name), std::move(view)) {}

// The count's end callback uses `this`, so it is stopped before the object goes.
MessFightResultBoardMediator::~MessFightResultBoardMediator() { rankCount_.kill(); }

void MessFightResultBoardMediator::bindParts() {
    descLabel = textPart("descLabel");
    pointLabel = textPart("pointLabel");
    pointText = textPart("pointText");
    setText(descLabel, clientText(TEXT_DESC));
    setText(pointLabel, clientText(TEXT_POINT));
    setText(pointText, "");
    auto* view = viewContainer();
    auto lib = rt::skinLibrary(LIBRARY);
    // A missing library, class or picture leaves digits_ null; display() allows for that.
    auto glyphs = lib && lib->hasClass(DIGITS) ? lib->getClass(DIGITS).picture() : nullptr;
    if (!view || !glyphs) {
        rt::trace(getMediatorName() + ":", LIBRARY, "has no picture", DIGITS, "; the own rank is not shown");
        return;
    }
    digits_ = std::make_shared<ScrollBitmapText>(glyphs, DIGIT_WIDTH, DIGIT_HEIGHT, DIGIT_SPACING, DIGIT_ORDER);
    digits_->setPosition(DIGITS_X, DIGITS_Y);
    view->addChild(digits_);
}

void MessFightResultBoardMediator::display() {
    std::vector<FightResultRankVoPtr> lines;
    for (const auto& row : rankDatas) {
        // Rows are taken in the order they arrived, without sorting; those past ROWS are dropped.
        if (lines.size() == ROWS) break;
        auto line = std::make_shared<FightResultRankVo>();
        line->rank = row.rank, line->player = row.player, line->kill = row.kill, line->point = row.point;
        lines.push_back(std::move(line));
    }
    showRows(lines, [](rt::DisplayObjectContainer& row, const FightResultRankVo& line) {
        if (auto t = std::dynamic_pointer_cast<rt::TextField>(row.getChildByName("killText")))
            t->setText(std::to_string(line.kill));
        if (auto t = std::dynamic_pointer_cast<rt::TextField>(row.getChildByName("pointText")))
            t->setText(std::to_string(line.point));
    });
    setText(pointText, "");
    // A count left from an earlier showing would go on writing digits and could open the board to
    // taps too early, so it stops before the texts are cleared.
    rankCount_.kill();
    if (digits_) digits_->setText("");
    auto generals = rt::find<GeneralInfosProxy>();
    const std::string own = generals && generals->selfGeneral() ? coreOf(*generals->selfGeneral()).name : std::string();
    const FightResultRankVo* mine = nullptr;
    for (const auto& line : lines)
        if (!own.empty() && line->player && coreOf(*line->player).name == own) {
            mine = line.get();
            break;
        }
    if (!mine) {
        // No own row among the five: nothing counts, so the board closes on
        // the first tap.
        acceptTaps();
        return;
    }
    count(pointText, mine->point, traits().countDelay);
    // Without digits there is no rank count whose end could open the board to taps, so it happens
    // here.
    if (!digits_) {
        acceptTaps();
        return;
    }
    digits_->setText("0");
    rankCount_ = digits_->scroll(0, mine->rank, COUNT_SECONDS, 0, [this] { acceptTaps(); });
}

void MessFightResultBoardMediator::unInit() {
    // Stopped before the base class tears down, so acceptTaps() is not called on a board that is
    // closing.
    rankCount_.kill();
    ModeResultBoardMediator::unInit();
}

GAME_MEDIATOR(MessFightResultBoardMediator)
