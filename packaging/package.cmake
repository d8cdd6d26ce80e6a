# The documents installed with the suite and its Debian package: `cpack -G DEB` in the build
# directory, once built (with Debian's flags for their hardening, EXERCISEURS_DEBIAN_FLAGS).
# The package holds what `cmake --install` installs, under /usr.
include(GNUInstallDirs)
set(EXERCISEURS_MAINTAINER "Exerciseurs de mathématiques <exerciseurs@example.org>"
  CACHE STRING "The Debian package's Maintainer field, and the changelog's signature")
# The package's own revision, after the suite's version: a package of a new version starts at 1.
set(EXERCISEURS_DEBIAN_REVISION 1)

# The fonts the programs draw with, in place of those their screens name (drawing/fonts.cpp).
set(FONT_PACKAGES fonts-liberation fonts-dejavu-core fonts-urw-base35 fonts-comic-neue)

# The licence as Debian reads it (machine-readable, pointing at the system's copy of the GPL),
# and the history of NEWS as a Debian changelog: an entry per release and, for a build of another
# version than the release (a later commit, a tree git does not prove, a version given), one for
# that build, dated by its commit (by its configure where neither git nor an archive's stamp
# knows one). The release's own package dates the release's entry by its commit; every other
# entry is dated by its day in NEWS, at midnight UTC, which a clone and an archive of one commit
# both know, for their packages to be the same.
set(documents ${CMAKE_BINARY_DIR}/documents)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright ${documents}/copyright COPYONLY)
set(changelog "")
if(EXERCISEURS_VERSION STREQUAL EXERCISEURS_RELEASE)
  set(release_epoch ${EXERCISEURS_EPOCH})
else()
  day_epoch(${NEWS_0_DATE} release_epoch)
endif()
# Debian wants the newest entry dated after the one below it: a release committed just after
# midnight in France is still the day before in UTC, before the midnight of a release made the
# day before, and a build of the next hour before the midnight of its release's day in NEWS; a
# build in its release's second (commits made by a script) or on a clock behind the release's
# is no later either. Each is dated a second after the entry below it.
if(NEWS_COUNT GREATER 1)
  day_epoch(${NEWS_1_DATE} previous_epoch)
  if(NOT release_epoch GREATER previous_epoch)
    math(EXPR release_epoch "${previous_epoch} + 1")
  endif()
endif()
rfc2822_time(${release_epoch} release_time)
if(NOT EXERCISEURS_VERSION STREQUAL EXERCISEURS_RELEASE)
  set(build_epoch ${EXERCISEURS_EPOCH})
  if(NOT build_epoch GREATER release_epoch)
    math(EXPR build_epoch "${release_epoch} + 1")
  endif()
  rfc2822_time(${build_epoch} build_time)
  if(EXERCISEURS_COMMIT)
    set(built "Construit depuis le commit ${EXERCISEURS_COMMIT}")
  else()
    set(built "Construit sans commit connu de git")
  endif()
  string(APPEND changelog "\
${PROJECT_NAME} (${EXERCISEURS_VERSION}-${EXERCISEURS_DEBIAN_REVISION}) unstable; urgency=medium

  * ${built} ;
    dernière version de NEWS : ${EXERCISEURS_RELEASE}.

 -- ${EXERCISEURS_MAINTAINER}  ${build_time}

")
endif()
math(EXPR last "${NEWS_COUNT} - 1")
foreach(entry RANGE ${last})
  if(entry EQUAL 0)
    set(day "${release_time}")
  else()
    rfc2822_day(${NEWS_${entry}_DATE} day)
  endif()
  list(JOIN NEWS_${entry}_LINES "\n" lines)
  news_decode("${lines}" lines)
  string(APPEND changelog "\
${PROJECT_NAME} (${NEWS_${entry}_VERSION}-${EXERCISEURS_DEBIAN_REVISION}) unstable; urgency=medium

${lines}

 -- ${EXERCISEURS_MAINTAINER}  ${day}

")
endforeach()
string(STRIP "${changelog}" changelog)
file(GENERATE OUTPUT ${documents}/changelog.Debian CONTENT "${changelog}\n")
gzip_file(${documents}/changelog.Debian ${documents}/changelog.Debian.gz)
add_custom_target(changelog ALL DEPENDS ${documents}/changelog.Debian.gz)
install(FILES ${documents}/copyright ${documents}/changelog.Debian.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The long description lists every program with its topic, from their records: one item each,
# kept as laid out (lines that start with two blanks), wrapped to fit 80 columns.
get_property(programmes GLOBAL PROPERTY PROGRAMMES)
list(SORT programmes)
set(listed "")
foreach(name ${programmes})
  programme_display_name(${name} display)
  get_property(topic GLOBAL PROPERTY PROGRAMME_${name}_TOPIC)
  string(REPLACE " " ";" words "- ${display} : ${topic}")
  set(line " ")
  foreach(word ${words})
    string(LENGTH "${line} ${word}" length)
    if(length GREATER 78 AND NOT line STREQUAL " ")
      string(APPEND listed "${line}\n")
      set(line "   ")
    endif()
    string(APPEND line " ${word}")
  endforeach()
  string(APPEND listed "${line}\n")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${EXERCISEURS_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${EXERCISEURS_DEBIAN_REVISION})
set(CPACK_PACKAGE_CONTACT "${EXERCISEURS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dix-huit exercices de mathématiques pour le collège")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Des programmes d'entraînement en plein écran pour les élèves des premières
années du collège : chacun pose ses questions, prend la réponse touche par
touche, la vérifie, félicite, donne des indices, corrige et tient un score.
Tous les textes sont en français. Chaque programme a son entrée dans le menu
des applications, rubrique Éducation, et sa page de manuel.

${listed}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The build's date for the package's files and members, whenever cpack runs: two packages of one
# commit are the same byte for byte.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE} "set(ENV{SOURCE_DATE_EPOCH} ${EXERCISEURS_EPOCH})\n")
# The modes of the package's files and of its own members, Debian's whatever the packer's umask.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/install_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_members.cmake)
list(JOIN FONT_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's Wayland platform, without which a program opens in a Wayland session only through
# Xwayland, if at all.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)
