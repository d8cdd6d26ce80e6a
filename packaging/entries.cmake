# The programs as a desktop and a terminal know them: each program's menu entry, icon, AppStream
# metadata and manual page, made from its add_programme record, and the rules that install them
# with its executable.
include(GNUInstallDirs)

# A program's id, shared by its menu entry, its metadata component and its icon: the prefix and
# its shown name (zintor is fr.exerciseurs.Zintor).
set(PROGRAMME_ID_PREFIX "fr.exerciseurs")
set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
# The suite as every program's metadata and manual page present it.
set(SUITE_NAME "Exerciseurs de mathématiques")
set(SUITE_SENTENCE "Fait partie des Exerciseurs de mathématiques, des programmes d'entraînement \
en plein écran pour les élèves des premières années du collège. Le score ne vit que le temps de \
la séance : rien n'est enregistré.")
# Debian wants manual pages compressed, at the highest level and with no time stamp.
find_program(GZIP gzip REQUIRED)

# The name shown for a program: its executable with a capital initial.
function(programme_display_name name out)
  string(SUBSTRING "${name}" 0 1 initial)
  string(SUBSTRING "${name}" 1 -1 rest)
  string(TOUPPER "${initial}" initial)
  set(${out} "${initial}${rest}" PARENT_SCOPE)
endfunction()

function(programme_id name out)
  programme_display_name(${name} display)
  set(${out} "${PROGRAMME_ID_PREFIX}.${display}" PARENT_SCOPE)
endfunction()

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text for a manual page, on lines of its own: backslashes kept, a minus or a sign drawn as one
# (hyphens only inside words), no line taken for a request, and the spaces French typography puts
# inside « » and before : ; ! ? made unbreakable, so that no line starts or ends on them.
function(roff_escape text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|[ (,])-" "\\1\\\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  string(REPLACE "« " "«\\~" text "${text}")
  foreach(mark » : ";" ! ?)
    string(REPLACE " ${mark}" "\\~${mark}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# gzip_file(SOURCE OUTPUT): OUTPUT made from SOURCE at build time, as Debian compresses documents.
function(gzip_file source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${GZIP} -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()

# The releases of NEWS, newest first, as AppStream lists them.
function(news_releases_xml out)
  set(xml "")
  math(EXPR last "${NEWS_COUNT} - 1")
  foreach(entry RANGE ${last})
    string(APPEND xml "    <release version=\"${NEWS_${entry}_VERSION}\" \
date=\"${NEWS_${entry}_DATE}\">\n      <description>\n        <ul>\n")
    foreach(point IN LISTS NEWS_${entry}_POINTS)
      news_decode("${point}" point)
      xml_escape("${point}" point)
      string(APPEND xml "          <li>${point}</li>\n")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  set(${out} "${xml}" PARENT_SCOPE)
endfunction()

# programme_entries(NAME OUT)
#   Writes under OUT the menu entry (its Exec is filled in at install time), the metadata and the
#   manual page of program NAME from its record, and installs them with its executable and its
#   icon, the file NAME.svg of the folder that recorded it.
function(programme_entries name out)
  foreach(key TOPIC DESCRIPTION KEYWORDS KEYS FOLDER)
    get_property(${key} GLOBAL PROPERTY PROGRAMME_${name}_${key})
  endforeach()
  programme_display_name(${name} display)
  programme_id(${name} id)
  set(topic "${TOPIC}")

  set(icon ${FOLDER}/${name}.svg)
  if(NOT EXISTS ${icon})
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${icon})
    message(FATAL_ERROR "add_programme(${name}): no icon ${shown}: a program's icon is the SVG \
file named after it in the folder that records it")
  endif()
  # Its removal is seen at the next build, not at the install.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon})

  # The metadata.
  xml_escape("${topic}" topic_xml)
  xml_escape("${DESCRIPTION}" description_xml)
  xml_escape("${SUITE_SENTENCE}" suite_xml)
  set(keywords_xml "")
  foreach(keyword IN LISTS KEYWORDS)
    xml_escape("${keyword}" keyword)
    string(APPEND keywords_xml "    <keyword>${keyword}</keyword>\n")
  endforeach()
  news_releases_xml(releases_xml)
  configure_file(${PACKAGING_DIR}/metainfo.xml.in ${out}/metainfo/${id}.metainfo.xml @ONLY)

  # The menu entry.
  string(REPLACE "\\" "\\\\" topic_desktop "${topic}")
  string(REPLACE "\\" "\\\\" keywords_desktop "${KEYWORDS}")
  set(keywords_desktop "${keywords_desktop};")
  set(EXEC "@EXEC@")
  configure_file(${PACKAGING_DIR}/entry.desktop.in ${out}/applications/${id}.desktop.in @ONLY)

  # The manual page, dated by the release it describes.
  string(TOUPPER "${name}" name_upper)
  roff_escape("${topic}" topic_roff)
  roff_escape("${DESCRIPTION}" description_roff)
  roff_escape("${KEYS}" keys_roff)
  get_property(programmes GLOBAL PROPERTY PROGRAMMES)
  list(SORT programmes)
  list(REMOVE_ITEM programmes ${name})
  list(TRANSFORM programmes APPEND " (1)")
  list(TRANSFORM programmes PREPEND ".BR ")
  list(JOIN programmes ",\n" see_also)
  configure_file(${PACKAGING_DIR}/manpage.1.in ${out}/man/${name}.1 @ONLY)
  gzip_file(${out}/man/${name}.1 ${out}/man/${name}.1.gz)
  add_custom_target(${name}_manpage ALL DEPENDS ${out}/man/${name}.1.gz)

  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      set(strip_objcopy [==[${CMAKE_OBJCOPY}]==])
      set(strip_bindir [==[${CMAKE_INSTALL_BINDIR}]==])
      set(strip_binary [==[${name}]==])
      include([==[${PACKAGING_DIR}/install_strip.cmake]==])
    endif()
  ")
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${id}.svg)
  # Its drawings for small sizes, NAME-16.svg, NAME-22.svg and NAME-24.svg beside the icon where
  # it has them, each on the whole pixels of its size: icon themes take each at its size and the
  # scalable one above at the others.
  foreach(size 16 22 24)
    set(small_icon ${FOLDER}/${name}-${size}.svg)
    if(EXISTS ${small_icon})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${small_icon})
      install(FILES ${small_icon}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${id}.svg)
    endif()
  endforeach()
  install(FILES ${out}/metainfo/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${out}/man/${name}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(CODE "
    set(entry_template [==[${out}/applications/${id}.desktop.in]==])
    set(entry_file [==[${id}.desktop]==])
    set(entry_binary [==[${name}]==])
    set(entry_bindir [==[${CMAKE_INSTALL_BINDIR}]==])
    set(entry_datadir [==[${CMAKE_INSTALL_DATADIR}]==])
    include([==[${PACKAGING_DIR}/install_entry.cmake]==])
  ")
endfunction()
