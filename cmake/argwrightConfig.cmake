# CMake package of argwright: the imported executables argwright::argwright
# and (when it was built) argwright::doc, and the functions
# argwright_add_parser and argwright_add_docs.  Every path is found from
# this file's own location, so the installed tree may be moved.
include(${CMAKE_CURRENT_LIST_DIR}/argwrightTargets.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/argwrightFunctions.cmake)
