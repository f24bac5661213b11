# Sources kept out of the libraries' unity build: their file-local names
# (anonymous namespaces, static helpers) clash with another source's in the
# same layer.
set(procctl_unity_skip
    pages/programs/formsetviewwaits.cpp
    pages/eq/formeq.cpp
    builds/2013-11/pages/programs/formsetviewwaits.cpp
    widgets/compressorcur.cpp
    widgets/ccurvewidget.cpp
    pages/geq/formgeq.cpp
    pages/geq/formshowdraw.cpp
)
# A source's properties belong to the folder whose targets list it: mark it
# in every folder of the tree.
function(_procctl_unity_skip dir)
    foreach(source IN LISTS procctl_unity_skip)
        set_source_files_properties(${CMAKE_SOURCE_DIR}/${source} DIRECTORY ${dir}
            PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        _procctl_unity_skip(${subdir})
    endforeach()
endfunction()
_procctl_unity_skip(${CMAKE_SOURCE_DIR})
