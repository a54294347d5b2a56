# Writes COURSE_DIR/course.version: the suite's VERSION and a digest of every
# course file's name and bytes. The launcher compares a student's copy with
# the installed one to know when the course files need bringing up to date,
# so any change of content changes the stamp, even without a new version.
#   cmake -DCOURSE_DIR=... -DVERSION=... -P course_stamp.cmake
file(GLOB names RELATIVE ${COURSE_DIR} ${COURSE_DIR}/*)
list(SORT names)
set(listing "")
foreach(name IN LISTS names)
  # The stamp itself, the build's marker and the score file are not course content.
  if(name STREQUAL "course.version" OR name STREQUAL ".built" OR name STREQUAL "se_zel.dat"
     OR IS_DIRECTORY ${COURSE_DIR}/${name})
    continue()
  endif()
  file(SHA256 ${COURSE_DIR}/${name} digest)
  string(APPEND listing "${name} ${digest}\n")
endforeach()
string(SHA256 course_digest "${listing}")
file(WRITE ${COURSE_DIR}/course.version "${VERSION} ${course_digest}\n")
