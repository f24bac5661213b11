# The dialog's and the strips' slots differ by build: compiled per build.
set(eq_page_sources
    eq/formeqbtns.h eq/formeqbtns.cpp ${CMAKE_SOURCE_DIR}/forms/formeqbtns.ui
    eq/formeq.h eq/formeq.cpp ${CMAKE_SOURCE_DIR}/forms/formeq.ui
)
list(APPEND page_sources_full ${eq_page_sources} eq/eqbuild.cpp eq/eqbtnskeys.cpp)
list(APPEND page_sources_cfg ${eq_page_sources} ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/eq/eqbuild.cpp)
list(APPEND page_sources_early ${eq_page_sources} ${CMAKE_SOURCE_DIR}/builds/2013-11/pages/eq/eqbuild.cpp)
