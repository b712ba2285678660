#!/usr/bin/env bash
# Registers Kavori with the current user's desktop, or takes that registration back:
#
#   bash scripts/desktop-entry.sh register /path/to/kavori
#   bash scripts/desktop-entry.sh unregister
#
# "register" writes the desktop entry org.kavori.app.desktop under the user's data folder with its
# Exec pointing at the given program, copies the icon into the user's hicolor theme and makes the
# entry the default handler of kavori: links (x-scheme-handler/kavori, through xdg-mime). Running
# it again with the same program changes nothing on disk. "unregister" removes the entry, the icon
# and the link handler. Only the user's own folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME) are touched.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
resources=${KAVORI_RESOURCES:-$here/../resources}
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
config_home=${XDG_CONFIG_HOME:-$HOME/.config}
entry_id=org.kavori.app.desktop
scheme=x-scheme-handler/kavori
applications="$data_home/applications"
icons="$data_home/icons/hicolor"

usage() {
  echo "Usage: $0 register PROGRAM | unregister" >&2
  exit 2
}

# Writes one argument of an Exec line as the desktop entry format asks: a literal % is written
# %%; an argument holding one of the format's reserved characters (space, tab, line break,
# " ' \ > < ~ | & ; $ * ? # ( ) `) goes in double quotes, with " ` $ \ taking a backslash inside
# and every backslash of the resulting string value doubled once more. Any other argument stays
# bare: some launchers (xdg-open among them) cannot read a quoted program, so a folder such as
# ".../zoë/" must not be quoted.
exec_argument() {
  local arg=${1//%/%%}
  local reserved=$' \t\n"\'\\><~|&;$*?#()`'
  if [[ $arg != *["$reserved"]* ]]; then
    printf '%s' "$arg"
    return
  fi
  arg=${arg//\\/\\\\}
  arg=${arg//\"/\\\"}
  arg=${arg//\`/\\\`}
  arg=${arg//\$/\\\$}
  arg="\"$arg\""
  printf '%s' "${arg//\\/\\\\}"
}

# Set once register writes anything: only then are the desktop's caches built again.
changed=false

# Writes $2 to $1 only when it differs, through a temporary file renamed over the old one.
write_if_changed() {
  local target=$1 content=$2
  if [ -f "$target" ] && [ "$(cat "$target")" == "$content" ]; then
    return
  fi
  changed=true
  mkdir -p "$(dirname "$target")"
  local tmp
  tmp=$(mktemp "$target.XXXXXX")
  printf '%s\n' "$content" >"$tmp"
  chmod 0644 "$tmp"
  mv -f "$tmp" "$target"
}

refresh_caches() {
  if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database -q "$applications" 2>/dev/null || true
  fi
  if command -v gtk-update-icon-cache >/dev/null 2>&1 && [ -f "$icons/index.theme" ]; then
    gtk-update-icon-cache -q -t "$icons" 2>/dev/null || true
  fi
}

register() {
  local program=$1
  if [ ! -x "$program" ] || [ -d "$program" ]; then
    echo "Not a program: $program" >&2
    exit 1
  fi
  case $program in
    /*) ;;
    *) program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")" ;;
  esac
  if [[ $program == *$'\n'* ]]; then
    echo "A program path with a line break cannot go into a desktop entry." >&2
    exit 1
  fi
  local exec
  exec=$(exec_argument "$program")
  # Every Exec line of the template names the program as "kavori"; only that first word changes.
  local entry="" line
  while IFS= read -r line || [ -n "$line" ]; do
    if [[ $line == Exec=kavori || $line == "Exec=kavori "* ]]; then
      line="Exec=${exec}${line#Exec=kavori}"
    fi
    entry+="$line"$'\n'
  done <"$resources/org.kavori.app.desktop"
  entry=${entry%$'\n'}
  write_if_changed "$applications/$entry_id" "$entry"

  local source size
  while IFS= read -r -d '' source; do
    size=${source#"$resources/app-icon/hicolor/"}
    if ! cmp -s "$source" "$icons/$size"; then
      mkdir -p "$(dirname "$icons/$size")"
      install -m 0644 "$source" "$icons/$size"
      changed=true
    fi
  done < <(find "$resources/app-icon/hicolor" -type f -name 'org.kavori.app.*' -print0)

  # Set explicitly in the user's list, so the entry wins over any other handler of the scheme.
  if ! grep -qx "$scheme=$entry_id;\\?" "$config_home/mimeapps.list" 2>/dev/null; then
    mkdir -p "$config_home"
    xdg-mime default "$entry_id" "$scheme"
    changed=true
  fi
  # A second run with the same program leaves the caches (mimeinfo.cache among them) as they are.
  if $changed; then
    refresh_caches
  fi
  echo "kavori: links open $program (desktop entry $applications/$entry_id)."
}

unregister() {
  rm -f "$applications/$entry_id"
  find "$icons" -type f -name 'org.kavori.app.*' -delete 2>/dev/null || true
  local list="$config_home/mimeapps.list"
  if [ -f "$list" ] && grep -q "^$scheme=" "$list"; then
    # Drops the scheme's lines from every section; other handlers stay as they were.
    local tmp
    tmp=$(mktemp "$list.XXXXXX")
    grep -v "^$scheme=" "$list" >"$tmp" || true
    chmod --reference="$list" "$tmp"
    mv -f "$tmp" "$list"
  fi
  refresh_caches
  echo "kavori: the desktop entry and the kavori: link handler are removed."
}

[ $# -ge 1 ] || usage
if ! command -v xdg-mime >/dev/null 2>&1; then
  echo "xdg-mime is missing: install the xdg-utils package." >&2
  exit 1
fi
case $1 in
  register) [ $# -eq 2 ] || usage; register "$2" ;;
  unregister) [ $# -eq 1 ] || usage; unregister ;;
  *) usage ;;
esac
