list(APPEND page_sources
    overview/formdrawlines.h overview/formdrawlines.cpp ${CMAKE_SOURCE_DIR}/forms/formdrawlines.ui
)
# The overview reports the page a jump opened in the full build only, so its
# class is compiled per build.
foreach(variant IN ITEMS full cfg early)
    list(APPEND page_sources_${variant}
        overview/formmainview.h overview/formmainview.cpp ${CMAKE_SOURCE_DIR}/forms/formmainview.ui)
endforeach()
