# The source release: `package_source' writes argwright-<version>.tar.gz
# into the build directory, holding the files git tracks in the commit
# checked out (HEAD), under argwright-<version>/.  `git archive' writes the
# entries sorted, with the commit's time and owner root, so two builds of
# one commit give the same bytes; CPack's source generator would archive
# the directory as it is, untracked files included, with the files' own
# times and owners.
set(ARGWRIGHT_SOURCE_ARCHIVE
    ${PROJECT_BINARY_DIR}/argwright-${PROJECT_VERSION}.tar.gz)
add_custom_target(package_source
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
          -DPREFIX=argwright-${PROJECT_VERSION}
          -DOUT=${ARGWRIGHT_SOURCE_ARCHIVE}
          -P ${PROJECT_SOURCE_DIR}/cmake/source_archive.cmake
  COMMENT "Writing argwright-${PROJECT_VERSION}.tar.gz"
  VERBATIM)
