list(APPEND page_sources
    eq/formeq.h eq/formeq.cpp
)
