# Install rules: the tools, their manuals and completion scripts, the
# licence, and a relocatable CMake package (targets argwright::argwright
# and argwright::doc plus the functions of argwrightFunctions.cmake).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ARGWRIGHT_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/argwright)

install(TARGETS argwright EXPORT argwrightTargets
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET argwright-doc)
  set_target_properties(argwright-doc PROPERTIES EXPORT_NAME doc)
  install(TARGETS argwright-doc EXPORT argwrightTargets
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Manuals and completion scripts argwright-doc writes at build time from
  # the tools' own spec files.
  set(doc_dir ${PROJECT_BINARY_DIR}/doc)
  foreach(tool argwright argwright-doc)
    install(FILES ${doc_dir}/${tool}.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${doc_dir}/completions/${tool}.bash
            DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME ${tool})
    install(FILES ${doc_dir}/completions/_${tool}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
    install(FILES ${doc_dir}/completions/${tool}.fish
            DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
  endforeach()
endif()

# The licence, with the documentation (share/doc/argwright).
install(FILES ${PROJECT_SOURCE_DIR}/COPYING DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(EXPORT argwrightTargets NAMESPACE argwright::
        DESTINATION ${ARGWRIGHT_PACKAGE_DIR})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/argwrightConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/argwrightConfig.cmake
              ${PROJECT_BINARY_DIR}/argwrightConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/argwrightFunctions.cmake
              ${PROJECT_SOURCE_DIR}/cmake/argwrightGenerate.cmake
        DESTINATION ${ARGWRIGHT_PACKAGE_DIR})
# The autoconf macro ARGWRIGHT_PROG, where aclocal looks for macros.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/argwright.m4
        DESTINATION ${CMAKE_INSTALL_DATADIR}/aclocal)
