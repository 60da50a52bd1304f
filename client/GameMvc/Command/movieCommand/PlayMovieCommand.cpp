#include "GameMvc/Command/movieCommand/PlayMovieCommand.h"

#include "GameMvc/ClassFactories.h"
#include "GameMvc/Command/LoadBarCommand/QueueLoadCommand.h"
#include "GameMvc/Mediator/movie/MovieActionMediator.h"
#include "GameMvc/Proxy/movie/MovieActionProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/Shape.h"
#include "rt/skin/SkinRegistry.h"

namespace {
constexpr int32_t BLACK_BELOW = -5;
constexpr double BLACK_W = 800, BLACK_H = 480;
}  // namespace

void PlayMovieCommand::run(const PlayMovieRequest& body) {
    auto player = rt::find<MovieActionMediator>();
    auto movie = rt::find<MovieActionProxy>();
    if (!player || !movie) {
        rt::trace("PLAY_MOVIE_EVENT: the movie player is not registered; movie", body.id, "is not played");
        return;
    }
    player->func = body.func;
    movie->initMovie(body.id, -1);
    player->clear();
    player->show();
    std::vector<std::string> queue = movie->getRoleSwfName();
    if (movie->sence() > 0) queue.push_back(movie->sDir + std::to_string(movie->sence()));
    if (movie->desc.empty()) {
        stage(*player, *movie);
        return;
    }
    QueueLoadRequest load;
    load.queue = std::move(queue);
    load.desc = movie->desc;
    const int32_t id = movie->id();
    load.func = [id] {
        auto p = rt::find<MovieActionMediator>();
        auto m = rt::find<MovieActionProxy>();
        // A later movie has replaced this one while it loaded: that one plays.
        if (p && m && m->id() == id) stage(*p, *m);
    };
    // An asset that fails to load leaves its part out; the movie plays all the same.
    load.failFunc = load.func;
    send(QueueLoadCommand::QUEUE_LOAD, std::move(load));
}

void PlayMovieCommand::stage(MovieActionMediator& player, const MovieActionProxy& movie) {
    const int32_t sence = movie.sence();
    std::shared_ptr<rt::DisplayObject> background;
    if (sence < BLACK_BELOW) {
        auto black = rt::make<rt::Shape>();
        black->graphics().beginFill(0x000000);
        black->graphics().drawRect(0, 0, BLACK_W, BLACK_H);
        black->graphics().endFill();
        background = black;
    } else if (sence > 0) {
        const std::string library = movie.sDir + std::to_string(sence);
        background = rt::createSkin(library, "skin_" + library);
        if (auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(background.get())) {
            if (auto clog = holder->getChildByName("clogMC")) clog->setVisible(false);
        }
    }
    if (background && player.bgLayer) player.bgLayer->addChild(background);
    player.setSteps(movie.steps());
    player.startAction();
}

GAME_COMMAND(PlayMovieCommand)
