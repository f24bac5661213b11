# The program page and its channel dialogs.
list(APPEND page_sources
    programs/dialoginputstr.h programs/dialoginputstr.cpp
    programs/programfiles.h programs/programfiles.cpp
    programs/dialogcopy.h programs/dialogcopy.cpp
    programs/dialogdevicelock.h programs/dialogdevicelock.cpp
    programs/channelreadback.h programs/channelreadback.cpp programs/channelwaits.h
    programs/dialoglinkrun.h
    programs/pollwait.h programs/pollwait.cpp
)
# The page's and the link dialog's meta-objects differ by build: they are
# compiled per build, the page's waits in the build's own source.
set(programs_page_sources
    programs/formsetview.h programs/formsetview.cpp programs/formsetviewop.h programs/formsetviewends.cpp
    programs/dialoglink.h programs/dialoglink.cpp)
list(APPEND page_sources_full ${programs_page_sources} programs/formsetviewwaits.cpp
    programs/channelwaits.cpp)
foreach(variant cfg early)
    list(APPEND page_sources_${variant} ${programs_page_sources}
        ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/programs/formsetviewwaits.cpp
        ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/programs/channelwaits.cpp)
endforeach()
