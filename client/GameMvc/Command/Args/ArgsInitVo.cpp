#include "GameMvc/Command/Args/ArgsInitVo.h"

ArgsInitVo& ArgsInitVo::instance() {
    static ArgsInitVo vo;
    return vo;
}
