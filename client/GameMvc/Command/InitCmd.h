#pragma once
// "GameInit" (body: the root, std::shared_ptr<GameRoot>): the boot command.
//
// 1. Registers what the registry manifest lists, in its order: the six
//    global mediators, the layer manager "GameUIMediator" with the root as
//    view, the other mediators, the command bindings, then the proxies. Rows
//    whose class has no factory yet are skipped; one diagnostic line counts
//    them per kind, and with the setting "trace.registry" on, one line per
//    row names it.
// 2. With GameConst::isConverLoaderList: fetches the asset list and has the
//    downloader bring the device's resource folder up to date (which makes
//    that folder the resource root).
// 3. Loads the loader list "config/loaderlist.xml" under the name "list",
//    pointing every type-2 group (except "task") at the resource root, and
//    takes the compression flag from its first group.
// 4. Builds the login parameter (hosting page, else the channel account).
// 5. Connects SocketProxy, which then logs in.
//
// Each step runs in a handler of the load before it; the start-up bar shows
// every state. A failed asset list stops the start-up with the network
// error text on the bar (the player has to start again). A loader list that
// cannot be read (missing, or refused by a limit of the XML reader) stops it
// with TEXT_LIST_BROKEN on the bar and in one masked alert; a copy of it in
// the device folder is deleted, so the next start fetches it again.
#include <memory>
#include <string>

#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/Command/BodyCommand.h"

class GameRoot;
struct RegistryRow;

class InitCmd : public NoteCommand<EventConst::GAME_INIT> {
public:
    static constexpr const char* ROOT_MEDIATOR = "GameUIMediator";
    // Loader name of the loader list.
    static constexpr const char* LIST_NAME = "list";

    // Texts of the start-up bar.
    static constexpr const char* TEXT_CHECKING = "正在检查更新!";
    static constexpr const char* TEXT_LOADING_LIST = "正在加载资源列表";
    static constexpr const char* TEXT_NETWORK_ERROR = "网络连接错误,请检查网络是否正常!";
    static constexpr const char* TEXT_LIST_BROKEN = "资源列表无法读取,已清除,请重新启动游戏!";

    enum class State { Idle, Registering, CheckingForUpdates, Downloading, LoadingList, Connecting, Stopped };
    static const char* stateName(State s);
    // Where the start-up stands.
    static State state();
    // Drops a start-up in progress (tests).
    static void reset();

    // How many rows were registered and skipped by the last run.
    static inline int registered = 0;
    static inline int skipped = 0;
    // The summary of the rows without a class was written in this run.
    static inline bool summarised = false;

    // Step 1 alone: registers every manifest row that has a class, with one
    // line for the rest (tests of whole features use it without the load
    // chain).
    static void registerManifest(const std::shared_ptr<GameRoot>& main);

    class Loading;  // the load chain of steps 2 to 5

protected:
    void run(const std::shared_ptr<GameRoot>& main) override;
    // Without the root the layer manager gets no view.
    void runWithoutBody(const rt::Notification& note) override;

private:
    // Rows skipped by this run, per kind (mediator, command, proxy).
    struct Skipped {
        int counts[3] = {0, 0, 0};
    };
    static void registMediator(const std::shared_ptr<GameRoot>& main, Skipped& missed);
    static void registCmd(Skipped& missed);
    static void registProxy(Skipped& missed);
    static void missing(const RegistryRow& row, Skipped& missed);
    static void summarise(const Skipped& missed);
};
