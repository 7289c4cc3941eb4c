# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a built binary with readelf and fails unless it is position
# independent, binds every symbol at load time behind a read-only relocation
# table, and calls the stack protector's handler; with FORTIFIED=1 (the
# optimised builds), that it calls the C library's checked functions too.
# Usage: cmake -DREADELF=<readelf> -DBINARY=<file> [-DFORTIFIED=1] -P CheckHardening.cmake
if(NOT EXISTS "${BINARY}")
    message(FATAL_ERROR "no binary at '${BINARY}'")
endif()
execute_process(COMMAND "${READELF}" --file-header --program-headers --dynamic --dyn-syms --wide
                        "${BINARY}"
                OUTPUT_VARIABLE elf ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf failed on ${BINARY}: ${errors}")
endif()

set(missing "")
if(NOT elf MATCHES "Type:[ \t]+DYN")
    list(APPEND missing "PIE (ELF type DYN)")
endif()
if(NOT elf MATCHES "\\(BIND_NOW\\)|\\(FLAGS\\)[^\n]*BIND_NOW|\\(FLAGS_1\\)[^\n]*[ \t]NOW")
    list(APPEND missing "BIND_NOW (-z now)")
endif()
if(NOT elf MATCHES "GNU_RELRO")
    list(APPEND missing "RELRO (-z relro)")
endif()
if(NOT elf MATCHES "__stack_chk_fail")
    list(APPEND missing "stack protector (__stack_chk_fail)")
endif()
# _FORTIFY_SOURCE turns calls such as fprintf into their checked __*_chk forms.
if(FORTIFIED AND NOT elf MATCHES "__(mem|str|stp|f?printf|sn?printf|v[a-z]*printf|read|fgets)[a-z]*_chk")
    list(APPEND missing "fortified calls (_FORTIFY_SOURCE, __*_chk)")
endif()

if(missing)
    list(JOIN missing ", " what)
    message(FATAL_ERROR "${BINARY} lacks: ${what}")
endif()
message(STATUS "${BINARY}: PIE, BIND_NOW, RELRO, stack protector, fortified: ${FORTIFIED}")
