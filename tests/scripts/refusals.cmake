# GATEFIRE and PLAYTEST must refuse to start with one clear message and a failing status.
function(expect_refusal message)
    # Without a runtime folder there is no default Wayland display to fall back on.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR
                            --unset=SDL_VIDEODRIVER ${ARGN}
                    RESULT_VARIABLE status ERROR_VARIABLE errors TIMEOUT 30)
    if(NOT status MATCHES "^[1-9][0-9]*$" OR NOT errors MATCHES "^[^\n]*${message}[^\n]*\n(Run with --help[^\n]*\n)?$")
        message(SEND_ERROR "${ARGN}: expected \"${message}\", got status ${status} and:\n${errors}")
    endif()
endfunction()

expect_refusal("display" ${GATEFIRE} --data-dir refused)
expect_refusal("Cannot open the display" SDL_VIDEODRIVER=x11 ${GATEFIRE} --data-dir refused)
expect_refusal("is not a size" ${GATEFIRE} --size 540)
expect_refusal("--seed" ${GATEFIRE} --seed many)
expect_refusal("--colour" ${GATEFIRE} --colour)

# Odd files in the data folder, which must neither hang the start nor be taken for something else.
set(odd ${CMAKE_CURRENT_BINARY_DIR}/odd_files)
file(REMOVE_RECURSE ${odd})
file(MAKE_DIRECTORY ${odd}/pipe ${odd}/folder/save.db ${odd}/analytics_pipe ${odd}/analytics_folder/analytics.jsonl)
execute_process(COMMAND mkfifo ${odd}/pipe/save.db ${odd}/analytics_pipe/analytics.jsonl COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${odd}/file "")
set(gatefire SDL_VIDEODRIVER=offscreen ${GATEFIRE})
set(playtest ${PLAYTEST} --levels 1)
foreach(program gatefire playtest)
    set(start ${${program}})
    expect_refusal("saved game ${odd}/pipe/save.db: it is a pipe, not a file" ${start} --data-dir ${odd}/pipe)
    expect_refusal("saved game ${odd}/folder/save.db: it is a folder, not a file" ${start} --data-dir ${odd}/folder)
    expect_refusal("The data folder ${odd}/file is a file" ${start} --data-dir ${odd}/file)
    expect_refusal("The data folder ${odd}/file/games cannot be made, since ${odd}/file is a file"
                   ${start} --data-dir ${odd}/file/games)
endforeach()

# Odd files where the save's log or its backup go would keep a whole session from being saved, or a damaged save from
# being restored. The save itself stays as it was.
set(veteran ${odd}/veteran)
execute_process(COMMAND ${PLAYTEST} --levels 1 --data-dir ${veteran} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(SHA256 ${veteran}/save.db saved)
foreach(odd_file save.db-wal/ save.db-wal save.db-shm save.db.new/inside/ save.db.bak/ save.db.bak save.db.bak.new/inside/)
    string(REGEX REPLACE "/.*" "" name ${odd_file})
    file(REMOVE ${veteran}/${name})
    if(odd_file MATCHES "/$")
        file(MAKE_DIRECTORY ${veteran}/${odd_file})
    else()
        execute_process(COMMAND mkfifo ${veteran}/${odd_file} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    foreach(program gatefire playtest)
        expect_refusal("Cannot save to ${veteran}/save.db: ${veteran}/${name} is a [^.]+[.] Move it away"
                       ${${program}} --data-dir ${veteran})
    endforeach()
    file(REMOVE_RECURSE ${veteran}/${name})
    file(SHA256 ${veteran}/save.db after)
    if(NOT after STREQUAL saved)
        message(SEND_ERROR "The save changed when ${name} was refused")
    endif()
endforeach()

# Analytics are not worth refusing to play for: one warning, and the save is made.
foreach(kind pipe folder)
    execute_process(COMMAND ${PLAYTEST} --levels 1 --data-dir ${odd}/analytics_${kind}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors TIMEOUT 30)
    string(REGEX MATCHALL "analytics.jsonl[^\n]*" mentions "${errors}")
    if(NOT status EQUAL 0 OR NOT mentions STREQUAL "analytics.jsonl is a ${kind}, not a file; no lines are written."
       OR NOT EXISTS ${odd}/analytics_${kind}/save.db)
        message(SEND_ERROR "analytics.jsonl as a ${kind}: status ${status} and:\n${errors}")
    endif()
endforeach()
