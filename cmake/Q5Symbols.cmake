# What a Windows user gets carries no debug information; it is kept apart.
#
#   q5_split_debug_info(<target>)
#
# after every link of the target moves its debug information into
# <build>/symbols/<file>.debug and strips the shipped file, which keeps a
# .gnu_debuglink naming the debug file (gdb finds it beside the file or given
# by name; addr2line reads it directly). scripts/package zips the folder
# beside the packages. Windows builds only; elsewhere it does nothing. Call it
# once per shipped target.
set(Q5_SYMBOLS_DIR ${CMAKE_BINARY_DIR}/symbols CACHE INTERNAL "Debug files of the shipped files")

function(q5_split_debug_info target)
    if(NOT WIN32)
        return()
    endif()
    if(NOT CMAKE_OBJCOPY)
        message(FATAL_ERROR "q5_split_debug_info: no objcopy for ${target}")
    endif()
    set(debug_file ${Q5_SYMBOLS_DIR}/$<TARGET_FILE_NAME:${target}>.debug)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${Q5_SYMBOLS_DIR}
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${debug_file}
        COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${debug_file}
                $<TARGET_FILE:${target}>
        COMMENT "Moving the debug information of ${target} into symbols/"
        VERBATIM)
endfunction()
