# Sourced by scripts that need an X display of their own. start_private_display
# starts Xvfb on a free display that Xvfb picks itself, exports DISPLAY, and
# stops the server when the script exits.

start_private_display() {
  local fd
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -noreset -nolisten tcp -screen 0 1280x800x24 >/dev/null 2>&1 &
  private_display_pid=$!
  trap 'stop_private_display' EXIT
  local number
  if ! read -r -t 30 -u "$fd" number; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  exec {fd}<&-
  export DISPLAY=":$number"
}

stop_private_display() {
  [ -n "${private_app_pid:-}" ] && kill "$private_app_pid" 2>/dev/null
  [ -n "${private_display_pid:-}" ] && kill "$private_display_pid" 2>/dev/null
  return 0
}

# Starts a program on the private display; its pid is in private_app_pid.
start_on_private_display() {
  "$@" >/dev/null 2>&1 &
  private_app_pid=$!
}

# Prints the id of the visible window called title, waiting for it to be
# mapped.
find_window() {
  timeout 30 xdotool search --sync --onlyvisible --name "^${1}\$" | head -n 1
}
