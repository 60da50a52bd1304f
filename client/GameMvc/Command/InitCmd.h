#pragma once
// "GameInit" (body: the root, std::shared_ptr<Main>): registers what the
// registry manifest lists, in its order: the mediators (the layer manager
// "GameUIMediator" with the root as view), the command bindings, then the
// proxies. A row whose class has no factory yet is skipped with one
// diagnostic line. The start-up loading that follows is not here yet.
#include <memory>

#include "mvc/Facade.h"

class Main;
struct RegistryRow;

class InitCmd : public rt::Command {
public:
    static constexpr const char* ROOT_MEDIATOR = "GameUIMediator";

    void execute(const rt::Notification& note) override;

    // How many rows were registered and skipped by the last run.
    static inline int registered = 0;
    static inline int skipped = 0;

private:
    void registMediator(const std::shared_ptr<Main>& main);
    void registCmd();
    void registProxy();
    static void missing(const RegistryRow& row);
};
