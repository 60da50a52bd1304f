/*
 * Loads one movie's settings and works out which assets its cast needs. initMovie must run before
 * getRoleSwfName, which walks the roles it stored and fills in the player's own skin where a role
 * has none.
 */
#include "GameMvc/Proxy/movie/MovieActionProxy.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Proxy/General/GeneralInfosProxy.h"
#include "VO/GeneralLook.h"
#include "VO/GeneralPlace.h"
#include "VO/GeneralTip.h"
#include "xmlUtils/MovieActionXmlUtild.h"

void MovieActionProxy::initMovie(int32_t movieId, int32_t vocation) {
    id_ = movieId;
    vocation_ = vocation;
    sence_ = MovieActionXmlUtild::getSenceById(movieId, vocation);
    desc = MovieActionXmlUtild::getSenceDescById(movieId, vocation);
    if (sence_ > 0) sDir = MovieActionXmlUtild::getSenceDirById(movieId, vocation);
    roles_ = MovieActionXmlUtild::getRolesById(movieId, vocation);
    steps_ = MovieActionXmlUtild::getActionById(movieId, vocation);
}

std::vector<std::string> MovieActionProxy::getRoleSwfName() const {
    int32_t ownSkin = 0;
    if (auto generals = rt::find<GeneralInfosProxy>(); generals && generals->selfGeneral()) {
        ownSkin = skinIdOf(*generals->selfGeneral());
    }
    std::vector<std::string> names;
    // Kept outside the loop so a role without an icon repeats the last portrait: with own skin 12,
    // a skin-0 role followed by one with another skin and hImg 0 gives "role_icon12" twice.
    std::string portrait;
    for (const auto& role : roles_) {
        if (lookOf(*role).storedSkinId() == 0) {
            // Although the method is const, this changes the role record itself.
            tipOf(*role).desc = ROLE_ICON;
            names.push_back(placeOf(*role).dir + std::to_string(ownSkin));
            portrait = ROLE_ICON + std::to_string(ownSkin);
        } else {
            names.push_back(placeOf(*role).dir + std::to_string(skinIdOf(*role)));
            if (lookOf(*role).hImg > 0) portrait = tipOf(*role).desc + std::to_string(lookOf(*role).hImg);
        }
        names.push_back(portrait);
    }
    return names;
}

GAME_PROXY(MovieActionProxy)
