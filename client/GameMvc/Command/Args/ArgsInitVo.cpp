#include "GameMvc/Command/Args/ArgsInitVo.h"

#include "GameLogic/ClassReset.h"

ArgsInitVo& ArgsInitVo::instance() {
    static ArgsInitVo vo;
    return vo;
}

// The parameters of one login.
GAME_CLASS_RESET(ArgsInitVo, Game) { ArgsInitVo::instance() = ArgsInitVo{}; }
