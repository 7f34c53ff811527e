# kesto_module(<target> DIRS <dir>... [DEPS <target>...] [TEST_DEPS <target>...])
#
# One static library made of every .cpp under the given folders (tests excluded),
# and, when there are *_test.cpp files, one test executable <target>_tests
# registered with CTest. Sources are globbed so that adding a file needs no edit
# here.
#
# A library does not see the repository root. Its include root is a folder of its own
# in the build tree, holding a symbolic link to each of its folders at the same
# relative path (build/include/kesto_game_ui/game/ui -> <source>/game/ui), so the
# includes keep their "game/ui/..." form while a header of a library that is not
# linked cannot be found. The root is PUBLIC: dependants see what they link.
function(kesto_include_root target)
  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  foreach(dir IN LISTS ARGN)
    get_filename_component(abs "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" ABSOLUTE)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    set(link "${root}/${rel}")
    get_filename_component(parent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    if(IS_SYMLINK "${link}")
      file(READ_SYMLINK "${link}" current)
      if(NOT current STREQUAL abs)
        file(REMOVE "${link}")
      endif()
    endif()
    if(NOT EXISTS "${link}")
      file(CREATE_LINK "${abs}" "${link}" SYMBOLIC)
    endif()
  endforeach()
  set(${target}_INCLUDE_ROOT "${root}" PARENT_SCOPE)
endfunction()

# The test executable of a library: its sources see the library (and so what it links)
# and the testing libraries named in TEST_DEPS, nothing else.
function(kesto_test_executable target)
  cmake_parse_arguments(KT "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${KT_SOURCES})
  target_link_libraries(${target} PRIVATE ${KT_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

function(kesto_module target)
  cmake_parse_arguments(KM "" "" "DIRS;DEPS;TEST_DEPS" ${ARGN})
  set(srcs)
  set(tests)
  foreach(dir IN LISTS KM_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
    foreach(f IN LISTS found)
      if(f MATCHES "_test\\.cpp$")
        list(APPEND tests "${f}")
      else()
        list(APPEND srcs "${f}")
      endif()
    endforeach()
  endforeach()
  kesto_include_root(${target} ${KM_DIRS})
  set(root "${${target}_INCLUDE_ROOT}")
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC "${root}")
    target_link_libraries(${target} PUBLIC ${KM_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${root}")
    target_link_libraries(${target} INTERFACE ${KM_DEPS})
  endif()
  if(KESTO_BUILD_TESTS AND tests)
    kesto_test_executable(${target}_tests SOURCES ${tests}
                          DEPS ${target} kesto_platform_testing ${KM_TEST_DEPS})
  endif()
endfunction()
