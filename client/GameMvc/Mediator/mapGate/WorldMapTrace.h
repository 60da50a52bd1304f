#pragma once
// What task tracing asks of the world map board ("WorldMapMediator"):
// declared with the gate map's part in GameMvc/Mediator/TraceTargets.h.
#include "GameMvc/Mediator/TraceTargets.h"
