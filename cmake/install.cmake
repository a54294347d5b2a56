# `cmake --install build --prefix P` and `make package`: the programs in
# P/lib/zel-english/, the course in P/share/zel-english/course/, the commands
# in P/bin/, their manual pages in P/share/man/man1/ and the licence and the
# release notes in P/share/doc/zel-english/. Nothing outside P.

include(${CMAKE_CURRENT_LIST_DIR}/debian_docs.cmake)

set(ZEL_PACKAGE_NAME zel-english)
set(ZEL_DEBIAN_REVISION 1)
set(ZEL_DEBIAN_VERSION ${PROJECT_VERSION}-${ZEL_DEBIAN_REVISION})
set(ZEL_MAINTAINER "ZEL ENGLISH maintainers <maintainers@users.noreply.c-seed-6ac0d865.example>")
set(ZEL_INSTALL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${ZEL_PACKAGE_NAME})
# Folders an installation makes get the usual rwxr-xr-x, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The suite's programs. Each one that is built is installed, so the list
# holds for a tree in which some are still to come.
set(ZEL_PROGRAMS prepmain prepmenu prepskil preptest prepexpl preptutr prepscor prepname
                 prepsk1 prepsk2 prepsk3 preprevw prepline)
set(ZEL_BUILT_PROGRAMS "")
foreach(program IN LISTS ZEL_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${ZEL_INSTALL_PROGRAM_DIR})
    list(APPEND ZEL_BUILT_PROGRAMS ${program})
  endif()
endforeach()

# The shared course files; each student gets a copy and a score file of
# their own from the launcher, so the build's starting score file stays out.
install(DIRECTORY ${ZEL_COURSE_DATA}/ DESTINATION ${ZEL_INSTALL_COURSE_DIR}
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        PATTERN se_zel.dat EXCLUDE
        PATTERN .built EXCLUDE)

install(TARGETS zel-english RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZEL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# A stripped installation (the package) also loses the sections that
# Debian's tools strip: the compilers' .comment and .note.
set(ZEL_INSTALLED_EXECUTABLES ${CMAKE_INSTALL_BINDIR}/zel-english)
foreach(program IN LISTS ZEL_BUILT_PROGRAMS)
  list(APPEND ZEL_INSTALLED_EXECUTABLES ${ZEL_INSTALL_PROGRAM_DIR}/${program})
endforeach()
if(TARGET zel-report)
  list(APPEND ZEL_INSTALLED_EXECUTABLES ${CMAKE_INSTALL_BINDIR}/zel-report)
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${ZEL_INSTALLED_EXECUTABLES})
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"objcopy could not strip \${file}\")
      endif()
    endforeach()
  endif()")

# The licence (as a machine-readable copyright file) and the release notes.
set(ZEL_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NEWS)
zel_debian_copyright(${CMAKE_SOURCE_DIR}/LICENSE ${ZEL_DOC_BUILD_DIR}/copyright "${ZEL_MAINTAINER}")
zel_gzip(${CMAKE_SOURCE_DIR}/NEWS ${ZEL_DOC_BUILD_DIR}/changelog.gz)
zel_debian_changelog(${CMAKE_SOURCE_DIR}/NEWS ${ZEL_DOC_BUILD_DIR}/changelog.Debian
                     ${ZEL_PACKAGE_NAME} ${PROJECT_VERSION} ${ZEL_DEBIAN_REVISION} "${ZEL_MAINTAINER}"
                     ZEL_RELEASE_COUNT)
zel_gzip(${ZEL_DOC_BUILD_DIR}/changelog.Debian ${ZEL_DOC_BUILD_DIR}/changelog.Debian.gz)
install(FILES ${ZEL_DOC_BUILD_DIR}/copyright ${ZEL_DOC_BUILD_DIR}/changelog.gz
        DESTINATION ${ZEL_INSTALL_DOC_DIR})

# The Debian package: zel-english_VERSION-REVISION_ARCH.deb, installed under
# /usr, with the libraries' packages found by dpkg-shlibdeps. Only the
# package carries the Debian changelog, added to its tree before it is packed,
# and, while there is one release, lintian's override for the first upload's
# missing ITP bug: the package is not meant for the Debian archive.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZEL_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZEL_DEBIAN_REVISION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "self-study course for the English section of college-entrance exams")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"ZEL ENGLISH is a keyboard-driven, full-screen text-mode course (80 x 25) for
students who prepare for the English section of a college-entrance
examination. It is built around one practice test: 75 multiple-choice
questions on five reading passages, to be done in 45 minutes. A student takes
the timed test (and may leave it and resume it later), reviews every answer
with its explanation, works through the questions again with hints and a
second try, sees a score report by topic and by item, on the screen or
printed, and drills six skill topics. The questions answered wrong come back
for review on later days, at growing intervals.

It has two commands:
  zel-english  for the students: makes each student's own course folder
               on the first run and starts the course there;
  zel-report   for the teachers: the class report (text, CSV or an HTML
               page with charts) from many students' score files.

One installation serves every account of the machine; nothing is set up
per account.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(ZEL_DEBIAN_CHANGELOG ${ZEL_DOC_BUILD_DIR}/changelog.Debian.gz)
set(ZEL_PACKAGE_DOC_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/${ZEL_INSTALL_DOC_DIR})
set(ZEL_LINTIAN_OVERRIDES "")
if(ZEL_RELEASE_COUNT EQUAL 1)
  set(ZEL_LINTIAN_OVERRIDES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides/first-release)
endif()
set(ZEL_PACKAGE_LINTIAN_DIR ${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package_extras.cmake.in
               ${CMAKE_BINARY_DIR}/package_extras.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/package_extras.cmake)
# prepscor loads libcups when the student first prints (dlopen), so
# dpkg-shlibdeps cannot see it: the functions it uses date from libcups 1.7.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2 (>= 1.7.0)")
include(CPack)
