#pragma once
// A board whose content is one page per tab. Each page is a child clip of
// the board's skin driven by a page mediator (ComponentBaseMediator) that
// the board creates and registers with the facade when it is first built.
// The derived board, in its initBoardUI, writes `childNames` before
// `mediatorNames`, `helpIds` before the first page shows, and, when the tab
// bar reports tab 0 at creation, `tabStr` after `mediatorNames` with
// `initAutoShow` false.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameMvc/Mediator/BaseBoardMediator.h"
#include "GameMvc/Mediator/ComponentBaseMediator.h"

class ComponenetManagerMediator : public BaseBoardMediator {
public:
    // One tab's page mediator: a factory taking the registered name (none
    // leaves the slot empty), and that name.
    struct PageClass {
        std::function<std::shared_ptr<ComponentBaseMediator>(const std::string& name)> create;
        std::string name;
    };
    template <class M>
    static PageClass page(std::string name) {
        return {[](const std::string& n) { return std::make_shared<M>(n); }, std::move(name)};
    }

    explicit ComponenetManagerMediator(std::string name, std::shared_ptr<rt::DisplayObject> view = nullptr)
        : BaseBoardMediator(std::move(name), std::move(view)) {}

    // Remembers the titles and builds the tab bar with them.
    void setTabStr(const std::vector<std::string>& titles);
    void tabBarSelectHandler(rt::Event& e) override;
    void initAfterShow() override;
    // The board's view.
    rt::DisplayObjectContainer* viewComp() const { return viewContainer(); }

    const std::vector<std::shared_ptr<rt::DisplayObject>>& childMcs() const { return childMcs_; }
    const std::vector<std::shared_ptr<ComponentBaseMediator>>& mediators() const { return mediators_; }
    const std::shared_ptr<ComponentBaseMediator>& currentMediator() const { return currentMediator_; }

    // Help text id per page; empty means the pages leave the help id alone.
    std::vector<int> helpIds;
    // Show page 0 as soon as the page mediators are registered.
    bool initAutoShow = true;

protected:
    void initBoardUI() override {}
    // Finds the page clips among the skin's children and hides them.
    void setChildNames(const std::vector<std::string>& names);
    // Creates and registers the page mediators, then shows page 0 when
    // initAutoShow is set.
    virtual void setMediatorNames(const std::vector<PageClass>& pages);
    virtual void showMediator(int index);
    void unInit() override;

    std::vector<std::string> tabStr_;
    std::vector<std::shared_ptr<rt::DisplayObject>> childMcs_;
    std::vector<std::shared_ptr<ComponentBaseMediator>> mediators_;
    std::shared_ptr<ComponentBaseMediator> currentMediator_;
};
