list(APPEND page_sources
    geq/formgeq.h geq/formgeq.cpp
    geq/formgeqdraw.h geq/formgeqdraw.cpp
    geq/formshowdraw.h geq/formshowdraw.cpp
    geq/geqcurve.h geq/geqcurve.cpp
)
# The view update: the full build follows the overview's channel, the earlier
# builds keep the page's own.
list(APPEND page_sources_full geq/geqview.cpp)
list(APPEND page_sources_cfg ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/geq/geqview.cpp)
list(APPEND page_sources_early ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/geq/geqview.cpp)
