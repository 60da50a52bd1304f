#pragma once
// One owner for class-wide state. Every class with class-wide fields (static
// members, a singleton, function-local statics that hold state) registers a
// reset of them next to them, in its .cpp file:
//
//   GAME_CLASS_RESET(Alert, Game) { Alert::notPointArr.clear(); }
//
// The build finds every GAME_CLASS_RESET under client/
// (cmake/ScanClassResets.cmake) and ClassReset::run calls them in the order
// of their files' paths. GameFacade::reset is the one call that drops the
// facade and runs them; nothing else calls run.
//
// Scopes:
//   Game     the state of one game proper, from a Main's start until it is
//            replaced: the server list panel resets it before it creates a
//            new Main, and every test fixture does.
//   Program  state meant to last the whole program: what the launcher sets
//            before any Main (the chosen server, the channel wrapper, the
//            version, the screen metrics), the packet sequence counter,
//            settings read once, hooks that tests install. Only a reset of
//            everything (the tests) drops it.
//
// State that never changes after it is built (tables made from data, the
// built-in skins, the class factories) is not reset.
enum class ClassScope { Game, Program };

namespace ClassReset {

// Runs the Game resets; for Program, every reset of both scopes.
void run(ClassScope scope);

// The registered resets as "tag scope", in the order run calls them.
const char* const* registered();

}  // namespace ClassReset

#define GAME_CLASS_RESET(tag, scope)                                                     \
    [[maybe_unused]] constexpr ClassScope gameClassResetScope_##tag = ClassScope::scope; \
    void gameClassReset_##tag()
