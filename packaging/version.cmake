# The suite's one version, and its history, from NEWS (newest first): each entry opens with a
# line "VERSION (YYYY-MM-DD)" followed by its points, "  * " then lines that start with four
# blanks. The newest entry is the release, and its commit is the last one that added the line
# "VERSION (" to NEWS: a later change of its date keeps the line and moves nothing. What git
# proves of the commit built gives its version, which dpkg sorts after each of its parents',
# whatever the clocks of the machines they were made on:
#   the release's commit          RELEASE                              1.0.1
#   N commits after it            RELEASE+r<N>.<UTC day>.<short hash>  1.0.1+r12.20270110.1a2b3c4
# A tree whose version git cannot prove builds a version marked as such, which sorts below the
# proven version of its commit (a "~" part sorts before its absence), and says why at configure:
#   uncommitted changes           <the commit's version>~dirty
#   a shallow clone cut at or after the release's commit (or no such commit found)
#                                 RELEASE~shallow.<UTC day>.<hash>     (~unproven.<day>.<hash>)
#   no git, no checkout, or one git refuses to read (another user's)
#                                 RELEASE~unknown
# The "r" of the count sorts after the "git" of the versions 1.0.0's later commits were built
# with before (1.0.0+git<UTC time>.<hash>), as its commit came before the build read NEWS.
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
  execute_process(COMMAND ${GIT_EXECUTABLE} -c log.showSignature=false ${ARGN}
    WORKING_DIRECTORY "${_version_tree}"
    OUTPUT_VARIABLE output RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    set(output "")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

# suite_version(TREE RELEASE PREFIX) sets, for the tree and the release NEWS names:
#   PREFIX_VERSION      its version (above)
#   PREFIX_DOUBT        empty if git proves that version, else why it does not and how to build
#                       a proven one
#   PREFIX_COMMIT       the short hash of the commit built, empty when neither git nor the
#                       stamp of an archive (packaging/archive_commit) tells it
#   PREFIX_EPOCH        the build's date for reproducible builds (SOURCE_DATE_EPOCH): the
#                       environment's if set, else the commit's time, else the configure's
#   PREFIX_TIME         that date as Debian's changelog writes it (RFC 2822)
#   PREFIX_WATCH        the files whose change moves HEAD, for the build to configure again
function(suite_version tree release prefix)
  set(commit "")
  set(commit_epoch "")
  set(watch "")
  set(doubt "")
  set(version "${release}~unknown")
  set(_version_tree "${tree}")
  find_package(Git QUIET)
  if(NOT GIT_FOUND)
    set(doubt "git is not installed (apt-get install git)")
  else()
    # The top of the checkout, whether it is shallow, and the files that move with HEAD: its
    # reflog with every commit, checkout or reset, HEAD and the branch's ref where there is none.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --show-toplevel
      --is-shallow-repository --git-path shallow --git-path HEAD --git-path logs/HEAD
      --git-path packed-refs WORKING_DIRECTORY "${tree}"
      OUTPUT_VARIABLE paths ERROR_VARIABLE refusal RESULT_VARIABLE failed
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
    string(REPLACE "\n" ";" paths "${paths}")
    if(refusal MATCHES "dubious ownership")
      set(doubt "git refuses to read it, as it belongs to another user (build from a clone of \
one's own, or let git read it: git config --global --add safe.directory ${tree})")
    elseif(failed)
      string(REGEX REPLACE "\n.*" "" refusal "${refusal}")
      set(doubt "it is no git checkout (git: ${refusal}); build from a clone")
    else()
      list(POP_FRONT paths top shallow cut_file)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${tree}" real_tree)
      # A tarball unpacked inside another checkout is no checkout of its own.
      if(NOT top STREQUAL real_tree)
        set(doubt "it is no git checkout of its own, only a folder of ${top}; build from a clone")
      endif()
    endif()
  endif()

  if(NOT doubt)
    _version_git(branch symbolic-ref -q HEAD)
    if(branch)
      _version_git(branch rev-parse --path-format=absolute --git-path ${branch})
    endif()
    # A file that is missing is left out: it would configure the build again at every build.
    foreach(file IN LISTS paths branch)
      if(EXISTS "${file}")
        list(APPEND watch "${file}")
      endif()
    endforeach()
    # The commit's hash, time, and day in UTC whatever the zone of this machine or its committer.
    set(zone_set OFF)
    if(DEFINED ENV{TZ})
      set(zone_set ON)
      set(zone "$ENV{TZ}")
    endif()
    set(ENV{TZ} UTC)
    _version_git(shown show -s --date=format-local:%Y%m%d --format=%H%n%h%n%ct%n%cd HEAD)
    if(zone_set)
      set(ENV{TZ} "${zone}")
    else()
      unset(ENV{TZ})
    endif()
    string(REPLACE "\n" ";" shown "${shown}")
    list(LENGTH shown fields)
    if(NOT fields EQUAL 4)
      set(doubt "it has no commit yet")
    endif()
  endif()

  if(NOT doubt)
    list(POP_FRONT shown head commit commit_epoch day)
    # The release's commit: the last to change how many lines of NEWS open with "RELEASE (".
    string(REPLACE "." "\\." pattern "^${release} \\(")
    _version_git(release_commit log --topo-order -1 --format=%H --pickaxe-regex "-S${pattern}"
      HEAD -- NEWS)
    # In a shallow clone a cut commit seems to add every line it holds, and the commits beyond
    # it are not counted: a cut at or after the release's commit proves nothing.
    set(cut_short OFF)
    if(release_commit AND shallow STREQUAL "true")
      file(STRINGS "${cut_file}" cuts)
      _version_git(since rev-list ${release_commit}^! HEAD)
      string(REPLACE "\n" ";" since "${since}")
      foreach(cut IN LISTS cuts)
        if(cut IN_LIST since)
          set(cut_short ON)
        endif()
      endforeach()
    endif()
    if(NOT release_commit)
      set(version "${release}~unproven.${day}.${commit}")
      set(doubt "no commit of its history adds the line \"${release} (\" to NEWS")
    elseif(cut_short)
      set(version "${release}~shallow.${day}.${commit}")
      set(doubt "it is a shallow clone, whose history stops at or after the release's commit \
(git fetch --unshallow)")
    elseif(head STREQUAL release_commit)
      set(version "${release}")
    else()
      _version_git(count rev-list --count ${release_commit}..HEAD)
      set(version "${release}+r${count}.${day}.${commit}")
    endif()
    _version_git(changes --no-optional-locks status --porcelain)
    if(changes)
      string(APPEND version "~dirty")
      string(REGEX REPLACE "\n.*" "" change "${changes}")
      string(STRIP "${change}" change)
      if(doubt)
        string(APPEND doubt ", and ")
      endif()
      string(APPEND doubt "it has changes that are not committed (${change}…)")
    endif()
  endif()

  # Where git tells no commit, the tree may be an archive of one, which git archive stamped with
  # the commit's time and hash: its build is then the same as a clone's of that commit.
  if(NOT commit_epoch AND EXISTS "${tree}/packaging/archive_commit")
    file(STRINGS "${tree}/packaging/archive_commit" stamp REGEX "^[0-9]+ [0-9a-f]+$")
    if(stamp)
      string(REPLACE " " ";" stamp "${stamp}")
      list(GET stamp 0 commit_epoch)
      list(GET stamp 1 commit)
    endif()
  endif()

  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH: the environment's, else the commit's.
  if(commit_epoch AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} ${commit_epoch})
    string(TIMESTAMP epoch "%s" UTC)
    string(TIMESTAMP time "%a, %d %b %Y %H:%M:%S +0000" UTC)
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    string(TIMESTAMP epoch "%s" UTC)
    string(TIMESTAMP time "%a, %d %b %Y %H:%M:%S +0000" UTC)
  endif()
  foreach(key VERSION DOUBT COMMIT EPOCH TIME WATCH)
    string(TOLOWER ${key} variable)
    set(${prefix}_${key} "${${variable}}" PARENT_SCOPE)
  endforeach()
