#pragma once
// What a class of the registry manifest needs to register its factory: one
// line at the end of its .cpp file, naming the class once:
//
//   GAME_COMMAND(R_ChatAddMessageCmd)
//   GAME_MEDIATOR(ChatMobileMediator)
//   GAME_PROXY(ChatProxy)
//
// (a file of several classes gives each its own line). The build indexes
// those lines (cmake/ScanClassFactories.cmake), checks that each class lies
// in the folder of its manifest row, and the first ClassFactories::get()
// runs them all. The table itself, ClassFactories, is in GameMvc/ClassFactoryTable.h:
// this header stays small because every registered class includes it.
#include <memory>
#include <string>

namespace rt {
class Command;
class DisplayObject;
class Mediator;
class Proxy;
}  // namespace rt

class ClassFactories;

namespace classfactory {

// Mediators are made with their registered name and, for the layer manager
// only, their view; proxies with their registered name; commands with
// nothing.
using MakeMediator = std::shared_ptr<rt::Mediator> (*)(const std::string& name,
                                                       std::shared_ptr<rt::DisplayObject> view);
using MakeProxy = std::shared_ptr<rt::Proxy> (*)(const std::string& name);
using MakeCommand = std::unique_ptr<rt::Command> (*)();

void addMediator(ClassFactories& factories, const char* className, MakeMediator make);
void addProxy(ClassFactories& factories, const char* className, MakeProxy make);
void addCommand(ClassFactories& factories, const char* className, MakeCommand make);

}  // namespace classfactory

#define GAME_CLASS_FACTORIES(tag) void gameClassFactories_##tag([[maybe_unused]] ClassFactories& factories)
#define GAME_COMMAND(Class)                                                                                   \
    GAME_CLASS_FACTORIES(Class) {                                                                             \
        classfactory::addCommand(factories, #Class,                                                           \
                                 []() -> std::unique_ptr<rt::Command> { return std::make_unique<Class>(); }); \
    }
#define GAME_MEDIATOR(Class)                                                                                        \
    GAME_CLASS_FACTORIES(Class) {                                                                                   \
        classfactory::addMediator(                                                                                  \
            factories, #Class,                                                                                      \
            [](const std::string& name, std::shared_ptr<rt::DisplayObject> view) -> std::shared_ptr<rt::Mediator> { \
                return std::make_shared<Class>(name, std::move(view));                                              \
            });                                                                                                     \
    }
#define GAME_PROXY(Class)                                                                                     \
    GAME_CLASS_FACTORIES(Class) {                                                                             \
        classfactory::addProxy(factories, #Class, [](const std::string& name) -> std::shared_ptr<rt::Proxy> { \
            return std::make_shared<Class>(name);                                                             \
        });                                                                                                   \
    }
