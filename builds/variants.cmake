# Build variants: name, program, and whether the TCP/IP link is built in.
# Each variant's configuration header lives in builds/<name>/buildconfig.h.
set(PROCCTL_VARIANTS full cfg early)
set(PROCCTL_PROGRAM_full procctl)
set(PROCCTL_PROGRAM_cfg procctl-cfg)
set(PROCCTL_PROGRAM_early procctl-early)
set(PROCCTL_TCP_full ON)
set(PROCCTL_TCP_cfg OFF)
set(PROCCTL_TCP_early OFF)

# Gives a target the configuration of one variant.
function(procctl_use_variant target variant)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/builds/${variant})
    target_compile_definitions(${target} PUBLIC PROCCTL_VARIANT_${variant}=1)
endfunction()
