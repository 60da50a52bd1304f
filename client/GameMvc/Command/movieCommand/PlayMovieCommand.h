#pragma once
// "PLAY_MOVIE_EVENT" {id, func}: stages and plays a scripted movie. A movie
// that has not ended is ended first (MovieActionMediator::stop): its
// continuation is dropped uncalled, and its steps, timers, narration and
// dialogue completion can no longer reach the new one, nor can its load or
// its wait for a scene. The movie is read for every vocation (-1), the
// layer is cleared and shown; with a loading text the cast's skins and
// portraits and the scene library load behind the load bar first, without
// one the movie starts at once (also when an asset fails to load: its part
// is left out). Movie 1 also stops the music at once, plays "kc_1" and
// starts the first cut-scene's library "cg1" loading. Then the background:
// below -5 a black 800 x 480 rectangle; above 0 the scene class "skin_" +
// sdir + sence with its "clogMC" hidden (none, with one diagnostic line,
// when that library is not loaded); 0 and -1 a picture of the field or city
// scene without its actors, taken once that scene is the active one (tried
// every 100 ms for a minute, then the movie plays without it); -2 to -5
// none. Then the cast, in script order, sorted by depth, and the steps.
#include "GameLogic/Event/MovieBodies.h"
#include "GameMvc/Command/BodyCommand.h"

class MovieActionMediator;
class MovieActionProxy;

class PlayMovieCommand : public BodyCommand<PlayMovieRequest> {
public:
    // What follows the load: the background and the steps.
    static void stage(MovieActionMediator& player, const MovieActionProxy& movie);
    // The cast and the steps, after the background.
    static void cast(MovieActionMediator& player, const MovieActionProxy& movie);

protected:
    void run(const PlayMovieRequest& body) override;
};
