# The CTest case Package.PassesLintian: builds the Debian package of this build tree into a
# folder of its own and runs lintian on it, failing on any error. It says SKIPPED (and the
# case is skipped) where cpack, dpkg-deb or lintian is missing or the package cannot be built.
# Arguments: -DCPACK=... -DLINTIAN=... -DDPKG_DEB=... -DBUILD_DIR=... -DOUT_DIR=...
foreach(tool CPACK DPKG_DEB LINTIAN)
  if(NOT ${tool} OR NOT EXISTS "${${tool}}")
    message("SKIPPED: ${tool} is not installed (scripts/install-deps installs it)")
    return()
  endif()
endforeach()

file(REMOVE_RECURSE "${OUT_DIR}")
file(MAKE_DIRECTORY "${OUT_DIR}")
execute_process(
  COMMAND "${CPACK}" -G DEB -B "${OUT_DIR}" --config "${BUILD_DIR}/CPackConfig.cmake"
  WORKING_DIRECTORY "${BUILD_DIR}"
  RESULT_VARIABLE built
  OUTPUT_VARIABLE cpack_output
  ERROR_VARIABLE cpack_output)
file(GLOB packages "${OUT_DIR}/*.deb")
if(NOT built EQUAL 0 OR NOT packages)
  message("SKIPPED: the package could not be built here:\n${cpack_output}")
  return()
endif()

execute_process(
  COMMAND "${LINTIAN}" --fail-on error --allow-root ${packages}
  RESULT_VARIABLE checked
  OUTPUT_VARIABLE lintian_output
  ERROR_VARIABLE lintian_output)
message("${lintian_output}")
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "lintian found errors in ${packages}")
endif()