endfunction()

# suite_version_warn(TREE PREFIX): the warning a build whose version git does not prove gives.
function(suite_version_warn tree prefix)
  if(${prefix}_DOUBT)
    message(WARNING "The version of ${tree} is not proven: ${${prefix}_DOUBT}. It builds \
${${prefix}_VERSION}, which dpkg sorts below the version git proves for the same commit. To \
give it a version of your own, configure with -DEXERCISEURS_VERSION=<version>.")
  endif()
endfunction()

# suite_version_recheck(TREE VERSION CACHE): at install time, stops the install of a build
# whose tree is no longer at VERSION, the version it was configured with (a commit or a change
# since): CACHE, the build's CMakeCache.txt, is touched for its next build to configure again. A
# tree that git does not read at install time (another user's) is taken as configured.
function(suite_version_recheck tree configured cache)
  news_entries("${tree}/NEWS" now)
  suite_version("${tree}" ${now_0_VERSION} now)
  if(now_COMMIT AND NOT now_VERSION STREQUAL configured)
    file(TOUCH "${cache}")
    message(FATAL_ERROR "${tree} is now at version ${now_VERSION}, its build at ${configured}: \
build again (cmake --build), which configures it anew, then install or package it.")
  endif()
endfunction()

# day_epoch(YYYY-MM-DD OUT): the day at midnight UTC in seconds since 1970 (days from the
# civil calendar, in eras of 400 years).
function(day_epoch date out)
  string(REGEX MATCH "^([0-9]+)-0*([0-9]+)-0*([0-9]+)$" parts "${date}")
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  if(m LESS 3)
    math(EXPR y "${y} - 1")
    math(EXPR m "${m} + 9")
  else()
    math(EXPR m "${m} - 3")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + (153 * ${m} + 2) / 5 + ${d} - 1")
  math(EXPR epoch "(${era} * 146097 + ${doe} - 719468) * 86400")
  set(${out} ${epoch} PARENT_SCOPE)
endfunction()

# rfc2822_time(EPOCH OUT): that time in UTC as Debian changelogs date it.
function(rfc2822_time epoch out)
  set(given OFF)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(given ON)
    set(saved "$ENV{SOURCE_DATE_EPOCH}")
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP time "%a, %d %b %Y %H:%M:%S +0000" UTC)
  if(given)
    set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  else()
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
  set(${out} "${time}" PARENT_SCOPE)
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
  suite_version("${SOURCE_DIR}" ${NEWS_0_VERSION} SUITE)
  suite_version_warn("${SOURCE_DIR}" SUITE)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${SUITE_VERSION}")
endif()
