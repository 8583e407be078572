# The documents that come with the game. The copyright line and the licence
# text come from LICENSE and are not written here again.
#
#   <prefix>/share/doc/tandora/copyright         machine-readable, Debian's copyright format
#
# Included by packaging/CMakeLists.txt once the package's contact is set.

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

configure_file(copyright.in ${docs}/copyright @ONLY)

install(FILES ${docs}/copyright DESTINATION ${TANDORA_DOC_DIR})
