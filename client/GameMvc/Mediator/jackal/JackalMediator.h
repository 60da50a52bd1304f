#pragma once
// The fortress board ("JackalMediator", GameConst::JACKAL_CONST, skin
// "JackalSkin" of "jackalSwf", framed; title client text 9902, help 9909):
// the five maps of JackalProxy, each a JackalItemCell on "map1" .. "map5",
// and the resets left in "count_txt" (HTML): client text 9903 with the free
// resets, else 9904 with the paid ones, else the VIP hint (9913: the next
// VIP level that allows more paid resets and how many more; empty from VIP
// 10 on). It opens on the fortress state reply and redraws at each showing
// and on the fortress replies while it shows.
//
// A tap on an open map enters it (op 761). The sweep button asks the sweep
// board's estimate for the map (unless no reset is left on a cleared map,
// 9912, or a sweep runs, 6022) and marks the next fortress room to load for
// the auto-fight board. The reset button resets at once with a free reset
// left; with only paid ones it asks the gold (9916) and a confirmation
// (9905, no-reminder key 5), then resets the map tapped last; with none it
// says so (9941 and the hint, then 9912).
//
// A table of fewer than five maps leaves the clips without a map hidden.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/jackal/FortressMapChoice.h"
#include "GameMvc/Mediator/jackal/JackalItemCell.h"
#include "rt/core/EventDispatcher.h"

namespace rt {
class TextField;
}

class JackalMediator : public BaseBoardMediator, public FortressMapChoice {
public:
    static constexpr const char* NAME = "JackalMediator";
    static constexpr uint32_t TEXT_TITLE = 9902, HELP_ID = 9909, TEXT_FREE_LEFT = 9903, TEXT_PAID_LEFT = 9904,
                              TEXT_VIP_HINT = 9913, TEXT_NONE_LEFT = 9941, TEXT_NO_RESET = 9912, TEXT_SWEEP_RUNS = 6022,
                              TEXT_GOLD_SHORT = 9916, ASK_PAID_RESET = 9905;
    static constexpr size_t MAPS = 5;
    static constexpr int32_t TOP_VIP = 10;
    static constexpr size_t RESET_REMINDER = 4;  // GameConst::ALERT_NOT_POINT_INDEX[4]: key 5

    explicit JackalMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~JackalMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

    // The VIP hint at that VIP level over the "vip" list of the "jackal"
    // settings (entry k - 1 for level k).
    static std::string vipHint(int32_t vipLevel, const std::string& list);
    // The count text from the proxy's counts.
    static std::string countText();

    // Redraws the cells and the count text from JackalProxy.
    void update();

    std::optional<Map> selectedMap() const override;
    std::shared_ptr<JackalItemCell> firstCell() const { return items.empty() ? nullptr : items.front(); }

    std::vector<std::shared_ptr<JackalItemCell>> items;
    std::shared_ptr<JackalItemCell> selectedItem;
    std::shared_ptr<rt::TextField> countTxt;

    void itemClick(const std::shared_ptr<JackalItemCell>& cell);
    void autoClick(const std::shared_ptr<JackalItemCell>& cell);
    void resetClick(const std::shared_ptr<JackalItemCell>& cell);

protected:
    void initBoardUI() override;
    void initAfterShow() override;

private:
    rt::ListenerScope listeners_;
};
