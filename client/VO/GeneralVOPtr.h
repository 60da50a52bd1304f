#pragma once

#include <memory>

// The general and the player's own record, declared only: the many files
// that pass generals around (stores, boards, cells, the scene's roles)
// hold them by pointer and do not rebuild when the record changes. Files
// that read a general's fields include VO/GeneralVO.h (VO/PlayerVO.h for
// the player's own values).
class GeneralVO;
class PlayerVO;
using GeneralVOPtr = std::shared_ptr<GeneralVO>;
using PlayerVOPtr = std::shared_ptr<PlayerVO>;
