#pragma once
// A treasure box among the actors of a field or a room: placed at its
// record's position with a hand cursor, white while the pointer is over it,
// its `desc` as a tooltip. With `propId` above 0 it shows the flickering
// item picture "collect/" + propId + ".p" (under GameConst::IMAGE_URL) with
// the name above; otherwise the class "skin_treasure_" + skinID of the skin
// library of the loader "treasure_" + skinID, with a transparent tap area
// 10 px larger on each side and the name above it.
//
// open() plays the look from its label "open" (the name goes); the look's
// opening ends with a bubbling "stop" (STOP), on which the scene removes
// the box. A one-frame look, a picture, or a look not built yet raises
// "stop" at once.
#include <functional>
#include <memory>
#include <string>

#include "VO/TreasureVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/display/Sprite.h"

namespace rt {
class AssetLoader;
class Event;
class MovieClip;
class TextField;
}  // namespace rt

class TreasureComponent : public rt::Sprite {
public:
    static constexpr const char* STOP = "stop";
    static constexpr const char* LIBRARY_PREFIX = "treasure_";
    static constexpr const char* CLASS_PREFIX = "skin_treasure_";
    static constexpr double TAP_MARGIN = 10;
    static constexpr double NAME_GAP = 5;

    // Call build() once the box is held by a shared pointer (create() does).
    explicit TreasureComponent(TreasureVOPtr record);
    ~TreasureComponent() override;
    static std::shared_ptr<TreasureComponent> create(TreasureVOPtr record);

    // A scene's box: a record placed right of `rightLimit` (the scene's
    // width less its margin) moves to the first treasure point; taps on the
    // box go to `tapped` and the end of its opening to `stopped`, for as long
    // as the box lives.
    using TapHandler = std::function<void(const std::shared_ptr<TreasureComponent>&, rt::Event&)>;
    using StopHandler = std::function<void(const std::shared_ptr<TreasureComponent>&)>;
    static std::shared_ptr<TreasureComponent> placed(const TreasureVOPtr& record, double rightLimit, TapHandler tapped,
                                                     StopHandler stopped);

    const TreasureVOPtr& data() const { return record_; }
    // The scene's switch: false once the open request went out (a tap then
    // counts as a tap on the ground).
    bool tappable = true;
    void open();
    void removeSelf();
    bool removed() const { return removed_; }
    // The animated look (null for a picture, or before it is built).
    const std::shared_ptr<rt::MovieClip>& look() const { return look_; }
    const std::shared_ptr<rt::TextField>& nameText() const { return name_; }

private:
    void build();
    void buildLook();
    void buildPicture();
    void pictureLoaded();
    // Loads loader_ and runs `then` when it completes, if the box still exists.
    void loadThen(std::function<void()> then);
    void addName(double centreX, double bottomY);

    TreasureVOPtr record_;
    std::shared_ptr<rt::MovieClip> look_;
    std::shared_ptr<rt::Sprite> holder_;  // the picture's one-frame holder
    std::shared_ptr<rt::TextField> name_;
    std::shared_ptr<rt::AssetLoader> loader_;
    rt::ListenerScope listeners_;
    rt::ListenerScope loadListeners_;
    bool removed_ = false;
    bool tooltip_ = false;
};
