list(APPEND page_sources
    geq/formgeq.h geq/formgeq.cpp
    geq/formgeqdraw.h geq/formgeqdraw.cpp
    geq/formshowdraw.h geq/formshowdraw.cpp
    geq/geqcurve.h geq/geqcurve.cpp
)
