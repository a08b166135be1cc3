# Has the careful bot of PLAYTEST play 60 levels, which must be free of faults and errors, and keep the pacing of
# docs/balance.md. Any change to the game deals it other luck, so the limits allow for one finish missed or two too many.
execute_process(COMMAND ${PLAYTEST} --levels 60 OUTPUT_VARIABLE output ERROR_VARIABLE log COMMAND_ERROR_IS_FATAL ANY)

# Completing a quest or reaching a charm is play as usual, and no error.
string(REGEX MATCHALL "error:[^\n]*" errors "${log}")
if(errors)
    list(JOIN errors "\n" errors)
    message(FATAL_ERROR "Ordinary play logged errors:\n${errors}")
endif()

function(expect what value least most)
    if(NOT value GREATER_EQUAL least OR NOT value LESS_EQUAL most)
        message(FATAL_ERROR "${output}\n${what} is ${value}, not ${least} to ${most}")
    endif()
endfunction()

string(REGEX MATCHALL "level +[0-9]+[^\n]*finish\n" finishes "${output}")
list(TRANSFORM finishes REPLACE "^level +([0-9]+).*" "\\1")
list(LENGTH finishes count)
expect("The number of finishes" ${count} 7 10)
list(GET finishes 0 first)
expect("The level of the first finish" ${first} 3 6)

string(REGEX MATCH "level +60 [^\n]*bought +([0-9]+)[^\n]*chapter +([0-9]+)" last "${output}")
expect("The number of pieces bought" "${CMAKE_MATCH_1}" 120 240)
expect("The quest chapter" "${CMAKE_MATCH_2}" 9 13)
