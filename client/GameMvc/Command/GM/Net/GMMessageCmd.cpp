/*
 * Sorts a typed line into a local tool or a server request. The tools are tried in turn and each
 * returns when it matches, which keeps its text from reaching request at the end.
 */
#include "GameMvc/Command/GM/Net/GMMessageCmd.h"

#include "GameLogic/Event/DisplayBodies.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameLogic/GameConst/GameConst.h"
#include "GameMvc/ClassFactories.h"
#include "GameMvc/Mediator/OpenSystemBoardMediator.h"
#include "GameMvc/Proxy/guide/TaskGuideProxy.h"
#include "GameMvc/Proxy/newScene/FieldSceneProxy.h"
#include "rt/core/Trace.h"
#include "rt/display/Stage.h"
#include "tool/NumberText.h"
#include "tool/StringTool.h"

void GMMessageCmd::run(const std::string& text) {
    if (text == MEMORY) {
        send(EventConst::MEMORYDEBUG, GameConst::stage);
        return;
    }
    const std::vector<std::string> words = StringTool::split(text, " ");
    // "guide 3" gives two words and starts guide 3, while "guide" alone or "guide 3 now" falls
    // through to the server.
    if (words.size() == 2 && words[0] == GUIDE) {
        startGuide(words[1]);
        return;
    }
    if (words.size() == 2 && words[0] == OPEN) {
        presentFeature(words[1]);
        return;
    }
    request(text);
}

void GMMessageCmd::startGuide(const std::string& number) {
    // Set before the guide proxy is looked up, so the flag stays set even when no guide can start.
    if (auto field = rt::find<FieldSceneProxy>()) field->isFirstFight = true;
    auto guide = rt::find<TaskGuideProxy>();
    if (!guide) {
        rt::trace("GMMessageCmd: no TaskGuideProxy; guide", number, "does not start");
        return;
    }
    guide->startStudyGuide(NumberText::toInt(number));
}

void GMMessageCmd::presentFeature(const std::string& number) {
    if (auto board = rt::find<OpenSystemBoardMediator>()) {
        // A fresh row clears what an earlier "open" left in it.
        board->gmRow = OpenLvRow{};
        board->gmRow.introduceID = NumberText::toInt(number);
        board->gmRow.tweenTarget = "mountBtn";
        board->gmRow.tweenMediator = "RightBottomMediator";
        // The list points at the board's own row, which outlives this call; a local row would not.
        board->introduces = {&board->gmRow};
        board->backFun = [number] { rt::trace("GMMessageCmd: introduction", number, "presented"); };
    }
    send(EventConst::SHOW_UI, OpenSystemBoardMediator::showing());
}

GAME_COMMAND(GMMessageCmd)
