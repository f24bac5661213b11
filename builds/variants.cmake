# The three programs and what each one is made of.
#
# Code that is the same in every program is compiled once, into an OBJECT
# library (procctl_<layer>_objs) that sees no build's folder. Each program
# then has one static library per layer (procctl_<layer>_<variant>) holding
# those shared objects plus that build's own pieces: the sources it replaces
# or adds, compiled with its capabilities (builds/<folder>/buildconfig.h) on
# the include path. A shared source that includes them does not compile,
# which keeps the differences in the per-build pieces; shared code reads the
# build's values through builds/profile.h (builds/<folder>/profile.cpp).
set(PROCCTL_ALL_VARIANTS full cfg early)
set(PROCCTL_FOLDER_full full)
set(PROCCTL_FOLDER_cfg 2013-11)
set(PROCCTL_FOLDER_early 2013-06)
# The programs: the executables, and profile::programname.
set(PROCCTL_PROGRAM_full procctl)
set(PROCCTL_PROGRAM_cfg procctl-cfg)
set(PROCCTL_PROGRAM_early procctl-early)
# Where a build's own forms are looked for, first to last: the 2013-06 build
# takes the 2013-11 build's forms where it has none of its own.
set(PROCCTL_FORMS_full full)
set(PROCCTL_FORMS_cfg 2013-11)
set(PROCCTL_FORMS_early 2013-06 2013-11)
# The folders whose profile.cpp make a build's profile: its own, and for the
# two earlier builds the values they share (builds/earlier/).
set(PROCCTL_PROFILES_full full)
set(PROCCTL_PROFILES_cfg 2013-11 earlier)
set(PROCCTL_PROFILES_early 2013-06 earlier)
# The builds with the TCP/IP link: its sources, and PROCCTL_HAS_TCP for theirs.
set(PROCCTL_TCP_full ON)
set(PROCCTL_TCP_cfg OFF)
set(PROCCTL_TCP_early OFF)
# The resource lists each program's tree is made of: the shared tree (with
# the shared style sheet), then the later builds' delay and limiter skins or
# a build's own list (builds/<folder>/resources/), whose style rules, at
# ":/style/build.txt", are read after the shared sheet.
set(PROCCTL_RESOURCES_full resources/resources.qrc resources/later.qrc)
set(PROCCTL_RESOURCES_cfg resources/resources.qrc resources/later.qrc)
set(PROCCTL_RESOURCES_early resources/resources.qrc builds/2013-06/resources/early.qrc)

# PROCCTL_VARIANTS picks the programs this tree builds (all three by default).
set(PROCCTL_VARIANTS "${PROCCTL_ALL_VARIANTS}" CACHE STRING "The programs to build: full, cfg, early")
foreach(variant IN LISTS PROCCTL_VARIANTS)
    if(NOT variant IN_LIST PROCCTL_ALL_VARIANTS)
        message(FATAL_ERROR "Unknown variant '${variant}' in PROCCTL_VARIANTS")
    endif()
endforeach()

# The libraries' sources are compiled a few to a unit: each of them is small
# next to the Qt headers it parses. A source whose file-local names clash
# with another's in its layer is listed in builds/unity.cmake and kept out.
option(PROCCTL_UNITY "Compile the libraries' sources in batches (unity build)" ON)

# Gives a per-build target the profile of one variant, and the capability
# this table holds: PROCCTL_HAS_TCP, whether the build has the TCP/IP link
# (its sources are chosen here). Shared objects see neither.
function(procctl_use_variant target variant)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/builds/${PROCCTL_FOLDER_${variant}})
    if(PROCCTL_TCP_${variant})
        set(tcp 1)
    else()
        set(tcp 0)
    endif()
    target_compile_definitions(${target} PUBLIC PROCCTL_VARIANT_${variant}=1 PROCCTL_HAS_TCP=${tcp})
endfunction()

# The shared objects of one layer: compiled once, with the include folders
# and Qt modules given, and the generated form headers published.
#   procctl_shared_objects(name SOURCES ... INCLUDES ... QT ...)
function(procctl_shared_objects name)
    cmake_parse_arguments(arg "" "" "SOURCES;INCLUDES;QT" ${ARGN})
    add_library(${name} OBJECT ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${PROCCTL_UNITY})
    target_include_directories(${name} PUBLIC ${arg_INCLUDES}
        ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include)
    foreach(module IN LISTS arg_QT)
        target_link_libraries(${name} PUBLIC Qt6::${module})
    endforeach()
endfunction()

# One layer of one program: the shared objects and the build's own sources,
# with the shared objects' include folders.
#   procctl_build_layer(target variant OBJECTS objs SOURCES ... LINKS ...)
function(procctl_build_layer target variant)
    cmake_parse_arguments(arg "" "OBJECTS" "SOURCES;LINKS" ${ARGN})
    add_library(${target} STATIC $<TARGET_OBJECTS:${arg_OBJECTS}> ${arg_SOURCES})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${PROCCTL_UNITY})
    # The build's own generated form headers come before the shared ones.
    target_include_directories(${target} PUBLIC
        ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include
        $<TARGET_PROPERTY:${arg_OBJECTS},INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    procctl_use_variant(${target} ${variant})
    # A form whose structure differs in a build is that build's own .ui file,
    # found before the shared one.
    set(searched)
    foreach(folder IN LISTS PROCCTL_FORMS_${variant})
        list(APPEND searched ${CMAKE_SOURCE_DIR}/builds/${folder}/forms)
    endforeach()
    set_target_properties(${target} PROPERTIES AUTOUIC_SEARCH_PATHS "${searched};${CMAKE_SOURCE_DIR}/forms")
    # Without the programs, a build's layers are built only where a test links them.
    if(NOT PROCCTL_PROGRAMS)
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()
