list(APPEND page_sources
    limiter/limitvalues.h limiter/limitvalues.cpp
)
# The page's slots differ by build: compiled per build. The knee control and
# the keys are the pieces the earlier builds replace; the 2013-06 build has
# on/off switches of its own. The covers' places are the build's profile.
set(limit_page_sources limiter/formlimit.h limiter/formlimit.cpp)
list(APPEND page_sources_full ${limit_page_sources} limiter/limitknee.cpp limiter/limitkeys.cpp)
list(APPEND page_sources_cfg ${limit_page_sources} limiter/limitknee.cpp)
list(APPEND page_sources_early ${limit_page_sources}
    ${CMAKE_SOURCE_DIR}/builds/2013-06/pages/limiter/limitswitch.cpp)
