# Runs a QtTest program with its results written to a file, and prints the file. A Windows
# test program with no console of its own, as under Wine from ctest, sends its plain results to
# the debugger, not to standard output. Under Wine the test's QT_ variables are passed on.
#
#   cmake -DPROGRAM=test.exe -DRESULTS=file [-DEMULATOR=wine] -DRESULTS_AS=name
#         [-DNAME=test -DWINE_RETRIES=file] -P run-qt-test.cmake
#
# RESULTS_AS is how the program names the results file (under Wine, Z: before the path). QtTest
# writes the file's first line as it starts, so under Wine a run that left no results never
# started, and is made once more (wine-run.cmake).

file(REMOVE "${RESULTS}")
if(EMULATOR)
    # Wine keeps the environment's QT_ variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR...) from
    # Windows programs, and passes each as QT_... only when it is named WINEQT_...
    execute_process(COMMAND ${CMAKE_COMMAND} -E environment OUTPUT_VARIABLE environment)
    string(REGEX MATCHALL "QT_[A-Za-z0-9_]*=" names "${environment}")
    foreach(name IN LISTS names)
        string(REPLACE "=" "" name "${name}")
        if(DEFINED ENV{${name}})
            set(ENV{WINE${name}} "$ENV{${name}}")
        endif()
    endforeach()
    include(${CMAKE_CURRENT_LIST_DIR}/wine-run.cmake)
    wine_run("${NAME}" status STARTED "${RESULTS}"
             COMMAND ${EMULATOR} "${PROGRAM}" -o "${RESULTS_AS},txt")
else()
    execute_process(COMMAND "${PROGRAM}" -o "${RESULTS_AS},txt" RESULT_VARIABLE status)
endif()
if(EXISTS "${RESULTS}")
    file(READ "${RESULTS}" results)
    message("${results}")
else()
    message("${PROGRAM} wrote no results")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
endif()
