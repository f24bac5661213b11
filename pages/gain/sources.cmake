list(APPEND page_sources
    gain/formgain.h gain/formgain.cpp ${CMAKE_SOURCE_DIR}/forms/formgain.ui
)
