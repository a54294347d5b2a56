# make uninstall: removes what `make install` wrote, as its manifest lists it
# (one path a line, DESTDIR included).
#   cmake -DMANIFEST=FILE -P cmake/uninstall.cmake
# Each listed file goes (a link goes, never what it points to); then the
# folders of the installation's own (named zel-english, and those inside
# them) go once they are empty. Folders such as bin/ or share/man/man1 stay.
# Students' folders are never touched: they are not in the manifest.
if(NOT MANIFEST OR NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "no manifest \"${MANIFEST}\"")
endif()

file(STRINGS "${MANIFEST}" installed)
set(removed 0)
set(folders "")
foreach(path IN LISTS installed)
  set(file "${path}")
  if(IS_SYMLINK "${file}" OR EXISTS "${file}")
    if(IS_DIRECTORY "${file}" AND NOT IS_SYMLINK "${file}")
      message(WARNING "left alone: ${file} is a folder now")
      continue()
    endif()
    file(REMOVE "${file}")
    message(STATUS "removed ${file}")
    math(EXPR removed "${removed} + 1")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()

# The deepest folders first, so that a parent is looked at after its children.
list(REMOVE_DUPLICATES folders)
set(candidates "")
foreach(folder IN LISTS folders)
  while(folder MATCHES "/zel-english(/|$)")
    list(APPEND candidates "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES candidates)
list(SORT candidates ORDER DESCENDING)
foreach(folder IN LISTS candidates)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    # rmdir takes a folder only when it is empty.
    execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE kept ERROR_QUIET)
    if(NOT kept)
      message(STATUS "removed ${folder}/")
    endif()
  endif()
endforeach()

file(REMOVE "${MANIFEST}")
message(STATUS "zel-english: ${removed} files removed")
