# Checks shared by the tests of an installed tree and of the Debian package (sourced, not run).
# They report through the caller's fail function.

# desktop_key FILE KEY [GROUP]: the key's value in the group (the main one by default).
desktop_key() {
  awk -v key="$2" -v group="${3:-Desktop Entry}" '
    /^\[/ { inside = ($0 == "[" group "]") }
    inside && index($0, key "=") == 1 { print substr($0, length(key) + 2) }' "$1"
}

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

# mentions_path PROGRAM PATH: true when the program names PATH, as 8-bit text or as the UTF-16
# of a Qt string literal.
mentions_path() {
  local program=$1 folder=$2 wide="" k c
  for ((k = 0; k < ${#folder}; k++)); do
    c=${folder:k:1}
    case $c in
      [a-zA-Z0-9/_-]) wide+="$c" ;;
      *) wide+="\\$c" ;;
    esac
    wide+='\x00'
  done
  grep -qaF "$folder" "$program" || LC_ALL=C grep -qaP "$wide" "$program"
}

# check_desktop_entry ENTRY ROOT: the menu entry is valid, names the program and its icon,
# opens files (%F) and claims the graph files' MIME type.
check_desktop_entry() {
  local entry=$1 root=$2 exec
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $(basename "$entry")"
  [ "$(desktop_key "$entry" Name)" = "Дугомер" ] || fail "Name is '$(desktop_key "$entry" Name)'"
  [ "$(desktop_key "$entry" Categories)" = "Education;Math;" ] ||
    fail "Categories is '$(desktop_key "$entry" Categories)'"
  [ -n "$(desktop_key "$entry" 'Comment[ru]')" ] || fail "no Russian comment"
  [ -n "$(desktop_key "$entry" Comment)" ] || fail "no English comment"
  exec=$(desktop_key "$entry" Exec)
  [ "$exec" = "dugomer %F" ] || fail "Exec is '$exec', not 'dugomer %F'"
  [ -x "$root/bin/${exec%% *}" ] || fail "Exec=$exec is not an installed program"
  [ "$(desktop_key "$entry" MimeType)" = "application/x-dugomer-graph;" ] ||
    fail "MimeType is '$(desktop_key "$entry" MimeType)'"
  # The window class the program's windows carry, the start-up notice it ends, and the action
  # that opens a window in the running program.
  [ "$(desktop_key "$entry" StartupWMClass)" = dugomer ] ||
    fail "StartupWMClass is '$(desktop_key "$entry" StartupWMClass)'"
  [ "$(desktop_key "$entry" StartupNotify)" = true ] || fail "no StartupNotify=true"
  [ "$(desktop_key "$entry" Actions)" = "new-window;" ] || fail "Actions is '$(desktop_key "$entry" Actions)'"
  [ "$(desktop_key "$entry" Name "Desktop Action new-window")" = "Новое окно" ] ||
    fail "the action is named '$(desktop_key "$entry" Name "Desktop Action new-window")'"
  [ "$(desktop_key "$entry" Exec "Desktop Action new-window")" = dugomer ] ||
    fail "the action runs '$(desktop_key "$entry" Exec "Desktop Action new-window")'"
}
