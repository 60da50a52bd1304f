#pragma once
// The marker under one seat of the own formation: the attack order number
// of the general on that seat, or a ring on an empty seat. Made from the
// class "skin_halo" of the skin library of the loader "halo" (children
// `mc`, the ring, frame 1 the idle ring, and `num`, the number clip whose
// frame n shows n). Values set before the library has loaded are kept and
// applied when the skin is built.
//
// Children, bottom to top: the drop target of the formation drag (a
// transparent 20 x 20 square centred on the cell), the ring, the number.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/display/Geometry.h"
#include "view/comm/LoaderSprite.h"

namespace rt {
class MovieClip;
class Shape;
}  // namespace rt
class Role;

class HaloCell : public LoaderSprite {
public:
    static constexpr const char* LOADER = "halo";
    static constexpr const char* SKIN_CLASS = "skin_halo";
    static constexpr double HIT_HALF = 10;

    HaloCell();

    uint32_t seatIndex = 0;

    int attackSortNum() const { return attackSortNum_; }
    void setAttackSortNum(int n);
    bool canShowNum() const { return canShowNum_; }
    // true: the number shows and the ring hides; false: the ring shows.
    void setCanShowNum(bool show);
    // true: idle (ring back on frame 1, then number or ring as above);
    // false: highlight (the ring plays, once started it is left alone).
    // Nothing before the skin exists.
    void setState(bool idle);
    const std::shared_ptr<rt::Shape>& hitTestArea() const { return hitArea_; }
    const std::shared_ptr<rt::MovieClip>& ring() const { return ring_; }
    const std::shared_ptr<rt::MovieClip>& number() const { return num_; }

protected:
    void skinInit() override;

private:
    void apply();

    int attackSortNum_ = 0;
    bool canShowNum_ = false;
    std::shared_ptr<rt::Shape> hitArea_;
    std::shared_ptr<rt::MovieClip> ring_;
    std::shared_ptr<rt::MovieClip> num_;
};

// The body of "FORMATION_INIT": what the formation drag may move (the
// followers in their order, then the own role), the cells it drops on and
// the formation origin.
struct FormationInitBody {
    std::vector<std::shared_ptr<Role>> roleArr;
    std::vector<std::shared_ptr<HaloCell>> haloArr;
    rt::Point lineupCellStartPoint;
};
