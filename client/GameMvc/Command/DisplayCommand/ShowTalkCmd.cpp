/*
 * Brings a dialogue request to the box in two stages: run makes sure the box's library is present,
 * at once or through a queued load, and open builds the box if needed and passes the lines on.
 * When either stage finds that the box cannot show, endUnshown finishes the dialogue in the way
 * that suits its kind, so the sender still gets its answer. The kind comes from the request or its
 * lines, since no box is there to ask.
 */
#include "GameMvc/Command/DisplayCommand/ShowTalkCmd.h"

#include <variant>

#include "GameLogic/Event/LoadBarBodies.h"
#include "GameLogic/GameConst/EventConst/Story.h"
#include "GameLogic/GameConst/GameConst.boards/Hud.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/MainMediator.h"
#include "GameMvc/Mediator/TalkMediator.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "rt/skin/SkinRegistry.h"

namespace {

// The kind the box would give the request's first line.
int32_t kindOf(const TalkRequest& body) {
    if (const auto* line = std::get_if<TalkVOPtr>(&body.talkkArr)) {
        // A positive sType of the request wins over the line's own: a request with 2 and a line
        // with 1 gives 2. A request with 0 falls back to the line.
        if (body.sType > 0) return body.sType;
        return *line ? (*line)->sType : 0;
    }
    const auto& lines = std::get<std::vector<TalkVOPtr>>(body.talkkArr);
    // For a list the request's sType is not consulted; the first non-null line decides, and a list
    // without one counts as kind 0.
    for (const auto& line : lines)
        if (line) return line->sType;
    return 0;
}

// A dialogue that cannot show ends as its skip would.
void endUnshown(const TalkRequest& body, const std::string& why) {
    rt::trace("SHOW_TALK: the dialogue box cannot show (" + why + "); the dialogue ends as skipped");
    auto& facade = rt::Facade::getInstance();
    switch (kindOf(body)) {
    case TALK_TUTORIAL: facade.send(EventConst::SKIP_TALK); break;
    case TALK_MOVIE: facade.send(EventConst::SKIP_TALK_MOVIE); break;
    case TALK_CHOICES: body.callBackFun(TalkCallback::QUIT); break;
    default: body.callBackFun(std::nullopt); break;
    }
}

}  // namespace

void ShowTalkCmd::run(const TalkRequest& body) {
    const BoardDescriptor& desc = GameConst::TALK_CONST;
    // Loaded, or registered without a loader (built in): at once.
    const auto item = rt::AssetQueue::get().find(desc.swfLoaderName);
    // When a loader item exists, its state alone decides; the skin registry is asked only when
    // there is none.
    if (item ? item->completed() : rt::skinLibrary(desc.swfLoaderName) != nullptr) {
        open(body);
        return;
    }
    QueueLoadRequest load;
    load.queue = {desc.swfLoaderName};
    load.descID = desc.textId();
    // Both callbacks copy the body, because they run after this call and its reference parameter
    // have ended.
    load.func = [body] { ShowTalkCmd::open(body); };
    load.failFunc = [body] {
        endUnshown(body, "its library " + GameConst::TALK_CONST.swfLoaderName + " did not load");
    };
    send(LoadBarNotes::QUEUE_LOAD, std::move(load));
}

void ShowTalkCmd::open(const TalkRequest& body) {
    auto talk = rt::find<TalkMediator>();
    auto layers = rt::find<MainMediator>();
    if (!talk || !layers) {
        endUnshown(body, "no dialogue box or layers are registered");
        return;
    }
    const BoardDescriptor& desc = GameConst::TALK_CONST;
    if (!talk->hasComponent()) talk->build(rt::createSkin(desc.swfLoaderName, desc.skinName));
    if (!talk->usable()) {
        endUnshown(body, "no usable skin " + desc.skinName + " in " + desc.swfLoaderName);
        return;
    }
    // Tested before addTalk, so the layer stays untouched, and before the dereference in
    // setOneTalk below.
    if (const auto* line = std::get_if<TalkVOPtr>(&body.talkkArr); line && !*line) {
        endUnshown(body, "the request holds no line");
        return;
    }
    layers->addTalk(talk->viewComponent());
    if (const auto* lines = std::get_if<std::vector<TalkVOPtr>>(&body.talkkArr)) {
        talk->setMultiTalk(*lines, body.callBackFun,
                           {.auto_ = body.auto_, .auto2 = body.auto2, .isEffect = body.isEffect});
    } else {
        talk->setOneTalk(*std::get<TalkVOPtr>(body.talkkArr), body.callBackFun, body.sType);
    }
}

GAME_COMMAND(ShowTalkCmd)
