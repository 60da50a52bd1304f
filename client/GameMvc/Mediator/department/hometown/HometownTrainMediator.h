#pragma once
// The team board's training tab, registered as "HometownTrainMediator". It
// holds the page the board hands it, tells the board's drops where its
// training rows are, and works out the quick-training tip every row shows
// and the option box's state.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VO/GeneralVOPtr.h"
#include "VO/TrainVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"
#include "rt/mvc/Facade.h"

class CheckBox;
class TrainListCell;
class VList;

class HometownTrainMediator : public rt::Mediator {
public:
    static constexpr const char* NAME = "HometownTrainMediator";
    static constexpr int32_t TOP_VIP = 10;
    static constexpr int32_t TICKET_KIND = 2;  // reward kinds of the quick-training cost
    static constexpr int32_t GOLD_KIND = 3;
    static constexpr uint32_t TEXT_LEFT = 95;   // quick trainings left: {xx}
    static constexpr uint32_t TEXT_PRICE = 92;  // {xx} of currency {yy}
    static constexpr uint32_t TEXT_FREE = 96;
    static constexpr uint32_t TEXT_TICKET = 1002;
    static constexpr uint32_t TEXT_GOLD = 1003;
    static constexpr uint32_t TEXT_MORE_VIP = 8653;  // VIP {x} gives {y} more
    static constexpr uint32_t TEXT_BOX_VIP = 8654;   // the option box from VIP {x}
    static constexpr uint32_t TEXT_QUALITIES = 54;   // seat quality names, cut at ","
    static constexpr uint32_t TEXT_OPEN_CONFIRM = 91;
    static constexpr uint32_t TEXT_RAISE_CONFIRM = 93;
    static constexpr uint32_t TEXT_OPEN_RECHARGE = 21004;
    static constexpr uint32_t TEXT_RAISE_RECHARGE = 21005;
    static constexpr int32_t MODE_ONE = 1;  // quick-training modes; the second with the option box ticked
    static constexpr int32_t MODE_TWO = 2;

    // One training row as a drop target: its drop area, its seat, whether
    // the seat is open (quality above 0) and the general on it.
    struct DropTarget {
        std::shared_ptr<rt::DisplayObject> hitArea;
        int32_t seatIndex = 0;
        bool open = false;
        GeneralVOPtr general;
    };
    using Cost = TrainCost;
    using FlyOverTip = TrainFlyOverTip;
    enum class BoxState { Hidden, Disabled, Enabled };

    explicit HometownTrainMediator(const std::string& name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : rt::Mediator(name, std::move(view)) {}

    ~HometownTrainMediator() override;

    // Binds the training page (children `selecteBox`, the option box, and
    // `trainList`, the list area); once, from the team board. Then the box
    // rule, the rows and their tips.
    virtual void init(std::shared_ptr<rt::Sprite> page);
    bool hasComponent() const { return hasComponent_; }
    const std::shared_ptr<rt::Sprite>& page() const { return page_; }
    // Redraws the training rows from HometownProxy.trainArr.
    virtual void updataTrainList();
    // Gives every row the quick-training tip and cost (flyOverTip()).
    virtual void setFlyOverTip();
    // Shows, greys or hides the option box by the player's VIP level;
    // nothing before the page is bound.
    void updataFlyOverCheckBox();
    // The training rows from the top.
    virtual std::vector<DropTarget> dropTargets() const;
    // The rows shown, from the top; the first and the last (null without).
    std::vector<std::shared_ptr<TrainListCell>> rows() const;
    std::shared_ptr<TrainListCell> firstCell() const;
    std::shared_ptr<TrainListCell> lastCell() const;
    const std::shared_ptr<VList>& trainList() const { return trainList_; }
    const std::shared_ptr<CheckBox>& selecteBox() const { return selecteBox_; }

    // The tip from the quick trainings left, their [ticket, gold] price and
    // the player's tickets: a ticket price the player can pay first, else a
    // gold price, else free when neither is priced.
    static FlyOverTip flyOverTip(int32_t remain, std::array<int32_t, 2> need, int32_t tickets);
    // From the hometown's state and the player's tickets.
    static FlyOverTip flyOverTip();
    // The tooltip a row's quick button carries: a disabled tip below the top
    // VIP level also names what the next level adds.
    static std::string rowTip(const FlyOverTip& tip, int32_t vipLevel);
    // The option box at that VIP level, and its tooltip ("" for none).
    static BoxState flyOverBoxState(int32_t vipLevel);
    static std::string flyOverBoxTip(int32_t vipLevel);
    // Taps on a row. A closed seat that is not locked asks for the next
    // seat's gold, confirms and opens it; a locked one does nothing.
    void openSeatTap(const TrainVO& seat);
    // The quality button: a priced raise with a next quality in the table
    // asks for the gold and confirms; any other raise goes out at once.
    void levelUpTap(const TrainVO& seat);
    // The quick button, greyed or not: the server answers a tap with no
    // quick training left.
    void quickTap(const TrainVO& seat);
    // Whether the option box is ticked (the second quick-training mode);
    // set by the box once the page is bound.
    bool flyOverTicked = false;
    // Quality name q (counting from 0) of client text 54; "" past its end.
    static std::string qualityName(uint32_t quality);

    // The quality button's tooltip of an open seat at the player's VIP
    // level ("" for none): a seat below the top level's highest quality but
    // at the player's highest names the VIP level that raises it.
    static std::string levelUpTip(const TrainVO& seat, int32_t vipLevel);

    // The tip last given to the rows.
    const FlyOverTip& lastFlyOverTip() const { return tip_; }

private:
    std::shared_ptr<rt::Sprite> page_;
    std::shared_ptr<VList> trainList_;
    std::shared_ptr<CheckBox> selecteBox_;
    std::shared_ptr<rt::DisplayObjectContainer> listSkin_;
    rt::ListenerScope listeners_;
    bool hasComponent_ = false;
    FlyOverTip tip_;
};
