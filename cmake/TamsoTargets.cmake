# Helpers that give every library, test and benchmark target the same set-up.

# tamso_add_library(<name> [HEADER_ONLY] SOURCES ... [PUBLIC_LIBS ...] [PCH ...])
# A library (static, or shared in the test build) whose include root is src/,
# so that headers are included as "platform/archive.h", "model/dorvadoc.h"
# and so on.
# A library links only libraries made before it: the folders are added in the
# layer order (TAMSO_SUBSYSTEMS), so a library of a higher folder, or one made
# later in the same folder, is refused.
# A folder of headers only (HEADER_ONLY) makes an interface library: what
# links it gets the include root and the libraries it names.
function(tamso_add_library name)
    cmake_parse_arguments(ARG "HEADER_ONLY" "" "SOURCES;PUBLIC_LIBS;PCH" ${ARGN})
    foreach(lib IN LISTS ARG_PUBLIC_LIBS)
        if(lib MATCHES "^tamso_" AND NOT TARGET ${lib})
            message(FATAL_ERROR "${name} links ${lib}, which is not below it in the layer order "
                "(TAMSO_SUBSYSTEMS in CMakeLists.txt): libraries link only downward.")
        endif()
    endforeach()
    if(ARG_HEADER_ONLY)
        add_library(${name} INTERFACE ${ARG_SOURCES})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
        return()
    endif()
    add_library(${name} ${TAMSO_LIBRARY_KIND} ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
    if(ARG_PCH)
        target_precompile_headers(${name} PRIVATE ${ARG_PCH})
    endif()
endfunction()

# tamso_test_support: what every test program shares, compiled once. Its
# object (the leak checker's suppressions) is linked into each test, and its
# precompiled header of GoogleTest and the common Qt and standard headers is
# reused by each: parsing those headers was most of a test's compile time.
function(tamso_add_test_support)
    if(TARGET tamso_test_support)
        return()
    endif()
    add_library(tamso_test_support OBJECT ${PROJECT_SOURCE_DIR}/tests/lsansuppressions.cpp)
    set_target_properties(tamso_test_support PROPERTIES AUTOMOC OFF)
    target_link_libraries(tamso_test_support PRIVATE Qt6::Gui GTest::gtest)
    target_precompile_headers(tamso_test_support PRIVATE
        <gtest/gtest.h> <QString> <QByteArray> <QImage> <QColor> <QPoint>
        <vector> <memory> <string> <array> <map> <functional>)
endfunction()

# tamso_add_test_executable(<name> SOURCES ... LIBS ...)
# A GoogleTest executable with the shared test support.
function(tamso_add_test_executable name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    tamso_add_test_support()
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    # Qt6::Gui: the shared precompiled header holds Qt's headers, and is
    # compiled with the options Qt asks of what uses them, even where the
    # library under test (a container) links no Qt.
    target_link_libraries(${name} PRIVATE tamso_test_support ${ARG_LIBS} Qt6::Gui GTest::gtest GTest::gtest_main
                                          GTest::gmock)
    target_precompile_headers(${name} REUSE_FROM tamso_test_support)
    target_compile_definitions(${name} PRIVATE TAMSO_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ 12 at -O3 reports out-of-bounds and overlapping copies inside the
        # std::string building the tests inline (its known false positives),
        # and GoogleTest's macros trip its stricter checks: in the tests these
        # stay warnings under g++. The test build (clang) and the program's
        # own code keep warnings as errors.
        target_compile_options(${name} PRIVATE -Wno-error)
    endif()
endfunction()

# tamso_add_test(<name> SOURCES ... LIBS ...)
# A GoogleTest executable registered with ctest; Qt runs offscreen.
function(tamso_add_test name)
    tamso_add_test_executable(${name} ${ARGN})
    # One ctest entry per program, all its cases in one process: starting a
    # sanitized Qt program costs about as much as a typical case, so a process
    # per case doubled the run. A failing case is printed with its output.
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 900)
endfunction()

# tamso_add_x_test(<name> SOURCES ... LIBS ... SCREENS <w>x<h> ...)
# A GoogleTest executable run under a private X server with a window manager
# (tests/run-under-x.sh), once per screen size: what depends on real window
# placement, mapping and focus is checked where users meet it.
function(tamso_add_x_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;SCREENS" ${ARGN})
    tamso_add_test_executable(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS})
    foreach(screen IN LISTS ARG_SCREENS)
        tamso_add_x_test_run(${name} ${screen})
    endforeach()
endfunction()

# tamso_add_x_test_run(<name> <w>x<h> [WM <window manager>] [FILTER <cases>])
# One more run of an X test executable: at a screen size, under a window
# manager of tests/run-under-x.sh (openbox unless named), of the cases that
# match a GoogleTest filter (all unless given).
function(tamso_add_x_test_run name screen)
    cmake_parse_arguments(ARG "" "WM;FILTER" "" ${ARGN})
    set(test_name ${name}_${screen})
    set(wm_args "")
    if(ARG_WM)
        set(test_name ${name}_${ARG_WM}_${screen})
        set(wm_args --wm ${ARG_WM})
    endif()
    set(filter_args "")
    if(ARG_FILTER)
        set(filter_args --gtest_filter=${ARG_FILTER})
    endif()
    add_test(NAME ${test_name}
        COMMAND ${PROJECT_SOURCE_DIR}/tests/run-under-x.sh ${wm_args} ${screen} $<TARGET_FILE:${name}>
            --gtest_brief=1 ${filter_args})
    set_tests_properties(${test_name} PROPERTIES LABELS x11 TIMEOUT 900)
endfunction()

# tamso_add_benchmark(<name> SOURCES ... LIBS ...)
function(tamso_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# tamso_add_test_folder(LIBS ...)
# One test executable per *_test.cpp file in the calling folder, named after
# the file, so that each suite builds and links on its own.
function(tamso_add_test_folder)
    cmake_parse_arguments(ARG "" "" "LIBS;EXTRA_SOURCES" ${ARGN})
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    foreach(src IN LISTS test_sources)
        get_filename_component(stem ${src} NAME_WE)
        tamso_add_test(${stem} SOURCES ${src} ${ARG_EXTRA_SOURCES} LIBS ${ARG_LIBS})
    endforeach()
endfunction()

# tamso_add_x_test_folder(LIBS ...)
# One test executable per *_xtest.cpp file in the calling folder, run under a
# real X server at the screen sizes users have.
function(tamso_add_x_test_folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB x_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_xtest.cpp)
    foreach(src IN LISTS x_test_sources)
        get_filename_component(stem ${src} NAME_WE)
        tamso_add_x_test(${stem} SOURCES ${src} LIBS ${ARG_LIBS} SCREENS 1600x1000 1366x768)
    endforeach()
endfunction()
