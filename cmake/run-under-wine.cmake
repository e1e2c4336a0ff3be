# Runs a Windows console program under Wine, as the emulator of the GoogleTest programs (their
# listing while building, and each test): prints its standard output and fails when it fails.
#
#   cmake -DEMULATOR=wine [-DWINE_RETRIES=file] -P run-under-wine.cmake -- PROGRAM.exe ARGS...
#
# A GoogleTest program prints before its first test, so a run that printed nothing never
# started, and is made once more (wine-run.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/wine-run.cmake)

set(command)
set(name)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
    set(arg "${CMAKE_ARGV${i}}")
    if(after_dashes)
        list(APPEND command "${arg}")
        if(arg MATCHES "^--gtest_filter=(.*)")
            set(name "${CMAKE_MATCH_1}")
        endif()
    elseif(arg STREQUAL "--")
        set(after_dashes TRUE)
    endif()
endforeach()
list(GET command 0 program)
get_filename_component(program_name "${program}" NAME)
if(NOT name)
    list(SUBLIST command 1 -1 args)
    string(JOIN " " name ${program_name} ${args})
endif()

# One file per command line: the tests of one program run side by side.
string(SHA1 key "${command}")
string(SUBSTRING "${key}" 0 16 key)
get_filename_component(folder "${program}" DIRECTORY)
set(output "${folder}/wine-output-${key}.txt")

wine_run("${name}" status STARTED "${output}" OUTPUT "${output}" COMMAND ${EMULATOR} ${command})
if(EXISTS "${output}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat "${output}")
    file(REMOVE "${output}")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${program_name} ended with status ${status}")
endif()
