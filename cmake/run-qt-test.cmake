# Runs a QtTest program with its results written to a file, and prints the file. A Windows
# test program with no console of its own, as under Wine from ctest, sends its plain results to
# the debugger, not to standard output.
#
#   cmake -DPROGRAM=test.exe -DRESULTS=file [-DEMULATOR=wine] -DRESULTS_AS=name -P run-qt-test.cmake
#
# RESULTS_AS is how the program names the results file (under Wine, Z: before the path).
file(REMOVE "${RESULTS}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" -o "${RESULTS_AS},txt" RESULT_VARIABLE status)
if(EXISTS "${RESULTS}")
    file(READ "${RESULTS}" results)
    message("${results}")
else()
    message("${PROGRAM} wrote no results")
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ended with status ${status}")
endif()
