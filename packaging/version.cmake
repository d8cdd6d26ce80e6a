# The suite's one version, and its history, from NEWS (newest first): each entry opens with a
# line "VERSION (YYYY-MM-DD)" followed by its points, "  * " then lines that start with four
# blanks. The newest entry is the release. In a git checkout the commit that brought that
# entry's line is the release's own; any later commit builds <release>+git<YYYYMMDDHHMMSS>.<hash>
# (its UTC commit time and short hash), which dpkg sorts after the release and after every
# earlier commit's build. Without git, as in a source tarball, the version is the release.
#
# As a script it prints the version of a tree: cmake -DSOURCE_DIR=<tree> -P version.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

# A CMake list would split a line at ";" and join lines across "[" and "]": those characters
# stand in as these tokens from the file's reading until a text leaves for its output.
set(NEWS_SEMICOLON "@news:semicolon@")
set(NEWS_OPEN "@news:open@")
set(NEWS_CLOSE "@news:close@")

function(news_decode text out)
  string(REPLACE "${NEWS_SEMICOLON}" ";" text "${text}")
  string(REPLACE "${NEWS_OPEN}" "[" text "${text}")
  string(REPLACE "${NEWS_CLOSE}" "]" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# news_entries(FILE PREFIX) sets PREFIX_COUNT and, for each entry I from 0 (the newest),
# PREFIX_I_VERSION, PREFIX_I_DATE (YYYY-MM-DD), PREFIX_I_LINES (its points as written, one line
# a list item) and PREFIX_I_POINTS (one item a point, its lines joined), the last two encoded
# as above (news_decode).
function(news_entries file prefix)
  file(READ "${file}" text)
  string(REPLACE ";" "${NEWS_SEMICOLON}" text "${text}")
  string(REPLACE "[" "${NEWS_OPEN}" text "${text}")
  string(REPLACE "]" "${NEWS_CLOSE}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(count 0)
  set(number 0)
  set(previous_day "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
      if(DEFINED entry AND NOT ${prefix}_${entry}_POINTS)
        message(FATAL_ERROR "${file}:${number}: the entry above says nothing")
      endif()
      set(entry ${count})
      math(EXPR count "${count} + 1")
      set(day "${CMAKE_MATCH_3}${CMAKE_MATCH_4}${CMAKE_MATCH_5}")
      if(CMAKE_MATCH_4 LESS 1 OR CMAKE_MATCH_4 GREATER 12 OR CMAKE_MATCH_5 LESS 1
         OR CMAKE_MATCH_5 GREATER 31)
        message(FATAL_ERROR "${file}:${number}: no such date in ${line}")
      endif()
      if(previous_day AND day GREATER previous_day)
        message(FATAL_ERROR "${file}:${number}: ${line} is newer than the entry above it")
      endif()
      set(previous_day ${day})
      set(${prefix}_${entry}_VERSION "${CMAKE_MATCH_1}")
      set(${prefix}_${entry}_DATE "${CMAKE_MATCH_3}-${CMAKE_MATCH_4}-${CMAKE_MATCH_5}")
      set(${prefix}_${entry}_LINES "")
      set(${prefix}_${entry}_POINTS "")
    elseif(NOT DEFINED entry OR line STREQUAL "")
      # The preamble, and the blank lines between entries and points.
    elseif(line MATCHES "^  \\* (.+)$")
      list(APPEND ${prefix}_${entry}_POINTS "${CMAKE_MATCH_1}")
      list(APPEND ${prefix}_${entry}_LINES "${line}")
    elseif(line MATCHES "^    ([^ ].*)$" AND ${prefix}_${entry}_POINTS)
      list(POP_BACK ${prefix}_${entry}_POINTS point)
      list(APPEND ${prefix}_${entry}_POINTS "${point} ${CMAKE_MATCH_1}")
      list(APPEND ${prefix}_${entry}_LINES "${line}")
    else()
      message(FATAL_ERROR "${file}:${number}: neither an entry, a point nor a point's next line")
    endif()
  endforeach()
  if(count EQUAL 0)
    message(FATAL_ERROR "${file}: no entry \"VERSION (YYYY-MM-DD)\"")
  endif()
  if(NOT ${prefix}_${entry}_POINTS)
    message(FATAL_ERROR "${file}: the last entry says nothing")
  endif()
  math(EXPR last "${count} - 1")
  foreach(entry RANGE ${last})
    foreach(key VERSION DATE LINES POINTS)
      set(${prefix}_${entry}_${key} "${${prefix}_${entry}_${key}}" PARENT_SCOPE)
    endforeach()
  endforeach()
  set(${prefix}_COUNT ${count} PARENT_SCOPE)
endfunction()

function(_version_git out)
  execute_process(COMMAND ${GIT_EXECUTABLE} ${ARGN} WORKING_DIRECTORY "${_version_tree}"
    OUTPUT_VARIABLE output RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    set(output "")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# suite_version(TREE RELEASE RELEASE_DATE PREFIX) sets PREFIX_VERSION, PREFIX_COMMIT (the short
# hash, empty for the release), PREFIX_COMMIT_TIME (RFC 2822, empty for the release) and
# PREFIX_WATCH: the files whose change moves HEAD, for the build to configure again.
function(suite_version tree release release_date prefix)
  set(version ${release})
  set(commit "")
  set(commit_time "")
  set(watch "")
  find_package(Git QUIET)
  set(_version_tree "${tree}")
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel WORKING_DIRECTORY "${tree}"
      OUTPUT_VARIABLE top ERROR_VARIABLE refusal OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(refusal MATCHES "dubious ownership")
      message(WARNING "git does not read ${tree}, which belongs to another user: the version is \
the release's, ${release}, whatever the commit")
    endif()
  endif()
  if(top)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${tree}" real_tree)
  endif()
  # A tarball unpacked inside another checkout is no checkout of its own.
  if(top AND top STREQUAL real_tree)
    # HEAD's reflog moves with every commit, checkout or reset; HEAD and the branch's own ref
    # stand in where there is no reflog. A file that is missing is left out: it would configure
    # the build again at every build.
    _version_git(branch symbolic-ref -q HEAD)
    foreach(path HEAD logs/HEAD ${branch} packed-refs)
      _version_git(file rev-parse --path-format=absolute --git-path ${path})
      if(file AND EXISTS "${file}")
        list(APPEND watch "${file}")
      endif()
    endforeach()

    _version_git(head rev-parse --verify -q HEAD)
    _version_git(release_commit log -1 --format=%H "-S${release} (${release_date})" -- NEWS)
    # In a shallow clone the oldest commit seems to bring every line: it proves no release.
    _version_git(shallow rev-parse --path-format=absolute --git-path shallow)
    if(release_commit AND EXISTS "${shallow}")
      file(STRINGS "${shallow}" cut)
      if(release_commit IN_LIST cut)
        set(release_commit "")
      endif()
    endif()
    if(head AND NOT head STREQUAL release_commit)
      _version_git(commit rev-parse --short HEAD)
      set(ENV{TZ} UTC)
      _version_git(stamp -c log.showSignature=false show -s --date=format-local:%Y%m%d%H%M%S
        --format=%cd HEAD)
      unset(ENV{TZ})
      _version_git(commit_time -c log.showSignature=false show -s --format=%cD HEAD)
      set(version "${release}+git${stamp}.${commit}")
    endif()
  endif()
  set(${prefix}_VERSION "${version}" PARENT_SCOPE)
  set(${prefix}_COMMIT "${commit}" PARENT_SCOPE)
  set(${prefix}_COMMIT_TIME "${commit_time}" PARENT_SCOPE)
  set(${prefix}_WATCH "${watch}" PARENT_SCOPE)
endfunction()

# rfc2822_day(YYYY-MM-DD OUT): the day at midnight UTC as Debian changelogs date it.
function(rfc2822_day date out)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" parts "${date}")
  set(year ${CMAKE_MATCH_1})
  set(month ${CMAKE_MATCH_2})
  set(day ${CMAKE_MATCH_3})
  # Sakamoto's method: 0 is Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday)
  list(GET months ${index} month_name)
  if(day LESS 10)
    set(day "0${day}")
  endif()
  set(${out} "${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT SOURCE_DIR)
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  news_entries("${SOURCE_DIR}/NEWS" NEWS)
  suite_version("${SOURCE_DIR}" ${NEWS_0_VERSION} ${NEWS_0_DATE} SUITE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${SUITE_VERSION}")
endif()
