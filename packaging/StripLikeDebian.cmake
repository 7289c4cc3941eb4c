# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged tree before it is packed: removes from the game
# and its plugins the sections a package has no use for, as dh_strip does.
find_program(STRIP_PROGRAM strip REQUIRED)
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*/games/*")
foreach(program IN LISTS staged)
    execute_process(
        COMMAND ${STRIP_PROGRAM} --remove-section=.comment --remove-section=.note
            --strip-unneeded ${program}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT staged)
    message(FATAL_ERROR "no game executable found to strip under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
