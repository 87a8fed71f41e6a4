# Turns text assets into a C++ source file, so the game reads its texts
# from memory and never from files.
#   cmake -DOUTPUT=out.cpp -DNAMESPACE=shop -DTEXTS="kName=path.txt|..." -P embed_texts.cmake
# Each text becomes `extern const std::string_view kName`; the last line
# end of the file is dropped.
string(REPLACE "|" ";" TEXTS "${TEXTS}")
set(body "// Generated from the text assets; edit those, not this file.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n")
foreach(pair ${TEXTS})
  string(REPLACE "=" ";" parts "${pair}")
  list(GET parts 0 symbol)
  list(GET parts 1 path)
  file(READ "${path}" text)
  string(REGEX REPLACE "\r?\n$" "" text "${text}")
  if(text MATCHES "\\)embedded\"")
    message(FATAL_ERROR "${path} contains the raw-string delimiter")
  endif()
  string(APPEND body "extern const std::string_view ${symbol};\nconst std::string_view ${symbol} = R\"embedded(${text})embedded\";\n")
endforeach()
string(APPEND body "}  // namespace ${NAMESPACE}\n")
file(WRITE "${OUTPUT}.new" "${body}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
