list(APPEND page_sources
    limiter/formlimit.h limiter/formlimit.cpp
)
