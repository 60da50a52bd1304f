/*
 * Writes the trace line for a missing proxy, naming the command by its run-time type rather than
 * its base class.
 */
#include "GameMvc/Command/ProxyCommand.h"

#include <string>

#include "rt/core/Trace.h"
#include "rt/core/TypeName.h"

namespace command_detail {

void traceMissingProxy(const rt::Command& command, const char* proxy, const char* note) {
    rt::trace(rt::typeName(typeid(command)) + ": no " + proxy + " registered; \"" + note + "\" is not handled");
}

}  // namespace command_detail
