# The programs as a desktop knows them: each program's menu entry, icon and AppStream metadata,
# made from its add_programme record, and the rules that install them with its executable.
include(GNUInstallDirs)

# A program's id, shared by its menu entry, its metadata component and its icon: the prefix and
# its shown name (zintor is fr.exerciseurs.Zintor).
set(PROGRAMME_ID_PREFIX "fr.exerciseurs")
set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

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

# The hex RGB of a colour given by hue (degrees), saturation and value (percent).
function(hsv_colour hue saturation value out)
  math(EXPR v "${value} * 255 / 100")
  math(EXPR low "${v} * (100 - ${saturation}) / 100")
  math(EXPR sector "${hue} / 60 % 6")
  math(EXPR into "${hue} % 60")
  math(EXPR rising "${low} + (${v} - ${low}) * ${into} / 60")
  math(EXPR falling "${v} - (${v} - ${low}) * ${into} / 60")
  set(rgb0 ${v} ${rising} ${low})
  set(rgb1 ${falling} ${v} ${low})
  set(rgb2 ${low} ${v} ${rising})
  set(rgb3 ${low} ${falling} ${v})
  set(rgb4 ${rising} ${low} ${v})
  set(rgb5 ${v} ${low} ${falling})
  list(GET rgb${sector} 0 r)
  list(GET rgb${sector} 1 g)
  list(GET rgb${sector} 2 b)
  # A leading 1 keeps the zeros of a dark red: 0x1RRGGBB.
  math(EXPR packed "0x1000000 + (${r} << 16) + (${g} << 8) + ${b}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${packed}" 3 6 hex)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

function(xml_escape text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# programme_entries(NAME TOPIC DESCRIPTION INDEX OUT)
#   Writes under OUT the menu entry (its Exec is filled in at install time), the icon and the
#   metadata of program NAME, and installs them with its executable. INDEX, the program's rank
#   among all of them, picks the icon's colour: hues a golden angle apart stay far from each
#   other however many programs there are.
function(programme_entries name topic description index out)
  programme_display_name(${name} display)
  programme_id(${name} id)

  math(EXPR hue "${index} * 137 % 360")
  math(EXPR value "60 + ${index} % 2 * 10")
  hsv_colour(${hue} 70 ${value} colour)
  # The initial, and the number that tells apart programs of one family (Jolbek1).
  string(SUBSTRING "${display}" 0 1 letters)
  if(display MATCHES "([0-9]+)$")
    string(APPEND letters "${CMAKE_MATCH_1}")
  endif()
  string(LENGTH "${letters}" length)
  if(length EQUAL 1)
    set(font_size 40)
    set(baseline 46)
  else()
    set(font_size 28)
    set(baseline 42)
  endif()
  configure_file(${PACKAGING_DIR}/icon.svg.in ${out}/icons/${id}.svg @ONLY)

  xml_escape("${topic}" topic_xml)
  xml_escape("${description}" description_xml)
  xml_escape("Fait partie des Exerciseurs de mathématiques, des programmes d'entraînement en \
plein écran pour les élèves des premières années du collège. Le score ne vit que le temps de la \
séance : rien n'est enregistré." suite_xml)
  configure_file(${PACKAGING_DIR}/metainfo.xml.in ${out}/metainfo/${id}.metainfo.xml @ONLY)

  string(REPLACE "\\" "\\\\" topic_desktop "${topic}")
  set(EXEC "@EXEC@")
  configure_file(${PACKAGING_DIR}/entry.desktop.in ${out}/applications/${id}.desktop.in @ONLY)

  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${out}/icons/${id}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${out}/metainfo/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(CODE "
    set(entry_template [==[${out}/applications/${id}.desktop.in]==])
    set(entry_file [==[${id}.desktop]==])
    set(entry_binary [==[${name}]==])
    set(entry_bindir [==[${CMAKE_INSTALL_BINDIR}]==])
    set(entry_datadir [==[${CMAKE_INSTALL_DATADIR}]==])
    include([==[${PACKAGING_DIR}/install_entry.cmake]==])
  ")
endfunction()
