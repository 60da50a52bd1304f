/*
 * Holds the session parameters in one static record that is built on first use. Readers keep a
 * reference to that same object, and both a commit and a reset assign over it whole, so a held
 * reference sees the new values.
 */
#include "VO/ArgsInitVo.h"

#include "GameLogic/ClassReset.h"

namespace {
ArgsInitVo& current() {
    static ArgsInitVo vo;
    return vo;
}
}  // namespace

const ArgsInitVo& ArgsInitVo::instance() { return current(); }

void ArgsInitVo::commit(ArgsInitVo next, rt::PassKey<R_ArgsInitCmd>) { current() = std::move(next); }

void ArgsInitVo::reset() { current() = ArgsInitVo{}; }

// The parameters of one login.
GAME_CLASS_RESET(ArgsInitVo, Game) { ArgsInitVo::reset(); }
