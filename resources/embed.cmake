# Writes the bytes of INPUT into OUTPUT as the C++ string_view NAME in
# namespace resources.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR byte_count "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
# Break the literal into lines of 32 bytes.
string(REGEX REPLACE "((\\\\x[0-9a-f][0-9a-f]){32})" "\\1\"\n    \"" escaped "${escaped}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\n#include \"resources/icon.h\"\n\nnamespace resources {\n\nextern const std::string_view ${NAME}(\n    \"${escaped}\",\n    ${byte_count});\n\n}  // namespace resources\n")
