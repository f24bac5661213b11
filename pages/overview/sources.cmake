list(APPEND page_sources
    overview/formmainview.h overview/formmainview.cpp ${CMAKE_SOURCE_DIR}/forms/formmainview.ui
    overview/formdrawlines.h overview/formdrawlines.cpp ${CMAKE_SOURCE_DIR}/forms/formdrawlines.ui
)
