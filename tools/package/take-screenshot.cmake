# Takes the package's screenshot of the field with the headless runner, in one language:
#   cmake -DPROGRAM=mofuta -DTOUR=docs/tour.txt -DLANGUAGE=en -DWORK=dir -DOUTPUT=field-en.png -P take-screenshot.cmake
# The road is the README's tour up to its picture of the field (its other pictures left out),
# which is written to OUTPUT instead. Comments are left out too: a line's trailing backslash
# would join it to the next in a CMake list.
file(STRINGS ${TOUR} lines ENCODING UTF-8 REGEX "^[^#]")
set(script "")
foreach(line IN LISTS lines)
    if(line STREQUAL "screenshot docs/field.png")
        string(APPEND script "screenshot field.png\n")
        set(found TRUE)
        break()
    elseif(NOT line MATCHES "^screenshot ")
        string(APPEND script "${line}\n")
    endif()
endforeach()
if(NOT found)
    message(FATAL_ERROR "${TOUR} no longer takes docs/field.png: the screenshot needs a new place on the road")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/field.txt "${script}")
execute_process(
    COMMAND ${PROGRAM} --headless --script ${WORK}/field.txt --area 渋谷区 --seed 7
            --start-time 1767225600 --lang ${LANGUAGE} --data-dir ${WORK}/data --screenshots ${WORK}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the screenshot's run failed (${status}):\n${output}")
endif()
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(COPY_FILE ${WORK}/field.png ${OUTPUT})
