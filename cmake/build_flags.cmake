# The distribution's hardening flags, as Debian's own packages are built:
# _FORTIFY_SOURCE, -fstack-protector-strong, format checks, RELRO and
# immediate binding (GCC makes PIE executables by default). They come from
# dpkg-buildflags, so they follow the distribution's choice. The sanitizer
# and fuzz builds keep their own flags.
option(ZEL_HARDENING "Build with the flags of dpkg-buildflags (hardening=+all)" ON)

# ZEL_HARDENED: whether this build has them (the package's test asks).
set(ZEL_HARDENED OFF)
if(ZEL_HARDENING AND NOT ZEL_SANITIZE AND NOT ZEL_FUZZ)
  set(ZEL_HARDENED ON)
  find_program(ZEL_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT ZEL_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags is missing (Debian package dpkg-dev); "
                        "or configure with -DZEL_HARDENING=OFF")
  endif()
  # The value of one dpkg-buildflags variable; the source folder stands in
  # for "." in the flags that map file names, as in a package build.
  function(zel_dpkg_buildflag variable out)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${ZEL_DPKG_BUILDFLAGS} --get ${variable}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
  endfunction()
  zel_dpkg_buildflag(CPPFLAGS dpkg_cppflags)
  zel_dpkg_buildflag(CXXFLAGS dpkg_cxxflags)
  zel_dpkg_buildflag(LDFLAGS dpkg_ldflags)
  separate_arguments(dpkg_compile_options UNIX_COMMAND "${dpkg_cppflags} ${dpkg_cxxflags}")
  separate_arguments(dpkg_link_options UNIX_COMMAND "${dpkg_ldflags}")
  # Optimisation and debug information stay the build type's; a build
  # without optimisation cannot fortify.
  list(FILTER dpkg_compile_options EXCLUDE REGEX "^-(g|O.*)$")
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    list(FILTER dpkg_compile_options EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
  endif()
  add_compile_options(${dpkg_compile_options})
  add_link_options(${dpkg_link_options})
endif()
