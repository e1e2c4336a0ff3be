# Under Wine a process now and then ends before the program in it has run at all, most often
# with several starting at once (ctest -j): it fails without a word from the program. Such a
# run is made once more, and said: on standard error and as a line in a file that the CI script
# counts. A program that fails after it has written anything fails as it is, never run again.
#
#   wine_run(<name> <status-variable> STARTED <file> [OUTPUT <file>] COMMAND <command>...)
#
# STARTED is the file the program writes first, left missing or empty by a run that never
# started; OUTPUT takes the command's standard output. <status-variable> gets the exit status,
# or a text when the program wrote nothing twice. Each retry adds <name> as a line to the file
# WINE_RETRIES names, when it names one.
function(wine_run name status_variable)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "STARTED;OUTPUT" "COMMAND")
    set(output_option)
    if(arg_OUTPUT)
        set(output_option OUTPUT_FILE "${arg_OUTPUT}")
    endif()
    foreach(attempt 1 2)
        file(REMOVE "${arg_STARTED}")
        execute_process(COMMAND ${arg_COMMAND} ${output_option} RESULT_VARIABLE status)
        set(written 0)
        if(EXISTS "${arg_STARTED}")
            file(SIZE "${arg_STARTED}" written)
        endif()
        if(written GREATER 0 OR attempt EQUAL 2)
            break()
        endif()
        message("Wine retry: ${name} ended before it wrote anything (status ${status}), "
                "run once more")
        if(WINE_RETRIES)
            file(APPEND "${WINE_RETRIES}" "${name}\n")
        endif()
    endforeach()
    if(written EQUAL 0)
        set(status "${status}, and nothing written in two runs")
    endif()
    set(${status_variable} "${status}" PARENT_SCOPE)
endfunction()
