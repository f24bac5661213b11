list(APPEND page_sources
    delay/formdelay.h delay/formdelay.cpp ${CMAKE_SOURCE_DIR}/forms/formdelay.ui
    delay/delayunits.h delay/delayunits.cpp
)
