# GATEFIRE and PLAYTEST must both refuse broken content at start, with the file and the line of the fault (a drawing
# gives no line), whether or not play would come to it soon. Each case breaks one file of a copy of CONTENT:
# the file, a text in it, what replaces that text, and the file that the message must name.
set(cases
    # Files that only the armory or a late level uses.
    guns/ak74.json [=["extends": "guns]=] [=["extends" "guns]=] guns/ak74.json
    guns/minigun.json [=["with": {]=] [=["wiht": {]=] guns/minigun.json
    guns/ak74.json [=["recoil"]=] [=["recoyl"]=] guns/ak74.json
    guns/ak74.json [=["guns/common/gun"]=] [=["guns/ak74"]=] guns/ak74.json
    guns/minigun.json [=["recoil": ]=] [=["recoil": "=1/0", "x": ]=] guns/minigun.json
    guns/minigun.json [=["model": "minigun"]=] [=["model": "minigum"]=] guns/common/gun.json
    guns/minigun.json [=["sound": "minigun"]=] [=["sound": "minigum"]=] guns/common/gun.json
    levels/level_07.json [=[sections/enemy_row"]=] [=[sections/enemy_rows"]=] levels/level_07.json
    models/guns/ak74.json [=["box": [0.29, 0.24, 0.78]]=] [=["box": [0.29, 0.24]]=] models/guns/ak74.json
    sounds/shots/rifle.json [=["body"]=] [=["bodi"]=] sounds/shots/rifle.json
    skies/glacier.json [=["fogStart"]=] [=["fogStrat"]=] skies/glacier.json
    abilities/laser.json [=["type": "Laser"]=] [=["type": "Lazer"]=] abilities/common/ability.json
    effects/confetti.json [=["count": 60]=] [=["count": "many"]=] effects/confetti.json
    # A drawing that only the cards screen shows.
    icons/abilities/Water.svg [=[<svg]=] [=[<sgv]=] icons/abilities/Water.svg
    # Screens and dialogs, which code opens by their addresses.
    UI/SettingsPopupController.json [=["SettingsPopupView"]=] [=["SettingsPopupVeiw"]=] UI/SettingsPopupController.json
    UI/SettingsPopupController.json [=["closeButton": "Close"]=] [=["closeButton": "Nowhere"]=]
        UI/SettingsPopupController.json
    UI/BonusLevelPopupController.json [=["CloseWithAnimationAndUnmount"]=] [=["CloseWithAnimationAndUnmoun"]=]
        UI/BonusLevelPopupController.json
    platform/store_dialog.json [=["StoreDialog"]=] [=["StoreDialogue"]=] platform/store_dialog.json
    # Tables and settings that code reads by their addresses.
    quests/chapters.json [=["MergeParts1Time",]=] [=["MergeParts1Times",]=] quests/chapters.json
    ItemDatabase/ItemDatabase.json [=["definitions"]=] [=["definition"]=] ItemDatabase/ItemDatabase.json
    tables/login_bonus.json [=["monthlyRewards"]=] [=["monthlyReward"]=] tables/login_bonus.json
    tables/nicknames.json [=["Pairs"]=] [=["Pears"]=] tables/nicknames.json
    settings/ad_keys.json [=["sdkKey"]=] [=["sdkKee"]=] settings/ad_keys.json
    settings/store.json [=["pageAddress"]=] [=["pageAdress"]=] settings/store.json
    settings/physics.json [=["gravity"]=] [=["gravitee"]=] settings/physics.json)

set(work ${CMAKE_CURRENT_BINARY_DIR}/broken_content)
file(REMOVE_RECURSE ${work})
file(COPY ${CONTENT} DESTINATION ${work})
get_filename_component(copy ${CONTENT} NAME)
set(copy ${work}/${copy})
set(environment GATEFIRE_CONTENT=${copy} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy)

list(LENGTH cases length)
math(EXPR last "${length} - 1")
foreach(at RANGE 0 ${last} 4)
    list(SUBLIST cases ${at} 4 case)
    list(GET case 0 file)
    list(GET case 1 text)
    list(GET case 2 broken)
    list(GET case 3 named)
    file(READ ${copy}/${file} original)
    string(FIND "${original}" "${text}" found)
    if(found EQUAL -1)
        message(SEND_ERROR "content/${file} no longer holds ${text}: give its case a text that it holds")
        continue()
    endif()
    string(REPLACE "${text}" "${broken}" spoilt "${original}")
    file(WRITE ${copy}/${file} "${spoilt}")
    foreach(program gatefire playtest)
        file(REMOVE_RECURSE ${work}/data)
        if(program STREQUAL "gatefire")
            set(command ${GATEFIRE} --data-dir ${work}/data)
        else()
            set(command ${PLAYTEST} --levels 3 --data-dir ${work}/data)
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${command}
                        RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors TIMEOUT 30)
        string(REPLACE "." "\\." place "content/${named}")
        set(line ":[0-9]+")
        if(named MATCHES "\\.svg$")
            set(line "")
        endif()
        if(NOT status MATCHES "^[1-9][0-9]*$" OR NOT errors MATCHES "(^|\n)${program}: ${place}${line}: ")
            message(SEND_ERROR "${program} with ${text} made ${broken} in content/${file}: "
                               "expected a refusal naming content/${named}, got status ${status} and:\n${errors}")
        endif()
    endforeach()
    file(WRITE ${copy}/${file} "${original}")
endforeach()
