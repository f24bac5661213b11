list(APPEND page_sources
    geq/formgeq.h geq/formgeq.cpp
)
