# The Debian package of the whole suite: `cpack -G DEB` in the build directory, once built.
# It holds what `cmake --install` installs, under /usr.
include(GNUInstallDirs)
set(EXERCISEURS_MAINTAINER "Exerciseurs de mathématiques <exerciseurs@example.org>"
  CACHE STRING "The Debian package's Maintainer field")

# The fonts the programs draw with, in place of those their screens name (drawing/fonts.cpp).
set(FONT_PACKAGES fonts-liberation fonts-dejavu-core fonts-urw-base35 fonts-comic-neue)

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${EXERCISEURS_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exerciseurs de mathématiques pour le collège")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Des programmes d'entraînement en plein écran pour les élèves des premières
années du collège : chacun pose ses questions, prend la réponse touche par
touche, la vérifie, félicite, donne des indices, corrige et tient un score.
Tous les textes sont en français. Chaque programme a son entrée dans le menu
des applications, rubrique Éducation.

${listed}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN FONT_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
