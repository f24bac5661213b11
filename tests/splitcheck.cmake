# Run by CTest for a suite split into several entries: every test function
# the executable has must be in one of the entries, so none is skipped.
# EXE: the QtTest executable; LISTED: the functions the entries run, split
# by commas.
cmake_policy(SET CMP0057 NEW)
string(REPLACE "," ";" LISTED "${LISTED}")
execute_process(COMMAND ${EXE} -functions OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${EXE} -functions failed: ${rc}")
endif()
string(REGEX MATCHALL "[A-Za-z_0-9]+\\(\\)" found "${out}")
set(missing "")
foreach(f IN LISTS found)
    string(REPLACE "()" "" f "${f}")
    if(NOT f IN_LIST LISTED)
        list(APPEND missing ${f})
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "test functions in no CTest entry: ${missing}")
endif()
list(LENGTH found n)
message(STATUS "${n} test functions, each in an entry")
