# Run by `cmake --install` after the files are in place (PM_DATADIR is set
# before it). A failed update only warns: the program is installed either way,
# and the desktop finds it at its next full scan.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

if(IS_ABSOLUTE "${PM_DATADIR}")
  set(data "${PM_DATADIR}")
else()
  set(data "${CMAKE_INSTALL_PREFIX}/${PM_DATADIR}")
endif()

function(pm_update what tool)
  find_program(program ${tool} NO_CACHE)
  if(NOT program)
    return()
  endif()
  list(JOIN ARGN " " arguments)
  message(STATUS "Updating the ${what}: ${tool} ${arguments}")
  execute_process(COMMAND "${program}" ${ARGN} RESULT_VARIABLE status ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(WARNING "The ${what} could not be updated (${tool}: ${status}): ${error}")
  endif()
endfunction()

pm_update("launcher entries' MIME cache" update-desktop-database -q "${data}/applications")
# The folder of a per-user install has no theme index; the cache is made all
# the same (-t), and written even when the folder seems unchanged (-f).
pm_update("icon cache" gtk-update-icon-cache -q -t -f "${data}/icons/hicolor")
