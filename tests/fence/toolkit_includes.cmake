# Which code may include what of the toolkit side. Run as
#   cmake -DROOT=<source tree> -P toolkit_includes.cmake
# it names every include that crosses the fence and fails when there is one:
# - a lab (kessor/, varnok/, pellim/, dravin/, mirtel/) includes nothing from shell/qt/;
# - the chooser, the teachers' journal, the packaging, the benchmarks and the tests include
#   from shell/qt/ only the toolkit helpers below, and only the benchmarks and the tests the
#   test hooks;
# - the shell outside shell/qt/ (its top, core/ and records/) includes no Qt header;
# - the shell's core (shell/core/) includes nothing of the shell outside it.
# An include is judged by the file it reaches, as the compiler finds it (a quoted name from
# the including file's folder first, then from the top of the tree), not by its spelling:
# "../shell/qt/window_host.h" reaches the same hook as "shell/qt/window_host.h".
# shell/README.md and the top README name the same headers.

# What a toolkit program of the suite uses to start, look and speak like the labs.
set(toolkit_helpers
    caret_rest.h
    first_frame_report.h
    guide_window.h
    lab_palette.h
    lab_style.h
    open_application.h
    toolkit_text.h
    toolkit_translations.h
    typeface.h)
# The toolkit side of the shell's own objects, for measuring and testing them: a surface's
# pixels, a window's widget and what it repaints, a dialog's controls, the focus frame.
set(test_hooks
    canvas_impl.h
    dialog_widget.h
    focus_frame.h
    window_host.h)

set(crossings 0)

# The file of the tree that `included` ("name" or <name>) of `file` reaches, relative to the
# top, or nothing when it lies outside the tree (a system header).
function(reached file included out)
    string(REGEX REPLACE "^[\"<](.*)[\">]$" "\\1" name "${included}")
    get_filename_component(folder ${ROOT}/${file} DIRECTORY)
    cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE beside)
    if(included MATCHES "^\"" AND EXISTS ${beside})
        set(path ${beside})
    else()
        cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${ROOT} NORMALIZE OUTPUT_VARIABLE path)
    endif()
    file(RELATIVE_PATH path ${ROOT} ${path})
    if(path MATCHES "^\\.\\./")
        set(path "")
    endif()
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The quoted and angled includes of every C++ file under `folder` of the tree.
function(includes_under folder out)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    set(found "")
    foreach(file ${files})
        file(RELATIVE_PATH shown ${ROOT} ${file})
        # The fence's own samples cross it on purpose.
        if(shown MATCHES "^tests/fence/")
            continue()
        endif()
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line ${lines})
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([\"<][^\">]*[\">]).*$" "\\1" included "${line}")
            list(APPEND found "${shown}|${included}")
        endforeach()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The file, what it includes and the file of the tree that reaches, of one entry of
# includes_under.
macro(unpack entry)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 file)
    list(GET pair 1 included)
    reached(${file} "${included}" reaches)
endmacro()

macro(cross what)
    message("${what}")
    math(EXPR crossings "${crossings} + 1")
endmacro()

foreach(lab kessor varnok pellim dravin mirtel)
    includes_under(${lab} found)
    foreach(entry ${found})
        unpack("${entry}")
        if(reaches MATCHES "^shell/qt/")
            cross("${file}: ${included} (${reaches}): a lab includes nothing of the toolkit side")
        endif()
    endforeach()
endforeach()

foreach(program chooser journal packaging bench tests)
    set(allowed ${toolkit_helpers})
    if(program STREQUAL "bench" OR program STREQUAL "tests")
        list(APPEND allowed ${test_hooks})
    endif()
    includes_under(${program} found)
    foreach(entry ${found})
        unpack("${entry}")
        if(reaches MATCHES "^shell/qt/(.*)$")
            list(FIND allowed "${CMAKE_MATCH_1}" at)
            if(at EQUAL -1)
                cross("${file}: ${included} (${reaches}): not among the toolkit helpers ${program}/ may include")
            endif()
        endif()
    endforeach()
endforeach()

includes_under(shell found)
foreach(entry ${found})
    unpack("${entry}")
    if(NOT file MATCHES "^shell/qt/" AND included MATCHES "^<Q")
        cross("${file}: ${included}: only shell/qt/ includes the toolkit")
    endif()
    if(file MATCHES "^shell/core/" AND reaches MATCHES "^shell/" AND NOT reaches MATCHES "^shell/core/")
        cross("${file}: ${included} (${reaches}): the core includes nothing of the shell outside it")
    endif()
endforeach()

if(crossings GREATER 0)
    message(FATAL_ERROR "${crossings} includes cross the toolkit's fence")
endif()
message("No include crosses the toolkit's fence")
