#pragma once
// The zippo board's fire page ("ZippoFireMediator", the skin child
// "tab3board"). The player opens an arc of fire sources above the zippo
// with the source clip, chooses one, and taps the zippo: with room in the
// blood pool, the arc closed, fire actions left and the source's cost
// payable (army votes; gold after a confirmation of alert index 20; free),
// a 3000 ms fire plays and then `ZippoProxy.fire(true, source id)` goes out
// (also when the board was closed meanwhile). The fire reply re-arms the
// page; the blood pool's change (the player-value update) moves the bar
// with a rising number.
//
// The arc: the sources the player's VIP level allows, in table order, and
// the first one it does not (locked, grey, its VIP logo showing the level);
// with n cells of N sources the step is 35 + 10 (N - n) degrees and the
// first angle -90 - step (n - 1) / 2, on a circle of radius 120 about
// (322, 170).
//
// A pool maximum of 0 counts as full and draws an empty bar (no division).
//
// Skin children: sourceMC0 .. sourceMC3 (frame per source id; moneyLogo
// with moneyLabel, vipLogo with lvLabel), woman (labels "fire", "success",
// "stand"), fire, talk (label), effect (label "start"), zippoEffect,
// tip_mc (label), timeLabel, blood, bloodBg, bloodMask.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/ComponentBaseMediator.h"
#include "VO/GeneralVOPtr.h"
#include "VO/zippo/ZippoVO.h"
#include "rt/core/EventDispatcher.h"
#include "rt/core/Timers.h"

namespace rt {
class TextField;
class DisplayObjectContainer;
class MovieClip;
class ClipPlayer;
}  // namespace rt
class ImageComponent;
class BitmapText;

class ZippoFireMediator : public ComponentBaseMediator {
public:
    static constexpr const char* NAME = "ZippoFireMediator";
    static constexpr const char* LIBRARY = "zippoSwf";
    static constexpr const char* BUBBLE_ID = "zippo";
    static constexpr size_t CELLS = 4;
    static constexpr double FIRE_MS = 3000, TIP_MS = 5000;
    static constexpr double CENTRE_X = 322, CENTRE_Y = 170, RADIUS = 120;
    static constexpr double SOURCE_X = 358, SOURCE_Y = 181;
    static constexpr uint32_t TEXT_COUNT = 9006, TEXT_NO_FIRE = 9007, TEXT_GOLD_ASK = 9009, TEXT_TALK = 9010,
                              TEXT_BLOOD = 9014, TEXT_TIP_ARC = 9015, TEXT_SOURCE_TIP = 9016, TEXT_ZIPPO_TIP = 9017,
                              TEXT_TIP_LOCKED = 9018, TEXT_TIP_COST = 9019, TEXT_TIP_FULL = 9031, TEXT_VOTES = 1001,
                              TEXT_GOLD = 1003;
    static constexpr int32_t ALERT_INDEX = 20;

    // One cell of the arc.
    struct Place {
        double angle, x, y;
    };
    struct Arc {
        size_t usable = 0;    // cells the VIP level allows
        bool locked = false;  // one more cell, locked
        double step = 0;
        std::vector<Place> places;  // usable cells, then the locked one
    };
    // The arc for these source levels at this VIP level.
    static Arc layoutArc(const std::vector<uint32_t>& levels, int32_t vip);

    explicit ZippoFireMediator(std::string name = NAME, std::shared_ptr<rt::DisplayObject> view = nullptr);
    ~ZippoFireMediator() override;

    void init(std::shared_ptr<rt::DisplayObject> view = nullptr) override;
    void setData(const ZippoVOPtr& zippo);
    void initFire();
    void setFireTime(int32_t count);
    int32_t fireTime() const { return _fireTime; }
    std::string getZippoSourceName() const;
    void clearSource();
    void updateZippoSource();
    void changeBlood(const PlayerVOPtr& player, int32_t change);

    // The taps.
    void sourceClipTap();
    void sourceCellTap(size_t index);
    void zippoTap();

    bool arcOpen() const;
    bool firing() const { return fireTimer_.running(); }
    int32_t selectedIndex = 0;
    const std::vector<ZippoSourceVOPtr>& sources() const { return sources_; }

    std::shared_ptr<ImageComponent> image;
    std::shared_ptr<rt::DisplayObjectContainer> fireSourceMC;
    std::shared_ptr<rt::DisplayObjectContainer> firstCell() const { return cells_[0]; }
    const std::array<std::shared_ptr<rt::DisplayObjectContainer>, CELLS>& cells() const { return cells_; }
    std::shared_ptr<rt::DisplayObjectContainer> tipMc, talk;
    std::shared_ptr<rt::DisplayObject> zippoEffect, fireMc, blood, bloodBg, bloodMask;
    std::shared_ptr<rt::TextField> timeLabel;
    std::shared_ptr<rt::ClipPlayer> woman, effect, sourcePlayer;
    // The rising number while it shows.
    std::shared_ptr<BitmapText> risingNumber;
    double maskScale() const;

private:
    void layOut();
    void startFire();
    void endFire();
    void showTip(const std::string& text);
    void hideTip();
    void showSourcePicture();
    void setBarAtOnce(const PlayerVO& player);
    void riseNumber();
    void armSourceClip(bool on);
    void armZippo(bool on);

    std::vector<ZippoSourceVOPtr> sources_;
    std::array<std::shared_ptr<rt::DisplayObjectContainer>, CELLS> cells_{};
    std::shared_ptr<rt::DisplayObject> sourcePicture_;
    int32_t _fireTime = 0;
    PlayerVOPtr _self;
    int32_t _changeValue = 0;
    bool zippoArmed_ = false, sourceArmed_ = false;
    rt::TimerScope fireTimer_;
    uint32_t firingSource_ = 0;
    rt::ListenerScope cellListeners_, listeners_;
    rt::ListenerId zippoListener_ = 0, sourceListener_ = 0;
};
