# PLAYTEST refuses what it cannot play with one clear message, and a signal ends it as closing the window does: the
# game is saved and the report printed.
function(expect_refusal message)
    execute_process(COMMAND ${PLAYTEST} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors
                    TIMEOUT 30)
    if(NOT status MATCHES "^[1-9][0-9]*$" OR NOT output STREQUAL ""
       OR NOT errors MATCHES "^[^\n]*${message}[^\n]*\n(Run with --help[^\n]*\n)?$")
        message(SEND_ERROR "${ARGN}: expected \"${message}\", got status ${status} and:\n${output}${errors}")
    endif()
endfunction()

expect_refusal("\"0\" is not a number of levels" --levels 0)
expect_refusal("is a folder, not a script" --script ${CMAKE_CURRENT_LIST_DIR})

# The signal comes while the bot plays, after the game has started.
set(PlayingTime 3)
foreach(signal INT TERM)
    set(folder playtest_stopped_by_${signal})
    file(REMOVE_RECURSE ${folder})
    execute_process(COMMAND timeout --preserve-status --signal ${signal} ${PlayingTime}
                            ${PLAYTEST} --data-dir ${folder} --levels 1000
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(REGEX MATCH "(^|\n){\"levels\":([0-9]+),[^\n]*\"faults\":0,[^\n]*}\n$" report "${output}")
    set(levels ${CMAKE_MATCH_2})
    if(signal STREQUAL INT)
        set(expected 130)
    else()
        set(expected 143)
    endif()
    if(NOT status EQUAL expected OR NOT report)
        message(SEND_ERROR "SIG${signal}: expected status ${expected} and a report, got ${status} and:\n${output}${errors}")
        continue()
    elseif(levels EQUAL 0)
        continue()  # A slow build may not have got to the end of a level.
    endif()

    # The next start goes on from the levels played, and from one more if the signal came on its end panel.
    math(EXPR ending "${levels} + 1")
    file(WRITE ${folder}/look.txt "wait 3\nscreen\n")
    execute_process(COMMAND ${PLAYTEST} --data-dir ${folder} --script ${folder}/look.txt OUTPUT_VARIABLE output
                    COMMAND_ERROR_IS_FATAL ANY)
    if(NOT output MATCHES "\"Lv\\. +(${levels}|${ending})\"")
        message(SEND_ERROR "SIG${signal} after ${levels} levels, the next start shows:\n${output}")
    endif()
endforeach()
