# Installation (make install: PREFIX, default /usr/local, and DESTDIR) and the Debian package
# (make package). Programs go to bin/, the help file to share/vantrel/, the manual pages
# (compressed, as Debian keeps them) to share/man/man1/ and man5/, the bash, zsh and fish
# completion where each shell looks for it, the copyright file and changelog to
# share/doc/vantrel/.
include(GNUInstallDirs)

install(TARGETS vantrel vantshow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/stock.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/vantrel)

find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_pages vantrel.1 vantshow.1 vantrel.5)
set(man_outputs)
foreach(page ${man_pages})
  set(out ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_SOURCE_DIR}/man/${page} > ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}
    COMMENT "Compressing the manual page ${page}")
  list(APPEND man_outputs ${out})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_outputs})
foreach(out ${man_outputs})
  string(REGEX MATCH "\\.([0-9])\\.gz$" section_match ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${CMAKE_MATCH_1})
endforeach()

install(FILES ${CMAKE_SOURCE_DIR}/completion/vantrel
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_SOURCE_DIR}/completion/vantrel.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
# zsh looks in vendor-completions for what the system's packages install (prefix /usr, as the
# package has it) and in site-functions under /usr/local; the choice is made when installing,
# since the package is installed with a prefix of its own.
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(vantrel_zsh_dir share/zsh/vendor-completions)
  else()
    set(vantrel_zsh_dir share/zsh/site-functions)
  endif()
  file(INSTALL \"${CMAKE_SOURCE_DIR}/completion/_vantrel\"
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${vantrel_zsh_dir}\")
")

# Who the package names as its maintainer: set it when building a package for others
# (cmake -DVANTREL_PACKAGE_MAINTAINER="Name <address>").
set(VANTREL_PACKAGE_MAINTAINER "Vantrel Maintainers <maintainers@vantrel.example.org>"
    CACHE STRING "The Maintainer field of the Debian package and its changelog")

# The copyright file and the changelog that a Debian package keeps in share/doc/vantrel. The
# changelog's date is the build's (or SOURCE_DATE_EPOCH's, for a reproducible build).
string(TIMESTAMP VANTREL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog
               @ONLY)
set(changelog_gz ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${CMAKE_BINARY_DIR}/debian/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog
  COMMENT "Compressing the package changelog")
add_custom_target(package_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${CMAKE_SOURCE_DIR}/cmake/debian/copyright ${changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VANTREL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANTREL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stock-market record keeper and analyser for the terminal")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Keeps a list of stocks, their daily prices and a market index in the terminal,\n\
with a stock history, buy and sell advice, price charts in the terminal's\n\
graphics, and imports of quote files. vantshow shows a PCX picture.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "man-db, bash-completion")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
