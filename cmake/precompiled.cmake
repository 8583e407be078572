# Precompiled headers. Qt's headers are most of what each of the game's files
# takes to compile; they are parsed once, into one precompiled header that
# every target using Qt shares (REUSE_FROM), and once more with GoogleTest
# for the test programs. Sharing needs the same compile flags, which
# the targets have: Qt asks for -fPIC everywhere, the warnings and the
# sanitizers are set for the whole build.
#
#   tandora_precompiled_qt(target...)     the game's targets that use Qt
#   tandora_precompiled_tests(target...)  the test programs of the window
set(TANDORA_PRECOMPILED_DIR ${CMAKE_CURRENT_LIST_DIR}/precompiled)

set(TANDORA_PRECOMPILED_QT
  <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <string> <vector>
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDir> <QtCore/QElapsedTimer> <QtCore/QFile>
  <QtCore/QFileInfo> <QtCore/QObject> <QtCore/QRect> <QtCore/QString> <QtCore/QTimer>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPainter> <QtGui/QGuiApplication>
  <QtWidgets/QApplication> <QtWidgets/QFrame> <QtWidgets/QLabel> <QtWidgets/QWidget>)

add_library(tandora_precompiled_qt OBJECT ${TANDORA_PRECOMPILED_DIR}/qt.cpp)
target_link_libraries(tandora_precompiled_qt PRIVATE Qt6::Widgets)
set_target_properties(tandora_precompiled_qt PROPERTIES AUTOMOC OFF)
target_precompile_headers(tandora_precompiled_qt PRIVATE ${TANDORA_PRECOMPILED_QT})

function(tandora_precompiled_qt)
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM tandora_precompiled_qt)
  endforeach()
endfunction()

# The tests' header is made where this is first called (tests/). QtTest's
# headers stay out of it: they read each program's own build folder
# (QT_TESTCASE_BUILDDIR) and the Qt modules it uses, which differ.
function(tandora_precompiled_tests)
  if(NOT TARGET tandora_precompiled_tests)
    add_library(tandora_precompiled_tests OBJECT ${TANDORA_PRECOMPILED_DIR}/tests.cpp)
    target_link_libraries(tandora_precompiled_tests PRIVATE Qt6::Widgets GTest::gtest)
    set_target_properties(tandora_precompiled_tests PROPERTIES AUTOMOC OFF)
    target_precompile_headers(tandora_precompiled_tests PRIVATE ${TANDORA_PRECOMPILED_QT}
                              <gtest/gtest.h> <QtCore/QTemporaryDir>)
  endif()
  foreach(target IN LISTS ARGN)
    target_precompile_headers(${target} REUSE_FROM tandora_precompiled_tests)
  endforeach()
endfunction()
