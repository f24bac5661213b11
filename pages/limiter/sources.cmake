list(APPEND page_sources
    limiter/formlimit.h limiter/formlimit.cpp
    limiter/limitvalues.h limiter/limitvalues.cpp
    limiter/limitknee.cpp limiter/limitkeys.cpp limiter/limitcovers.cpp
)
