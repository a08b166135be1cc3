# Runs PLAYTEST twice with the same seed: both games must be free of faults and end in the same state.
foreach(run first second)
    execute_process(COMMAND ${PLAYTEST} --levels 10 --seed 7 OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCH "\"stateHash\":\"[0-9a-f]+\"" ${run} "${output}")
endforeach()
if(NOT first OR NOT first STREQUAL second)
    message(FATAL_ERROR "One seed gave two games: ${first} and ${second}")
endif()
