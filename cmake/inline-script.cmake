# Writes the page with its script inside, so that it is one file that opens
# from file:// or any static server and fetches nothing:
#   cmake -DPAGE=page.html -DSCRIPT=program.js -DOUTPUT=out.html -P inline-script.cmake
# The page names the script as <script src="program.js"></script>; that
# element gets the script's text instead. The comments of the page's style
# sheets, written for its developers, stay out (1.2 KB).
get_filename_component(script_name "${SCRIPT}" NAME)
set(element "<script src=\"${script_name}\"></script>")
file(READ "${PAGE}" page)
file(READ "${SCRIPT}" script)
string(FIND "${page}" "${element}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${element}")
endif()
# Inside a <script> element the first "</script" ends it, wherever it stands.
string(TOLOWER "${script}" lower)
string(FIND "${lower}" "</script" end)
if(NOT end EQUAL -1)
  message(FATAL_ERROR "${SCRIPT} holds \"</script\" and cannot stand inside the page")
endif()
string(REGEX REPLACE "/\\*[^*]*\\*+([^/*][^*]*\\*+)*/" "" page "${page}")
string(REPLACE "${element}" "<script>\n${script}</script>" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
