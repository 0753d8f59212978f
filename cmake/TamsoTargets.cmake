# Helpers that give every library, test and benchmark target the same set-up.

# tamso_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PCH ...])
# A library (static, or shared in the test build) whose include root is src/,
# so that headers are included as "platform/archive.h", "model/dorvadoc.h"
# and so on.
function(tamso_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PCH" ${ARGN})
    add_library(${name} ${TAMSO_LIBRARY_KIND} ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS})
    if(ARG_PCH)
        target_precompile_headers(${name} PRIVATE ${ARG_PCH})
    endif()
endfunction()

# tamso_add_test(<name> SOURCES ... LIBS ...)
# A GoogleTest executable registered with ctest; Qt runs offscreen.
function(tamso_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/lsansuppressions.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE TAMSO_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
