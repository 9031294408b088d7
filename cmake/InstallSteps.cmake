# Steps of `cmake --install` that need the prefix, which is known only when
# installing. Included by the install script.

# Stops before anything is written when a file installing needs is not built
# (a build of the program alone, such as make run's, has no icons).
function(mizunara_require_built build_dir)
  foreach(f ${ARGN})
    if(NOT EXISTS "${f}")
      message(FATAL_ERROR "${f} is not built; nothing was installed. Run 'make install', "
                          "or build first: cmake --build ${build_dir} --target mizunara9 icons")
    endif()
  endforeach()
endfunction()

# Writes the desktop entry with the program named by its installed path: the
# prefix's bin may not be on PATH (Debian adds ~/.local/bin only if it
# existed at login).
function(mizunara_entry_for_prefix template out bin)
  if(bin MATCHES "[\"`$\\\n]")
    message(FATAL_ERROR "an install path with \", `, $, \\ or a line break cannot be named in "
                        "a desktop entry: ${bin}")
  endif()
  # Reserved characters of the Exec key are allowed inside quotes.
  if(bin MATCHES "[ \t'<>~|&;*?#()]")
    set(bin "\"${bin}\"")
  endif()
  file(READ "${template}" entry)
  string(REGEX REPLACE "\nExec=[^\n]*\n" "\nExec=${bin}\n" entry "${entry}")
  file(WRITE "${out}" "${entry}")
endfunction()

# Writes the list of the files installed so far, relative to the prefix, as
# `list` (itself relative to the prefix, and on the list): scripts/uninstall
# reads it, also once the build tree is gone.
function(mizunara_write_installed_list list)
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(lines "")
  foreach(f ${CMAKE_INSTALL_MANIFEST_FILES})
    # The manifest names files by their path under the prefix, without DESTDIR.
    cmake_path(IS_PREFIX root "${f}" NORMALIZE under_root)
    if(under_root)
      file(RELATIVE_PATH r "${root}" "${f}")
    else()
      file(RELATIVE_PATH r "${CMAKE_INSTALL_PREFIX}" "${f}")
    endif()
    string(APPEND lines "${r}\n")
  endforeach()
  string(APPEND lines "${list}\n")
  message(STATUS "Installing: ${root}/${list}")
  file(WRITE "${root}/${list}" "${lines}")
  set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${root}/${list}" PARENT_SCOPE)
endfunction()
