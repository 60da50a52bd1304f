#pragma once

// StoreItemVO is declared beside StoreVo.
#include "VO/mall/StoreVo.h"
