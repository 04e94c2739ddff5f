# Build helpers shared by every folder.

# The seconds a test process may run before CTest stops it; the sanitizers' build, several times
# slower, gives its tests more.
set(KORVANE_TEST_TIMEOUT 600 CACHE STRING "Seconds a test process may run")

# korvane_add_test(<name> SOURCES <files...> LIBRARIES <targets...> [OWN_MAIN])
# One GoogleTest executable per folder, run whole by CTest. The shared test main starts an
# offscreen QApplication and gives every test run a temporary program folder; OWN_MAIN leaves
# the main to the sources (the tests on a real display start theirs).
# Test sources are compiled in batches (a unity build): they share the heavy GoogleTest, Qt and
# window headers, which parsed once per batch cost a third of parsing them once per file.
function(korvane_add_test name)
    if(NOT KORVANE_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(NOT ARG_OWN_MAIN)
        target_link_libraries(${name} PRIVATE korvane_testmain)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        KORVANE_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
        KORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    set_target_properties(${name} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests"
        UNITY_BUILD ON
        UNITY_BUILD_BATCH_SIZE 8)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT ${KORVANE_TEST_TIMEOUT})
endfunction()

# korvane_add_test_shards(<test> <suite> <count> <name>)
# The GoogleTest suite `Shards/<suite>`, instantiated over the shard indexes 0 to count - 1, runs
# as `count` CTest tests <name>_0, <name>_1, ... beside the rest of <test>, which leaves it out:
# a long table of cases that CTest can spread over the cores.
function(korvane_add_test_shards name suite count prefix)
    if(NOT TARGET ${name})
        return()
    endif()
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_FILTER=-Shards/${suite}.*")
    set_property(TARGET ${name} PROPERTY KORVANE_TEST_FILTER "-Shards/${suite}.*")
    math(EXPR last "${count} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${prefix}_${shard} COMMAND ${name} --gtest_filter=Shards/${suite}.*/${shard})
        set_tests_properties(${prefix}_${shard} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            TIMEOUT ${KORVANE_TEST_TIMEOUT})
    endforeach()
endfunction()

# korvane_split_test(<test> <parts>)
# Runs the tests of <test> (those its shards leave to it) as <parts> CTest tests side by side:
# <test> itself and <test>_part_1, <test>_part_2, ..., each a process of its own that GoogleTest
# deals every <parts>-th test to. Call it after korvane_add_test_shards.
function(korvane_split_test name parts)
    if(NOT TARGET ${name})
        return()
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${parts}")
    get_property(filter TARGET ${name} PROPERTY KORVANE_TEST_FILTER)
    if(filter)
        list(APPEND environment "GTEST_FILTER=${filter}")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment};GTEST_SHARD_INDEX=0")
    math(EXPR last "${parts} - 1")
    foreach(part RANGE 1 ${last})
        add_test(NAME ${name}_part_${part} COMMAND ${name})
        set_tests_properties(${name}_part_${part} PROPERTIES
            ENVIRONMENT "${environment};GTEST_SHARD_INDEX=${part}"
            TIMEOUT ${KORVANE_TEST_TIMEOUT})
    endforeach()
endfunction()

# Widget-heavy libraries precompile the Qt and standard headers that most of their sources
# include, and no more: gcc maps the whole header into every compile, so a header of all of
# Qt (hundreds of MB with debug information) costs more to load than it saves in parsing.
function(korvane_use_qt_pch target)
    target_precompile_headers(${target} PRIVATE
        <QtCore/QObject>
        <QtCore/QSignalBlocker>
        <QtCore/QString>
        <QtWidgets/QCheckBox>
        <QtWidgets/QComboBox>
        <QtWidgets/QLabel>
        <QtWidgets/QLineEdit>
        <QtWidgets/QMainWindow>
        <QtWidgets/QPushButton>
        <QtWidgets/QWidget>
        <array>
        <filesystem>
        <functional>
        <map>
        <optional>
        <string>
        <vector>)
endfunction()

# Copies the shipped data/ content into the program folder after every build, with the empty
# "work files" folder where the design files' dialogs start.
function(korvane_lay_out_program_folder)
    add_custom_target(program_data ALL
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_SOURCE_DIR}/data"
        COMMAND ${CMAKE_COMMAND} -E copy_directory
                "${CMAKE_SOURCE_DIR}/data" "${KORVANE_PROGRAM_DIR}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${KORVANE_PROGRAM_DIR}/work files"
        COMMENT "Laying out the program folder")
endfunction()

# korvane_window_sources(<files...>)
# Window code of every folder goes into the one library korvane_windows (app/CMakeLists.txt),
# which builds it with one precompiled header; each folder names its own files.
function(korvane_window_sources)
    foreach(file IN LISTS ARGN)
        set_property(GLOBAL APPEND PROPERTY KORVANE_WINDOW_SOURCES
            "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
    endforeach()
endfunction()
