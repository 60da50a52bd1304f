#pragma once
// The mount board's chip tab ("MountChipMediator", page "clipSkin"): the
// mount's picture with the six chip holes around it and the chip grid
// ("ChipSynethesisMediator", 305 x 305, four a row, gaps of 20, at
// (440, 90)) beside them. A chip dragged from the grid onto a hole goes in
// through the drag router (holes are its drop targets of kind 16); a tap on
// a chip of an unlocked hole takes it off ("MOUNT_CHIP_ACTION_S" [2, hole])
// at once. A closed hole shows the lock badge and, on a tap, client text
// 7341 + hole; it opens only when the server sends the open action (a tap
// does not offer to open it). The link "LinkText" (client text 3056) opens
// the mall on its tab 2.
//
// The hole views are made once, from the mount record at the first showing;
// afterwards they change only through "MOUNT_CHIP_CHNAGE". The page stays
// hidden until the first mount record.
#include <array>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Geometry.h"

class ChipItemView;
class ImageComponent;
class MountProxy;
namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt

class MountChipMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "MountChipMediator";
    static constexpr uint32_t TEXT_HOLE = 7341, TEXT_MALL = 3056;
    static constexpr double GRID_X = 440, GRID_Y = 90;
    static constexpr int32_t MALL_TAB = 2;
    // Where the picture of models 1 to 9 stands; other models take the first.
    static constexpr std::array<rt::Point, 9> MODEL_PLACES{
        {{103, 216}, {103, 216}, {109, 182}, {95, 174}, {104, 195}, {100, 193}, {102, 100}, {76, 166}, {91, 110}}};
    static constexpr std::array<rt::Point, 6> HOLE_PLACES{
        {{35, 84}, {182, 84}, {320, 84}, {35, 346}, {182, 346}, {320, 346}}};

    explicit MountChipMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~MountChipMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void show() override;

    static rt::Point modelPlace(int32_t modelId);
    // A tap on hole 0-5.
    void tapHole(size_t hole);
    bool built() const { return built_; }

    std::array<std::shared_ptr<ChipItemView>, 6> chipviews{};
    std::shared_ptr<ImageComponent> modelComponent;
    std::shared_ptr<rt::TextField> linkText;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(const rt::Notification& note) override;

private:
    void build(rt::DisplayObjectContainer& page);
    void placeModel();
    void setHoleLock(ChipItemView& view, bool locked);

    std::shared_ptr<MountProxy> mp;
    bool built_ = false;
    rt::ListenerScope listeners_;
};
