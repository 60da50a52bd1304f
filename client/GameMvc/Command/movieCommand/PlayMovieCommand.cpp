/*
 * Stages a scripted movie in three steps: run resets the player and reads the movie, stage finds
 * the background, cast adds the figures and starts the action. Control can leave this path twice,
 * for the load bar and for a scene that is not up yet. The callbacks for both look the mediator
 * and proxy up again and compare movieSerial with the number they captured, so a callback left
 * over from a replaced movie does not touch the new one.
 */
#include "GameMvc/Command/movieCommand/PlayMovieCommand.h"

#include "GameLogic/Event/LoadBarBodies.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Mediator/newScene/CityMediator.h"
#include "GameMvc/Mediator/newScene/FieldMediator.h"
#include "GameMvc/Proxy/movie/MovieActionProxy.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinRegistry.h"
#include "tool/IosTool.h"
#include "tool/SoundTool.h"

namespace {
constexpr int32_t BLACK_BELOW = -5;
constexpr double BLACK_W = 800, BLACK_H = 480;
constexpr int32_t FIRST_MOVIE = 1;
constexpr const char* FIRST_MOVIE_MUSIC = "kc_1";
constexpr const char* CUT_SCENE_LIBRARY = "cg1";

// A picture of the field (or city) scene without its actors, once that
// scene is the active one; null before.
std::shared_ptr<rt::DisplayObject> scenePicture(bool field) {
    std::shared_ptr<BaseSceneMediator> scene;
    if (field) scene = rt::find<FieldMediator>();
    else scene = rt::find<CityMediator>();
    if (!scene || !scene->inScene()) return nullptr;
    auto picture = scene->getBgBitmap();
    // With IosTool::scale at 2 the city's bitmap is drawn at 0.5. A scale of 0 or less skips the
    // division and leaves the bitmap at its own size.
    auto bitmap = rt::make<rt::Bitmap>(picture);
    // The city's picture is in device pixels.
    if (!field && IosTool::scale > 0) bitmap->setScale(1 / IosTool::scale);
    return bitmap;
}

// Movie 1 plays its own music and starts the first cut-scene's library
// loading behind it.
void firstMovieExtras() {
    SoundTool::stopMusic(false);
    SoundTool::playMusic(FIRST_MOVIE_MUSIC);
    if (auto library = rt::AssetQueue::get().find(CUT_SCENE_LIBRARY)) {
        library->load();
    } else {
        rt::trace("PLAY_MOVIE_EVENT: the loader list has no", CUT_SCENE_LIBRARY, "; it is not preloaded");
    }
}
}  // namespace

void PlayMovieCommand::run(const PlayMovieRequest& body) {
    auto player = rt::find<MovieActionMediator>();
    auto movie = rt::find<MovieActionProxy>();
    if (!player || !movie) {
        rt::trace("PLAY_MOVIE_EVENT: the movie player is not registered; movie", body.id, "is not played");
        return;
    }
    // The movie in play ends first: nothing of it can reach this one.
    player->stop();
    // Set after stop, because stop drops the continuation it finds; in the other order this movie
    // would lose its own.
    player->func = body.func;
    movie->initMovie(body.id, -1);
    player->show();
    std::vector<std::string> queue = movie->getRoleSwfName();
    // For sence 3 this is sDir followed by "3". stage builds the same name to create the skin, so
    // the two must change together.
    if (movie->sence() > 0) queue.push_back(movie->sDir + std::to_string(movie->sence()));
    if (body.id == FIRST_MOVIE) firstMovieExtras();
    // Without a loading text the queue built above is dropped and staging happens inside this
    // call, before run returns.
    if (movie->desc.empty()) {
        stage(*player, *movie);
        return;
    }
    QueueLoadRequest load;
    load.queue = std::move(queue);
    load.desc = movie->desc;
    // Read once the new movie is set up, and captured by value, so the load callback can tell
    // whether the player still holds this movie.
    const uint64_t serial = player->movieSerial();
    load.func = [serial] {
        auto p = rt::find<MovieActionMediator>();
        auto m = rt::find<MovieActionProxy>();
        // A later movie has replaced this one while it loaded: that one plays.
        if (p && m && p->movieSerial() == serial) stage(*p, *m);
    };
    // An asset that fails to load leaves its part out; the movie plays all the same.
    load.failFunc = load.func;
    send(LoadBarNotes::QUEUE_LOAD, std::move(load));
}

void PlayMovieCommand::stage(MovieActionMediator& player, const MovieActionProxy& movie) {
    const int32_t sence = movie.sence();
    if (sence == 0 || sence == -1) {
        const bool field = sence == 0;
        const int32_t id = movie.id();
        const uint64_t serial = player.movieSerial();
        // True means "stop trying", not "staged": a picture that arrives after the movie was
        // replaced also ends the wait, without touching the player. False, while the scene is not
        // active, asks for another try. Only values are captured, as the references passed to
        // stage need not outlive the wait.
        auto attempt = [field, serial] {
            auto picture = scenePicture(field);
            if (!picture) return false;
            auto p = rt::find<MovieActionMediator>();
            auto m = rt::find<MovieActionProxy>();
            if (p && m && p->movieSerial() == serial) {
                p->setSence(picture);
                cast(*p, *m);
            }
            return true;
        };
        auto giveUp = [field, id, serial] {
            rt::trace("PLAY_MOVIE_EVENT: no", field ? "field" : "city", "scene came for movie", id,
                      "; it plays without its background");
            auto p = rt::find<MovieActionMediator>();
            auto m = rt::find<MovieActionProxy>();
            if (p && m && p->movieSerial() == serial) cast(*p, *m);
        };
        player.waitForScene(attempt, giveUp);
        return;
    }
    std::shared_ptr<rt::DisplayObject> background;
    // The limit itself is excluded: -6 gets the black rectangle, while -5 fails both tests and
    // leaves background null.
    if (sence < BLACK_BELOW) {
        auto black = rt::make<rt::Shape>();
        black->graphics().beginFill(0x000000);
        black->graphics().drawRect(0, 0, BLACK_W, BLACK_H);
        black->graphics().endFill();
        background = black;
    } else if (sence > 0) {
        const std::string library = movie.sDir + std::to_string(sence);
        background = rt::createSkin(library, "skin_" + library);
        // The cast of a null background gives null, so a skin that could not be created passes
        // through here and is reported below.
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(background.get())) {
            if (auto clog = holder->getChildByName("clogMC")) clog->setVisible(false);
        }
    }
    if (sence > 0 && !background) {
        rt::trace("PLAY_MOVIE_EVENT: movie", movie.id(), "has no scene", movie.sDir + std::to_string(sence),
                  "; it plays without its background");
    }
    // Backgrounds -2 to -5 are none: the movie plays over the scene.
    player.setSence(background);
    cast(player, movie);
}

// Order matters: sortRoleLevel can only arrange figures that createRole has already added, and
// startAction needs the steps handed over before it.
void PlayMovieCommand::cast(MovieActionMediator& player, const MovieActionProxy& movie) {
    for (const auto& record : movie.roles()) player.createRole(record);
    player.sortRoleLevel();
    player.setSteps(movie.steps());
    player.startAction();
}

GAME_COMMAND(PlayMovieCommand)
