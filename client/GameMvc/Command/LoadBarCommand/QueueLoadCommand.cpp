/*
 * Runs queued loads and keeps the shared load bar in step with them. A request is resolved to one
 * asset item; if that is missing or has nothing left to load, finish ends it at once, otherwise it
 * joins the set of loads under way, listens to its item and shows the bar. Completion and failure
 * events lead to the same finish, which calls the requester back.
 */
#include "GameMvc/Command/LoadBarCommand/QueueLoadCommand.h"

#include <memory>
#include <set>

#include "GameLogic/ClassReset.h"
#include "GameLogic/GameConst/EventConst/Shell.h"
#include "GameMvc/ClassFactories.h"
#include "rt/assets/AssetQueue.h"
#include "rt/core/Trace.h"
#include "view/loadBar/LoadBarRequest.h"

namespace {

// One queued load under way; it lives (held by the set below) until its
// item ends.
struct QueuedLoad : std::enable_shared_from_this<QueuedLoad> {
    std::shared_ptr<rt::AssetItem> item;
    QueueLoadRequest request;
    std::string names;
    rt::ListenerScope listeners;
};

std::set<std::shared_ptr<QueuedLoad>>& underWay() {
    static std::set<std::shared_ptr<QueuedLoad>> loads;
    return loads;
}

// Hides the bar unless another queued load still shows it.
void hideBar() {
    if (underWay().empty()) rt::Facade::getInstance().send(EventConst::LOADBAR_VISIBLE, false);
}

void finish(const std::shared_ptr<QueuedLoad>& load, bool ok) {
    // The order matters. Dropping the listeners stops further events, and the load must leave the
    // set before hideBar looks whether it is empty. The callback comes last because it may queue
    // another load, whose bar would otherwise be hidden again. The caller's shared pointer keeps
    // the load usable after the erase.
    load->listeners.clear();
    underWay().erase(load);
    hideBar();
    if (ok) {
        if (load->request.func) load->request.func();
        return;
    }
    rt::trace("queueLoad:", load->names, "failed:", load->item ? load->item->errorText() : std::string("not found"),
              load->request.failFunc ? "; the caller is told" : "; its action is skipped");
    if (load->request.failFunc) load->request.failFunc();
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ",") + n;
    return out;
}

}  // namespace

int QueueLoadCommand::running() { return static_cast<int>(underWay().size()); }

void QueueLoadCommand::reset() {
    // Neither callback of a forgotten load runs, and no notification hides the bar.
    for (auto& l : underWay()) l->listeners.clear();
    underWay().clear();
}

void QueueLoadCommand::run(const QueueLoadRequest& body) {
    auto load = std::make_shared<QueuedLoad>();
    load->request = body;
    load->names = joined(body.queue);
    const std::string desc = body.desc.value_or("");
    const uint32_t descID = body.descID.value_or(0);
    auto& queue = rt::AssetQueue::get();

    if (body.queue.size() == 1) {
        const std::string& name = body.queue.front();
        if (name.empty()) return;  // a single empty name does nothing at all
        load->item = queue.find(name);
        if (!load->item) {
            rt::trace("queueLoad: the loader list has no", name);
            // The load is not in the set yet, so the erase in finish does nothing, but the bar is
            // still hidden if no other load is running.
            finish(load, false);
            return;
        }
        if (load->item->completed()) {
            finish(load, true);
            return;
        }
    } else {
        // Empty names are passed over in a list: for "a", "", "b" only a and b must be known, and
        // one unknown name fails the whole load.
        load->item = queue.pendingGroup(body.queue);
        for (const auto& name : body.queue) {
            if (!name.empty() && !queue.find(name)) {
                // pendingGroup has left it out (with its own line); the
                // load cannot give what was asked for.
                finish(load, false);
                return;
            }
        }
        // No members means nothing to wait for, which counts as success; the function then runs
        // before this command returns.
        if (auto* group = dynamic_cast<rt::AssetGroup*>(load->item.get()); !group || group->members().empty()) {
            finish(load, true);
            return;
        }
    }

    // The set holds the load once this function returns, and it must do so before load() is
    // called, since an item may end inside that call.
    underWay().insert(load);
    // The load owns its listeners, so they hold it weakly to avoid a cycle.
    std::weak_ptr<QueuedLoad> weak = load;
    load->listeners.listen(*load->item, rt::Event::COMPLETE, [weak](rt::Event&) {
        if (auto l = weak.lock()) finish(l, true);
    });
    load->listeners.listen(*load->item, rt::ErrorEvent::IO_ERROR, [weak](rt::Event&) {
        if (auto l = weak.lock()) finish(l, false);
    });
    load->listeners.listen(*load->item, rt::ProgressEvent::PROGRESS, [weak](rt::Event&) {
        if (auto l = weak.lock()) rt::Facade::getInstance().send(EventConst::LOADBAR_PROGRESS, l->item->progress());
    });
    load->item->load();
    // In that case finish has already dealt with the bar; showing it now would leave it up with no
    // load to hide it.
    if (underWay().count(load) == 0) return;  // ended inside load()
    LoadBarRequest bar;
    bar.visible = true;
    if (desc.empty()) bar.descID = descID;
    else bar.desc = desc;
    send(EventConst::LOADBAR_VISIBLE, bar);
}

GAME_COMMAND(QueueLoadCommand)

GAME_CLASS_RESET(QueueLoadCommand, Game) { QueueLoadCommand::reset(); }
