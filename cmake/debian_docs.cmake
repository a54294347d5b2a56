# The Debian package's documents, made from the repository's own files when
# the build is configured: the machine-readable copyright file from LICENSE,
# and the Debian changelog from the release notes in NEWS.

# The lines of a text file as a list; ";" survives as "<semicolon>" (the
# callers put it back).
function(zel_read_lines file out)
  file(READ ${file} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# zel_debian_copyright(LICENSE OUT CONTACT): the copyright file in the
# format of copyright-format 1.0, the licence paragraph holding LICENSE's
# text.
function(zel_debian_copyright license out contact)
  zel_read_lines(${license} lines)
  set(text "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
  string(APPEND text "Upstream-Name: ZEL ENGLISH\nUpstream-Contact: ${contact}\n\n")
  string(APPEND text "Files: *\nCopyright: 2026 The ZEL Team\nLicense: ZEL-ENGLISH\n")
  foreach(line IN LISTS lines)
    if(line STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  string(REPLACE "<semicolon>" ";" text "${text}")
  file(WRITE ${out} "${text}")
endfunction()

# The RFC 5322 date of a YYYY-MM-DD day, at midnight UTC.
function(zel_changelog_date day out)
  if(NOT day MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "NEWS: \"${day}\" is not a date YYYY-MM-DD")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "1${CMAKE_MATCH_2} - 100")
  math(EXPR mday "1${CMAKE_MATCH_3} - 100")
  # Zeller's congruence: 0 is Saturday; January and February count as the
  # 13th and 14th months of the year before.
  set(m ${month})
  set(y ${year})
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${mday} + (13 * (${m} + 1)) / 5 + ${y} % 100 + (${y} % 100) / 4 + (${y} / 100) / 4 + 5 * (${y} / 100)) % 7")
  set(day_names Sat Sun Mon Tue Wed Thu Fri)
  set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET day_names ${weekday} day_name)
  math(EXPR month_index "${month} - 1")
  list(GET month_names ${month_index} month_name)
  if(mday LESS 10)
    set(mday "0${mday}")
  endif()
  set(${out} "${day_name}, ${mday} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# zel_debian_changelog(NEWS OUT PACKAGE VERSION REVISION MAINTAINER COUNT):
# the Debian changelog, one entry per release of NEWS (each
# VERSION-REVISION); COUNT is set to the number of releases. The newest
# release in NEWS must be VERSION.
function(zel_debian_changelog news out package version revision maintainer count)
  zel_read_lines(${news} lines)
  set(text "")
  set(newest "")
  set(releases 0)
  set(in_release FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9][0-9.]*) \\(([0-9-]+)\\)$")
      set(release ${CMAKE_MATCH_1})
      math(EXPR releases "${releases} + 1")
      if(in_release)
        string(APPEND text "\n -- ${maintainer}  ${release_date}\n\n")
      endif()
      zel_changelog_date(${CMAKE_MATCH_2} release_date)
      if(newest STREQUAL "")
        set(newest ${release})
      endif()
      string(APPEND text "${package} (${release}-${revision}) unstable; urgency=medium\n\n")
      set(in_release TRUE)
    elseif(in_release AND line MATCHES "^(  \\* |    )")
      string(APPEND text "${line}\n")
    endif()
  endforeach()
  if(NOT in_release)
    message(FATAL_ERROR "NEWS holds no release")
  endif()
  if(NOT newest STREQUAL version)
    message(FATAL_ERROR "NEWS: the newest release is ${newest}, the project's version is ${version}")
  endif()
  string(APPEND text "\n -- ${maintainer}  ${release_date}\n")
  string(REPLACE "<semicolon>" ";" text "${text}")
  file(WRITE ${out} "${text}")
  set(${count} ${releases} PARENT_SCOPE)
endfunction()

# A file compressed as Debian keeps documents (gzip -9n: no name or time).
function(zel_gzip file out)
  execute_process(COMMAND gzip -9nc ${file} OUTPUT_FILE ${out} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${file} failed")
  endif()
endfunction()
