# Run by CTest (Format.SourcesFollowClangFormat): every C++ source and header of the project
# is as clang-format, with the project's .clang-format, would write it.
#   -DCLANG_FORMAT= the clang-format program   -DSOURCE_DIR= the source tree
set(sources "")
foreach(folder src tests bench tools help)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  string(REGEX MATCHALL "[^\n]*: (warning|error): [^\n]*" first "${out}")
  list(LENGTH first count)
  message(FATAL_ERROR "${count} places differ from clang-format; run "
                      "`clang-format -i` on the files named:\n${out}")
endif()
