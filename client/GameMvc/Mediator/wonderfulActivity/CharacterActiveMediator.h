#pragma once
// The weekly carousel tab of the activity center ("CharacterActiveMediator",
// the page "item4"): one card per row of "config/characteractivecfg.txt"
// (row i is the card of weekday i, Sunday first) standing on a ring of
// seven places seen from the front, in a container at the page's origin.
//
// The ring offset r (1 to 7) puts the card of row i at place (r + i) mod 7;
// place 0 is the front. The card in front is the selected one. A tap on a
// side card turns the ring one place per 0.4 s (linear) the shorter way
// until that card is in front; taps are ignored while it turns. A tap on the
// card in front opens its event by its type: 1 battlefield (while row 44 is
// open, else client text 7426), 2 resource battle, 3 free-for-all (while
// row 49 is open, else 7426), 4 corps gathering, 5 corps battle; other
// types do nothing. The cards are stacked by their y, the front on top.
//
// The sign-in state's today decides the glow (updataCardState) and, through
// setCardToDay, which card is in front. Before the server's date has come
// Sunday's card stands in front and no card glows. A new date or a tutorial
// step while the ring turns ends the turn: the cards go to their places at
// once and the card of that day is selected. A table of other than seven
// rows shows its first seven rows on their weekdays' places (one line says
// so); a weekday without a row leaves its place empty.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "GameMvc/Mediator/GuideTargets.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

class CharacterActiveCell;
namespace rt {
class Sprite;
}

class CharacterActiveMediator : public ComponentBaseMediator, public GuideCardDays {
public:
    static constexpr const char* NAME = "CharacterActiveMediator";
    static constexpr int PLACES = 7;
    static constexpr double TURN_SECONDS = 0.4, SETTLE_MS = 50;
    static constexpr uint32_t TEXT_CLOSED = 7426;

    struct Place {
        double x, y, scale;
    };
    static const std::array<Place, PLACES>& places();

    explicit CharacterActiveMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~CharacterActiveMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    // The glow of every card by today's weekday.
    void updataCardState();
    // Puts the card of that weekday (0 Sunday to 6) in front at once.
    void setCardToDay(int32_t day) override;
    bool guideReady() const override { return hasComponent(); }

    // A tap on the card of that row.
    void tapCard(size_t row);
    // What the card in front opens by its type.
    static void openEvent(int32_t type);

    int32_t offset() const { return r_; }
    int32_t target() const { return target_; }
    bool turning() const { return turning_; }
    // The row of the selected card, -1 for none.
    int selectedRow() const { return selected_; }
    // The place the card of that row stands at (or turns towards).
    int placeOf(size_t row) const { return int((size_t(r_) + row) % PLACES); }
    const std::vector<std::shared_ptr<CharacterActiveCell>>& cards() const { return cards_; }
    const std::shared_ptr<rt::Sprite>& ring() const { return ring_; }

private:
    void placeAll();
    void step();
    void stepDone();
    void sortDepth();
    void stopTurn();

    std::vector<std::shared_ptr<CharacterActiveCell>> cards_;
    std::shared_ptr<rt::Sprite> ring_;
    int32_t r_ = PLACES, target_ = PLACES;
    bool turning_ = false;
    int selected_ = -1;
    rt::TimerScope settle_;
    rt::ListenerScope listeners_;
};
