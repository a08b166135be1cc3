# GATEFIRE must refuse to start with one clear message and a failing status.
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
