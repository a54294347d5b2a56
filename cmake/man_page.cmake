# zel_add_man_page(TARGET SOURCE PAGE): the manual page PAGE made from
# SOURCE with the version filled in, compressed as Debian keeps manual pages,
# by the target TARGET (part of every build). Sets TARGET_FILE (the .gz) and
# TARGET_SOURCE (the page before compression) in the caller's scope.
function(zel_add_man_page target source page)
  set(page_file ${CMAKE_CURRENT_BINARY_DIR}/${page})
  configure_file(${source} ${page_file} @ONLY)
  add_custom_command(
      OUTPUT ${page_file}.gz
      COMMAND gzip -9nkf ${page_file}
      DEPENDS ${page_file}
      VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${page_file}.gz)
  set(${target}_FILE ${page_file}.gz PARENT_SCOPE)
  set(${target}_SOURCE ${page_file} PARENT_SCOPE)
endfunction()
