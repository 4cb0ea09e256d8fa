# Every shipped catalogue translates every text of the sources, and is what lupdate makes of
# them now: nothing unfinished, nothing left from texts gone, nothing new waiting to be added.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<file listing the sources> -DOPTIONS=<lupdate options>
#         -DCATALOGUES=<.ts files> -DWORK=<scratch folder> -P catalogues.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults 0)
foreach(catalogue ${CATALOGUES})
    get_filename_component(name ${catalogue} NAME)
    file(READ ${catalogue} text)
    foreach(state unfinished vanished obsolete)
        string(REGEX MATCHALL "type=\"${state}\"" found "${text}")
        list(LENGTH found count)
        if(count GREATER 0)
            message("${name}: ${count} texts are ${state}; finish them in Qt Linguist")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
    if(text MATCHES "<translation></translation>|<translation/>")
        message("${name}: a text has an empty translation")
        math(EXPR faults "${faults} + 1")
    endif()

    # lupdate into a copy: the same file back means the catalogue is up to date.
    configure_file(${catalogue} ${WORK}/${name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
                    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message("lupdate failed on ${name}: ${errors}")
        math(EXPR faults "${faults} + 1")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${catalogue} ${WORK}/${name} RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message("${name} is not up to date with the sources: build the target update_translations, "
                "translate what it adds and commit the catalogue")
        math(EXPR faults "${faults} + 1")
    endif()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} faults in the catalogues")
endif()
