#pragma once
// One island on the island map: wraps the island's clip (not a display
// object itself). Skin children: nameText (the island name, chain islands
// only), playerText (the occupant's name), passSp (the occupant's figure,
// occupiable islands only), bgBtn (the island button clip: frame 1 normal,
// frame 2 pointer over), pointMc and pointMc1 (the two markers).
//
// Which islands react, by whether entering uses an entry:
//   it does:       current and passed islands react and carry pointMc1;
//                  pointMc is hidden on every island
//   it does not:   only the current island reacts and carries pointMc;
//                  pointMc1 is hidden on every island
// A reacting island shows the hand, frame 2 under the pointer, and a tap
// sends "DEADLY_ISLAND_ENTER_S" with its id.
#include <cstdint>
#include <memory>

#include "VO/lifeIsland/IslandVo.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/DisplayObject.h"

namespace rt {
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace rt
class ImageComponent;

class LifeIslandComponent {
public:
    // The figure scale of the occupiable islands 13, 14 and 15.
    static constexpr double FIGURE_SCALES[] = {0.75, 0.85, 1};

    explicit LifeIslandComponent(std::shared_ptr<rt::DisplayObject> skin);
    ~LifeIslandComponent();
    LifeIslandComponent(const LifeIslandComponent&) = delete;
    LifeIslandComponent& operator=(const LifeIslandComponent&) = delete;

    std::shared_ptr<rt::DisplayObject> skin;

    const IslandVoPtr& data() const { return data_; }
    // Shows the island (also the same island again, after a change).
    void setData(const IslandVoPtr& island);
    void updataDisplay();
    // The markers and whether the island reacts.
    void setPointMcState(bool deductNeed);

    bool clickable() const { return clickable_; }
    // The skin id of the figure shown last (0 before any).
    int32_t figureSkin() const { return figureSkin_; }
    const std::shared_ptr<ImageComponent>& figure() const { return figure_; }

private:
    void setClickable(bool on);

    IslandVoPtr data_;
    std::shared_ptr<rt::TextField> nameText_, playerText_;
    std::shared_ptr<rt::DisplayObjectContainer> passSp_;
    std::shared_ptr<rt::MovieClip> bgBtn_, pointMc_, pointMc1_;
    std::shared_ptr<ImageComponent> figure_;
    int32_t figureSkin_ = 0;
    bool clickable_ = false;
    rt::ListenerScope clicks_;
};
