# Installs the build into a fresh prefix, then builds and runs examples/
# against it, once through find_package and once through pkg-config, and
# reads the installed manual page with man.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DVERSION=...
#         -DBINDIR=... -DLIBDIR=... -DINCLUDEDIR=... -DMANDIR=... -DDATADIR=... -P install_test.cmake
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}\n${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

set(CMAKE_INSTALL_BINDIR ${BINDIR})
set(CMAKE_INSTALL_LIBDIR ${LIBDIR})
set(CMAKE_INSTALL_INCLUDEDIR ${INCLUDEDIR})
set(CMAKE_INSTALL_MANDIR ${MANDIR})
set(CMAKE_INSTALL_DATADIR ${DATADIR})
foreach(installed ${CMAKE_INSTALL_BINDIR}/quarv ${CMAKE_INSTALL_INCLUDEDIR}/quarv/quarv.h
                  ${CMAKE_INSTALL_INCLUDEDIR}/quarv/version.h
                  ${CMAKE_INSTALL_MANDIR}/man1/quarv.1
                  ${CMAKE_INSTALL_LIBDIR}/cmake/quarv/quarvConfig.cmake
                  ${CMAKE_INSTALL_LIBDIR}/cmake/quarv/quarvConfigVersion.cmake
                  ${CMAKE_INSTALL_LIBDIR}/pkgconfig/quarv.pc
                  ${CMAKE_INSTALL_DATADIR}/doc/quarv/LICENSE)
  if(NOT EXISTS ${prefix}/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
file(GLOB libraries ${prefix}/${CMAKE_INSTALL_LIBDIR}/libquarvcore.*)
if(NOT libraries)
  message(FATAL_ERROR "the library was not installed")
endif()

# What the example must print: the version, the repaired markup and the
# messages with their codes (44: missing doctype).
function(check_example_output output how)
  foreach(expected "quarv ${VERSION}, status 1" "<b>world</b></p>" "[44] missing <!DOCTYPE>")
    string(FIND "${output}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${how}: the example's output lacks \"${expected}\":\n${output}")
    endif()
  endforeach()
endfunction()

# 1. find_package
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/with-cmake
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/with-cmake)
run(${WORK_DIR}/with-cmake/clean_string)
set(cmake_output "${run_output}")
check_example_output("${cmake_output}" "find_package")

# 2. pkg-config
set(ENV{PKG_CONFIG_PATH} ${prefix}/${CMAKE_INSTALL_LIBDIR}/pkgconfig)
run(pkg-config --cflags --libs quarv)
string(STRIP "${run_output}" flags)
separate_arguments(flags UNIX_COMMAND "${flags}")
run(${CXX} ${SOURCE_DIR}/examples/clean_string.cpp -o ${WORK_DIR}/clean_string_pc ${flags})
# pkg-config gives no run-time path: a shared library is found the usual way.
set(ENV{LD_LIBRARY_PATH} ${prefix}/${CMAKE_INSTALL_LIBDIR})
run(${WORK_DIR}/clean_string_pc)
if(NOT run_output STREQUAL cmake_output)
  message(FATAL_ERROR "pkg-config build differs:\n${run_output}\nfrom:\n${cmake_output}")
endif()

# 3. The installed program and manual page.
run(${prefix}/${CMAKE_INSTALL_BINDIR}/quarv -version)
string(FIND "${run_output}" "quarv version ${VERSION}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "-version of the installed program: ${run_output}")
endif()
set(ENV{MANWIDTH} 100)
run(man -l ${prefix}/${CMAKE_INSTALL_MANDIR}/man1/quarv.1)
set(page "${run_output}")
run(${prefix}/${CMAKE_INSTALL_BINDIR}/quarv -help-config)
string(REGEX MATCHALL "\n[a-z][a-z0-9-]+ " names "${run_output}")
list(LENGTH names count)
if(count LESS 80)
  message(FATAL_ERROR "could not read the options of -help-config:\n${run_output}")
endif()
foreach(name ${names})
  string(STRIP "${name}" name)
  string(REGEX MATCH "\n       ${name}( |\n)" found "${page}")
  if(NOT found)
    message(FATAL_ERROR "man -l does not show the option ${name}")
  endif()
endforeach()
message(STATUS "installed, built and ran the example both ways; ${count} options in the man page")
