# The documents that come with the game: the copyright file and the changelog
# Debian asks for, the manual page, and the AppStream data software centres
# read. The version and the release date come from the top-level project, the
# copyright line and the licence text from LICENSE; none is written here again.
#
#   <prefix>/share/doc/tandora/copyright         machine-readable, Debian's copyright format
#   <prefix>/share/doc/tandora/changelog.gz
#   <prefix>/share/man/man6/tandora.6.gz
#   <prefix>/share/metainfo/<id>.metainfo.xml
#
# Included by packaging/CMakeLists.txt once the package's contact is set.

# The reverse-DNS name of the project's domain; .invalid until the project
# has a domain of its own, as in the maintainer address.
set(TANDORA_APPSTREAM_ID invalid.tandora.tandora CACHE INTERNAL "AppStream component id")
set(TANDORA_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tandora)
set(docs ${CMAKE_CURRENT_BINARY_DIR}/docs)

# LICENSE: "Copyright (c) <years> <holders>", then the licence's own text.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" copyright_line "${license}")
string(FIND "${license}" "Permission is hereby granted" text_start)
if(NOT copyright_line OR text_start LESS 0)
  message(FATAL_ERROR "LICENSE lacks its copyright line or the MIT licence text")
endif()
set(TANDORA_COPYRIGHT ${CMAKE_MATCH_1})
# In the copyright file the text is a field's continuation: every line
# indented by one space, an empty line written as " .".
string(SUBSTRING "${license}" ${text_start} -1 text)
string(STRIP "${text}" text)
string(REPLACE "\n\n" "\n.\n" text "${text}")
string(REPLACE "\n" "\n " text "${text}")
set(TANDORA_LICENSE_PARAGRAPH " ${text}")

# Debian's changelog dates its entries as RFC 2822 does.
execute_process(COMMAND date -u -R -d "${TANDORA_RELEASE_DATE}"
                OUTPUT_VARIABLE TANDORA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

# Paths the manual page names, as the package installs them.
set(TANDORA_MAN_PIX_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${TANDORA_INSTALL_PKGDIR}/pix)
set(TANDORA_MAN_COPYRIGHT_FILE ${CPACK_PACKAGING_INSTALL_PREFIX}/${TANDORA_DOC_DIR}/copyright)

configure_file(copyright.in ${docs}/copyright @ONLY)
configure_file(changelog.in ${docs}/changelog @ONLY)
configure_file(tandora.6.in ${docs}/tandora.6 @ONLY)
configure_file(metainfo.xml.in ${docs}/${TANDORA_APPSTREAM_ID}.metainfo.xml @ONLY)

# Compressed as Debian wants them: best compression, no name or time stamp in
# the header, so the same text always gives the same bytes. Done here rather
# than as a build step, so that any build of the game can be packed.
foreach(name changelog tandora.6)
  execute_process(COMMAND gzip -9 -n -k -f ${docs}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

install(FILES ${docs}/copyright ${docs}/changelog.gz DESTINATION ${TANDORA_DOC_DIR})
install(FILES ${docs}/tandora.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${docs}/${TANDORA_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
