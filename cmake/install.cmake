# `cmake --install build --prefix P` and `make package`: the programs in
# P/lib/zel-english/, the course in P/share/zel-english/course/, the launcher
# in P/bin/ and its manual page in P/share/man/man1/. Nothing outside P.

# The suite's programs. Each one that is built is installed, so the list
# holds for a tree in which some are still to come.
set(ZEL_PROGRAMS prepmain prepmenu prepskil preptest prepexpl preptutr prepscor prepname
                 prepsk1 prepsk2 prepsk3 prepline)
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

# The Debian package: zel-english_VERSION_ARCH.deb, installed under /usr,
# with the libraries' packages found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zel-english)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "self-study course for the English section of a college-entrance examination")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ZEL ENGLISH is a keyboard-driven, full-screen 80 x 25 text-mode course:\n\
one timed practice test of 75 questions on five reading passages, an\n\
explanation review, a tutorial, a score report and skill drills. Each\n\
student runs zel-english and works in a course folder of their own.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ZEL ENGLISH maintainers <maintainers@users.noreply.c-seed-6ac0d865.example>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
