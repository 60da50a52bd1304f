/*
 * Writes the diagnostic line for a command whose notification arrived without a body or with one
 * of another type.
 */
#include "GameMvc/Command/BodyCommand.h"

#include "rt/core/Trace.h"

namespace command_detail {

void traceBodyMismatch(const rt::Command& command, const rt::Notification& note, const std::string& wanted) {
    const std::string carries = note.hasBody() ? "carries a " + rt::typeName(note.payload.type()) : "carries no body";
    rt::trace(rt::typeName(typeid(command)) + ": \"" + note.name + "\" " + carries + "; it takes a " + wanted);
}

}  // namespace command_detail
