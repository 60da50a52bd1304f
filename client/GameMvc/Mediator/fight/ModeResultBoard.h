#pragma once
// The skeleton of the result boards of the timed event modes that run in
// dungeon rooms (world boss and corps boss, corps gathering, assassination
// task, resource war, corps battle, battlefield, free-for-all). The mode's reader writes
// the board's public fields and opens it with "SHOW_UI"; the board reads
// them at every showing. Plain screens (no frame, no close button), bound
// to their skin on the first showing and kept.
//
// First showing: the skin stands centred across the stage over a black
// veil of 0.8 that covers the stage and belongs to the view (so a tap
// anywhere is a tap on the board); "outLabel" shows client text 4733; a
// result clip "resultMc" stops; the five ranking rows "item0".."item4" hide
// (their "jobIcon" clips stopped).
//
// Every showing: on the boards that say so, an open room death board
// ("FbDeathMediator") hides; then the board shows its values: "resultMc"
// on frame 1 for a win, 2 for a defeat; row i shows and is filled when the
// list has line i (rankText, nameText, the mode's columns, jobIcon on the
// vocation's frame, selfBg only where the name is the own commander's), else
// it hides; the names block ("nameText0".."nameText2": "【a】b", or " " and
// client text 4845 for a missing entry); award texts count from 0 to their
// value over 1 s after the mode's delay. A tap is accepted at once or when
// the count the mode names ends; taps before do nothing.
//
// Closing, in the mode's order. Hide first: the board hides, and whenever it
// leaves the stage it drops its tap handler and, while the dungeon room is
// the active scene, sends "QUIT_FB_OUT_EVENT" (after a tap, once the view
// is off the stage, so the room no longer finds it shown). Leave first: the board drops
// its tap handler, sends "QUIT_FB_OUT_EVENT" while the room is active, and
// only then hides, so the room's leave operation still finds it shown.
//
// The differences of the seven boards are the rows of one table
// (ModeResultBoard.cpp, traitsOf); each board's own texts are its display().
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameMvc/Mediator/BaseUIMediator.h"
#include "VO/fight/FightResultRankVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/tween/Tween.h"

namespace rt {
class MovieClip;
class Shape;
class TextField;
}  // namespace rt

class ModeResultBoardMediator : public BaseUIMediator {
public:
    enum class Board { WorldBoss, CorpsGathering, AssassinTask, ResourceWar, CorpsBattle, Battlefield, MessFight };
    enum class TapAcceptance { AtOnce, WhenCountEnds };
    enum class CloseOrder { HideFirst, LeaveFirst };
    struct Traits {
        Board board;
        const char* name;      // the registered name
        bool resultClip;       // "resultMc" by the win flag
        bool ranking;          // five rows "item0".."item4"
        bool namesBlock;       // "nameText0".."nameText2"
        bool hidesDeathBoard;  // every showing hides an open room death board
        double countDelay;     // seconds before the counts start
        TapAcceptance tap;
        CloseOrder close;
    };
    static const Traits& traitsOf(Board board);

    static constexpr size_t ROWS = 5, NAMES = 3;
    static constexpr uint32_t TEXT_OUT = 4733, TEXT_NO_NAME = 4845;
    static constexpr double VEIL_ALPHA = 0.8, COUNT_SECONDS = 1;
    static constexpr const char* DEATH_BOARD = "FbDeathMediator";

    // An entry of the names block: two texts, or none.
    using NameEntry = std::optional<std::pair<std::string, std::string>>;

    ~ModeResultBoardMediator() override;

    const Traits& traits() const { return traits_; }
    // Taps close the board now.
    bool tapAccepted() const { return accepting_; }

    std::shared_ptr<rt::TextField> outLabel;
    std::shared_ptr<rt::MovieClip> resultMc;
    const std::shared_ptr<rt::Shape>& veil() const { return veil_; }
    const std::array<std::shared_ptr<rt::DisplayObjectContainer>, ROWS>& rows() const { return rows_; }
    const std::array<std::shared_ptr<rt::TextField>, NAMES>& names() const { return names_; }

protected:
    ModeResultBoardMediator(Board board, std::string name, std::shared_ptr<rt::DisplayObject> view);

    void initChildUI() override;
    void initAfterShow() override;
    void unInit() override;

    // The board's own children, once at the first showing.
    virtual void bindParts() {}
    // The board's values, at every showing (after the shared parts).
    virtual void display() = 0;

    std::shared_ptr<rt::DisplayObject> part(const char* name) const;
    std::shared_ptr<rt::TextField> textPart(const char* name) const;
    static std::shared_ptr<rt::TextField> textIn(const std::shared_ptr<rt::DisplayObject>& holder, const char* name);

    void showResult(bool win);
    // Rows from the list; `columns` writes the mode's values into row i.
    void showRows(const std::vector<FightResultRankVoPtr>& lines,
                  const std::function<void(rt::DisplayObjectContainer& row, const FightResultRankVo& line)>& columns);
    void showNames(const std::vector<NameEntry>& entries);
    // Counts the field from 0 to the value over 1 s after `delay` seconds
    // ("{x}" of the pattern takes the value); a field that waits is empty
    // until then. With `gatesTap` the tap is accepted when this count ends
    // (at once when the field is missing).
    void count(const std::shared_ptr<rt::TextField>& field, int32_t value, double delay, bool gatesTap = false,
               const std::string& pattern = "{x}");
    void acceptTaps() { accepting_ = true; }

    // The text with its first "{key}" replaced.
    static std::string fill(std::string text, const std::string& key, const std::string& value);
    static std::string clientText(uint32_t id);

private:
    void tapHandle();
    void dropTaps();
    static void leaveRoom();

    const Traits& traits_;
    std::shared_ptr<rt::Shape> veil_;
    std::array<std::shared_ptr<rt::DisplayObjectContainer>, ROWS> rows_;
    std::array<std::shared_ptr<rt::TextField>, NAMES> names_;
    std::vector<rt::TweenHandle> counts_;
    bool accepting_ = false;
    bool closing_ = false;  // a tap hides a hide-first board
    rt::ListenerScope tap_;
};
