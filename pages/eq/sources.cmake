list(APPEND page_sources
    eq/formeqbtns.h eq/formeqbtns.cpp ${CMAKE_SOURCE_DIR}/forms/formeqbtns.ui
    eq/formeq.h eq/formeq.cpp ${CMAKE_SOURCE_DIR}/forms/formeq.ui
)
