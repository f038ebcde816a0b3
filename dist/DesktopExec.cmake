# desktop_exec_quote(VAR): the path in VAR as one quoted argument of a desktop entry's Exec key.
# Inside the quotes ", `, $ and \ take a backslash, and the key file's own escaping doubles every
# backslash; a % is written %%.
function(desktop_exec_quote var)
  set(text "${${var}}")
  string(REPLACE "\\" "\\\\\\\\" text "${text}")
  string(REPLACE "\"" "\\\\\"" text "${text}")
  string(REPLACE "`" "\\\\`" text "${text}")
  string(REPLACE "$" "\\\\$" text "${text}")
  string(REPLACE "%" "%%" text "${text}")
  set(${var} "\"${text}\"" PARENT_SCOPE)
endfunction()
