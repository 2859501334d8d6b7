# Runs lupdate over the program's sources into a copy of each .ts file and fails when a text has
# no translation (unfinished) or a translation has no text any more (obsolete or vanished): the
# .ts files must be brought up to date, and finished, after every change of a text.
#   -DLUPDATE=<lupdate> -DSOURCES=<file listing the sources> -DWORK=<folder>
#   -DTS_FILES=<a;b;...> -DOPTIONS=<lupdate options>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(failed "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}: ${out}${err}")
    endif()
    file(READ ${WORK}/${name} text)
    string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|obsolete|vanished)\"" bad "${text}")
    foreach(entry ${bad})
        string(REGEX REPLACE "[ \n]+" " " entry "${entry}")
        string(APPEND failed "  ${name}: ${entry}\n")
    endforeach()
    # Each entry must also come back exactly: lupdate rewrites nothing in an up-to-date file.
    file(READ ${ts} original)
    if(NOT original STREQUAL text)
        string(APPEND failed "  ${name}: not as lupdate writes it (run the update_translations target)\n")
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "Translations to finish:\n${failed}")
endif()
