# Run by CTest (LayerIncludes.<folder>): compiles against the include view of one layer.
#   -DCOMPILER=  the C++ compiler         -DSOURCE_DIR= the source tree
#   -DVIEW=      the layer's include view -DFOLDER=     the layer's folder under src/
#   -DVISIBLE=   the layers it may see (its own included), separated by ","
#   -DHIDDEN=    the layers it may not see, separated by ","
#   -DWORK=      a scratch folder for the probe sources
# Every quoted include of the layer's sources names its header by a visible layer's folder (so
# that no relative path such as "../shell/x.h" steps round the view), and every header of the
# layer compiles with the view alone. For each hidden layer, one of its
# headers must compile with the whole of src/ and fail to be found with the view.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(compile source include_dir result_var output_var)
  execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${include_dir} ${source}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${out}" PARENT_SCOPE)
endfunction()

string(REPLACE "," "|" visible_alternatives "${VISIBLE}")
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/${FOLDER}/*.h ${SOURCE_DIR}/src/${FOLDER}/*.cpp)
# A program's main.cpp is no part of its folder's layer: it sits above every layer the program
# links (vantrel's main chooses between the command line and the menu program).
list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
foreach(source ${sources})
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    if(NOT line MATCHES "\"(${visible_alternatives})/[^.][^\"]*\"")
      message(FATAL_ERROR "${source}: ${line} does not name a header of ${VISIBLE}")
    endif()
  endforeach()
endforeach()

# The layer's own headers, all in one unit, seen through the view.
file(GLOB_RECURSE own RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${FOLDER}/*.h)
list(SORT own)
set(text "")
foreach(h ${own})
  string(APPEND text "#include \"${h}\"\n")
endforeach()
file(WRITE ${WORK}/own_headers.cpp "${text}")
compile(${WORK}/own_headers.cpp ${VIEW} result out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "The headers of ${FOLDER}/ do not compile with only its own and lower "
                      "layers in view:\n${out}")
endif()
list(LENGTH own own_count)

string(REPLACE "," ";" hidden "${HIDDEN}")
set(refused "")
foreach(layer ${hidden})
  file(GLOB headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${layer}/*.h)
  if(NOT headers)
    continue()  # a layer with no headers yet has nothing to hide
  endif()
  list(SORT headers)
  list(GET headers 0 header)
  file(WRITE ${WORK}/upward_${layer}.cpp "#include \"${header}\"\n")
  compile(${WORK}/upward_${layer}.cpp ${SOURCE_DIR}/src result out)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Control: ${header} does not compile even with all of src/:\n${out}")
  endif()
  compile(${WORK}/upward_${layer}.cpp ${VIEW} result out)
  if(result EQUAL 0)
    message(FATAL_ERROR "${FOLDER}/ can include ${header}, a layer it must not see")
  endif()
  if(NOT out MATCHES "${header}: No such file")
    message(FATAL_ERROR "Including ${header} from ${FOLDER}/ failed, but not as a missing "
                        "file:\n${out}")
  endif()
  list(APPEND refused ${header})
endforeach()

message(STATUS "${FOLDER}: ${own_count} headers compile in view; refused: ${refused}")
