# In a cross build the template compiler skelgen runs on the build machine,
# so it is built for it: a separate CMake build with the machine's own
# compiler (ExternalProject), or a prebuilt one named by
# ARGWRIGHT_HOST_SKELGEN.  Sets SKELGEN_COMMAND and SKELGEN_DEPENDS for
# skelgen_classes().
set(ARGWRIGHT_HOST_SKELGEN "" CACHE FILEPATH
    "skelgen built for the build machine (cross builds; empty: build it)")
if(ARGWRIGHT_HOST_SKELGEN)
  set(SKELGEN_COMMAND ${ARGWRIGHT_HOST_SKELGEN})
  set(SKELGEN_DEPENDS ${ARGWRIGHT_HOST_SKELGEN})
else()
  include(ExternalProject)
  set(host_dir ${PROJECT_BINARY_DIR}/host-skelgen)
  ExternalProject_Add(host_skelgen
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host_skelgen
    BINARY_DIR ${host_dir}
    CMAKE_ARGS -DARGWRIGHT_SOURCE_DIR=${PROJECT_SOURCE_DIR}
               -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${host_dir}/skelgen)
  set(SKELGEN_COMMAND ${host_dir}/skelgen)
  set(SKELGEN_DEPENDS host_skelgen ${host_dir}/skelgen)
endif()
