# Fails the build when a source breaks the layering. Two rules:
#  - no device library is included above the platform (outside src/platform);
#  - a folder includes only the folders that the table below allows it.
# The folders stand in the order of `layers`, lowest first, and every allowed edge points down
# that order, so the folders' include graph has no circle. A folder of src/platform is one
# node each; the program's folders are one node each; src/main.cpp is the node "main".
#
# Run as: cmake -DSOURCE_DIR=<tree> -DSTAMP=<file> -P CheckLayers.cmake
#     or: cmake -DSOURCE_DIR=<tree> -DGRAPH=ON -P CheckLayers.cmake   (prints the graph; see
#         tools/folder-graph)

set(layers
    platform/system platform/profile platform/audio platform/cdrom platform/ui platform/mci
    platform/desktop platform/online
    resources engine about discindex settings playback app soundapplet main)

set(allowed "")
# allow(<from> <to> <why>): <from> may include headers of <to>, for the reason given.
function(allow from to why)
    set(allowed ${allowed} "${from}>${to}" PARENT_SCOPE)
    set("why_${from}>${to}" "${why}" PARENT_SCOPE)
endfunction()

# The platform, bottom up.
allow(platform/profile platform/system "profiles are files: descriptors, atomic replacement, text")
allow(platform/audio platform/system "wave files are read through the file helpers")
allow(platform/audio platform/profile "event sounds are looked up in WIN.INI")
allow(platform/cdrom platform/audio "the disc reader fills the mixer's CD stream")
allow(platform/cdrom platform/system "the files an image names are checked and opened through the file helpers")
allow(platform/ui platform/system "help files lie in the program directory")
allow(platform/ui platform/profile "the help viewer reads its file whole")
allow(platform/mci platform/audio "the CD-audio device plays through the mixer and an output")
allow(platform/mci platform/cdrom "the CD-audio device reads a drive")
allow(platform/mci platform/ui "completion notices are posted to windows")

# The program, bottom up. Every program folder may use every platform folder; the platform
# never includes the program.
foreach(program_folder resources engine about discindex settings playback app soundapplet main)
    foreach(platform_folder platform/system platform/profile platform/audio platform/cdrom
            platform/ui platform/mci platform/desktop platform/online)
        allow(${program_folder} ${platform_folder} "the program reaches the desktop through the platform")
    endforeach()
endforeach()
allow(engine resources "the shared program constants (help file, volume steps)")
allow(about resources "the About box's picture and its dialog template")
allow(discindex engine "the CD Index dialog edits the engine's titles and writes the index through it")
allow(discindex resources "the CD Index dialog's template, Save button faces and help topic")
allow(settings engine "the set-up dialogs change the engine's options and its settings file")
allow(settings resources "the set-up dialogs' help topic and the volume steps")
allow(playback engine "the transport and play-order commands drive the engine")
allow(playback settings "the commands play the event sounds that the settings name")
allow(playback resources "the main window's control ids, help topics and volume steps")
allow(app engine "the window shows and drives the engine")
allow(app resources "button faces, icons, control ids and help topics")
allow(app about "the system menu opens the About box")
allow(app discindex "a new disc and the menus open the CD Index dialog")
allow(app settings "the menus open the set-up dialogs; the window keeps its place in the settings file")
allow(app playback "the window hands its buttons and menus to the transport and play-order commands")
allow(soundapplet settings "the sound applet edits the event-sound entries of WIN.INI")
allow(main app "the program starts the main window")
allow(main engine "the program creates the engine and seeds its random draws")
allow(main playback "the desktop's media controls act through the remote control")
allow(main resources "the program hands its pictures to the platform")

# The layer of a source file or of an include path; empty for paths of no folder (pixel art
# beside a source, a header of the same folder).
function(folder_of path result)
    if(path MATCHES "^platform/([A-Za-z_]+)/")
        set(${result} "platform/${CMAKE_MATCH_1}" PARENT_SCOPE)
    elseif(path MATCHES "^([A-Za-z_]+)/")
        list(FIND layers "${CMAKE_MATCH_1}" known)
        if(known GREATER -1)
            set(${result} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        else()
            set(${result} "" PARENT_SCOPE)
        endif()
    else()
        set(${result} "" PARENT_SCOPE)
    endif()
endfunction()

# Every allowed edge points down the order.
foreach(edge ${allowed})
    string(REPLACE ">" ";" ends "${edge}")
    list(GET ends 0 from)
    list(GET ends 1 to)
    list(FIND layers "${from}" from_level)
    list(FIND layers "${to}" to_level)
    if(from_level LESS 0 OR to_level LESS 0 OR NOT from_level GREATER to_level)
        message(FATAL_ERROR "Layer table: ${from} -> ${to} does not point down the order of layers")
    endif()
endforeach()

set(device_includes "#[ \t]*include[ \t]*[<\"](cdio/|alsa/|pulse/|discid/|sys/soundcard|Q(Audio|Media|Sound|Video|Network)[A-Za-z]*|QtMultimedia|QtNetwork)")
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
list(SORT sources)
set(faults "")
set(edges "")
foreach(source ${sources})
    file(RELATIVE_PATH name ${SOURCE_DIR}/src ${source})
    if(name MATCHES "^[^/]+$")
        set(from main)
    else()
        folder_of("${name}" from)
    endif()
    if(NOT from)
        string(APPEND faults "\n  src/${name}: its folder is not in the layer table")
        continue()
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
        if(NOT from MATCHES "^platform/" AND line MATCHES "${device_includes}")
            string(APPEND faults "\n  src/${name}: a device library is included above the platform")
        endif()
        if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
            continue()
        endif()
        folder_of("${CMAKE_MATCH_1}" to)
        if(NOT to OR to STREQUAL from)
            continue()
        endif()
        list(APPEND edges "${from}>${to}")
        list(FIND allowed "${from}>${to}" known)
        if(known LESS 0)
            string(APPEND faults "\n  src/${name}: ${from} may not include ${to} (\"${CMAKE_MATCH_1}\")")
        endif()
    endforeach()
endforeach()

if(GRAPH)
    # One line per edge: the including folder, the included one, how many includes, and the
    # table's reason.
    list(SORT edges)
    set(last "")
    set(count 0)
    foreach(edge ${edges} "<end>")
        if(NOT edge STREQUAL last AND last)
            string(REPLACE ">" " -> " shown "${last}")
            list(FIND allowed "${last}" known)
            if(known LESS 0)
                message("${shown} (${count})   NOT IN THE TABLE")
            else()
                message("${shown} (${count})   ${why_${last}}")
            endif()
            set(count 0)
        endif()
        set(last "${edge}")
        math(EXPR count "${count} + 1")
    endforeach()
    if(faults)
        message("Layering broken:${faults}")
    endif()
    return()
endif()

if(faults)
    message(FATAL_ERROR "Layering broken:${faults}")
endif()
file(TOUCH ${STAMP})
