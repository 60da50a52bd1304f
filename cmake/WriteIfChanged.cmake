# write_if_changed(<path> <content>): writes <content> to <path>, touching
# the file only when its content changes, so that what includes a generated
# file rebuilds only when it has to.
include_guard(GLOBAL)

function(write_if_changed path content)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL "${content}")
      return()
    endif()
  endif()
  file(WRITE "${path}" "${content}")
endfunction()
