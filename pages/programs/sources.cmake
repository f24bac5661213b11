# The program page and its channel dialogs.
list(APPEND page_sources
    programs/formsetview.h programs/formsetview.cpp
    programs/dialoginputstr.h programs/dialoginputstr.cpp
    programs/programfiles.h programs/programfiles.cpp
    programs/dialoglink.h programs/dialoglink.cpp
    programs/dialogcopy.h programs/dialogcopy.cpp
    programs/dialogdevicelock.h programs/dialogdevicelock.cpp
    programs/channelreadback.h programs/channelreadback.cpp
)
