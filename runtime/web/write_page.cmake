# Writes the page PAGE to OUTPUT with the PNG icon ICON inside it as base64,
# so that the page stays one file beside its script and the browser asks for
# no other icon.
execute_process(COMMAND base64 -w 0 "${ICON}" OUTPUT_VARIABLE DREMOLAN_ICON_PNG_BASE64
                COMMAND_ERROR_IS_FATAL ANY)
configure_file("${PAGE}" "${OUTPUT}" @ONLY)
