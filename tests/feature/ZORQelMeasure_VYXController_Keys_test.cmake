# The two runs of a load-flags program.
include(${CMAKE_CURRENT_LIST_DIR}/../foundation/LoadFlagsRuns.cmake)
