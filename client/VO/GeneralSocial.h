#pragma once

#include <cstdint>

class GeneralVO;
class PlayerVO;

// Another player as the social panels see it: friend, enemy or stranger, and
// whether they are online.
struct GeneralSocial {
    int32_t socialType = -1;
    int32_t hisFriend = 2;
    bool isOnline = false;
};

GeneralSocial& socialOf(GeneralVO& general);
const GeneralSocial& socialOf(const GeneralVO& general);
GeneralSocial& socialOf(PlayerVO& player);
const GeneralSocial& socialOf(const PlayerVO& player);
