# kesto_module(<target> DIRS <dir>... [DEPS <target>...])
#
# One static library made of every .cpp under the given folders (tests excluded),
# and, when there are *_test.cpp files, one test executable <target>_tests
# registered with CTest. Sources are globbed so that adding a file needs no edit
# here.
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
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${KM_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${KM_DEPS})
  endif()
  if(KESTO_BUILD_TESTS AND tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} kesto_platform_testing
                          ${KM_TEST_DEPS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()
