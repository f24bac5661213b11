list(APPEND page_sources
    delay/delayunits.h delay/delayunits.cpp
)
# The page's slots differ by build: compiled per build, with each build's
# conversions and keys, and its switches: the on/off switch per strip, or
# (2013-06) none.
set(delay_page_sources delay/formdelay.h delay/formdelay.cpp ${CMAKE_SOURCE_DIR}/forms/formdelay.ui
    delay/delayswitches.cpp)
set(delay_earlier_sources
    ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/delay/earlierdelay.h
    ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/delay/earlierdelay.cpp
    ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/delay/delaybuild.cpp)
# The panel's arithmetic is rounded where written: no fused multiply-add.
set_source_files_properties(${CMAKE_SOURCE_DIR}/builds/2013-11/pages/delay/earlierdelay.cpp
    PROPERTIES COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU,Clang>:-ffp-contract=off>")
list(APPEND page_sources_full ${delay_page_sources} delay/delaykeys.cpp)
list(APPEND page_sources_cfg ${delay_page_sources} ${delay_earlier_sources})
# The 2013-06 page has no switches: its own form, and a piece with none.
list(APPEND page_sources_early delay/formdelay.h delay/formdelay.cpp
    ${CMAKE_SOURCE_DIR}/builds/2013-06/forms/formdelay.ui
    ${CMAKE_SOURCE_DIR}/builds/2013-06/pages/delay/delayswitches.cpp ${delay_earlier_sources})
