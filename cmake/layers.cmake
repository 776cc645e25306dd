# One static library per layer, made of every source in the layer's folder.
# Headers are included by layer: #include "platform/record_file.h". A layer sees only its own
# headers and those of the layers below it: its include folder is a view in the build tree
# (layer_views/<folder>) holding a link to each of those source folders, so an upward include
# names a file that is not there and fails to compile. The layers a layer may see are its DEPS
# and everything they see.
function(vantrel_layer name folder)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  set(visible ${folder})
  foreach(dep ${L_DEPS})
    if(TARGET ${dep})
      get_target_property(dep_visible ${dep} VANTREL_VISIBLE_FOLDERS)
      if(dep_visible)
        list(APPEND visible ${dep_visible})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES visible)

  # Made afresh at every configure, so a dependency taken away is taken out of the view too.
  # The entries are links: file(REMOVE) takes the link, never what it points to.
  set(view ${CMAKE_BINARY_DIR}/layer_views/${folder})
  file(GLOB old_entries LIST_DIRECTORIES true ${view}/*)
  if(old_entries)
    file(REMOVE ${old_entries})
  endif()
  file(MAKE_DIRECTORY ${view})
  foreach(f ${visible})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${f} ${view}/${f} SYMBOLIC)
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${view})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES VANTREL_VISIBLE_FOLDERS "${visible}"
                                           VANTREL_INCLUDE_VIEW "${view}")
  set_property(GLOBAL APPEND PROPERTY VANTREL_LAYER_FOLDERS ${folder})
  set_property(GLOBAL PROPERTY VANTREL_LAYER_TARGET_${folder} ${name})
endfunction()

# One CTest per layer (LayerIncludes.<folder>) that compiles against the layer's view alone:
# every header of the layer must compile there, and a header of each layer it may not see must
# fail to be found. Call after every layer is defined.
function(vantrel_layer_include_checks)
  get_property(folders GLOBAL PROPERTY VANTREL_LAYER_FOLDERS)
  foreach(folder ${folders})
    get_property(target GLOBAL PROPERTY VANTREL_LAYER_TARGET_${folder})
    get_target_property(visible ${target} VANTREL_VISIBLE_FOLDERS)
    get_target_property(view ${target} VANTREL_INCLUDE_VIEW)
    set(hidden ${folders})
    list(REMOVE_ITEM hidden ${visible})
    string(REPLACE ";" "," hidden_arg "${hidden}")
    string(REPLACE ";" "," visible_arg "${visible}")
    add_test(NAME LayerIncludes.${folder}
             COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                     -DVIEW=${view} -DFOLDER=${folder} -DVISIBLE=${visible_arg}
                     -DHIDDEN=${hidden_arg}
                     -DWORK=${CMAKE_BINARY_DIR}/layer_checks/${folder}
                     -P ${CMAKE_SOURCE_DIR}/cmake/check_layer_includes.cmake)
  endforeach()
endfunction()

# One GoogleTest executable per test folder; every TEST becomes a CTest case.
function(vantrel_test_folder folder)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" exe "test_${folder}")
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE ${T_DEPS} vantrel_testsupport GTest::gtest GTest::gtest_main)
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${exe} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
