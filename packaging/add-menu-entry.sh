#!/bin/sh
# Adds Tallowby to the desktop's application menu for the current user, for
# the program folder this script stands in. --remove takes the entry away.
set -eu

folder=$(cd "$(dirname "$0")" && pwd)
menu="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
entry="$menu/tallowby.desktop"

if [ "${1:-}" = "--remove" ]; then
    rm -f "$entry"
    echo "Removed $entry"
    exit 0
fi

if [ ! -x "$folder/tallowby" ]; then
    echo "add-menu-entry.sh: $folder/tallowby is missing; run this script from the unpacked Tallowby folder." >&2
    exit 1
fi

case "$folder" in
    *[\"\`\$\\%]*)
        echo "add-menu-entry.sh: please move the folder to a path without \" \` \$ \\ or % in it." >&2
        exit 1 ;;
esac

mkdir -p "$menu"
# Exec quotes the folder, which may hold spaces.
cat > "$entry" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Tallowby
Comment=Records and reports for pupils with Special Educational Needs
Exec="$folder/tallowby"
Path=$folder
Icon=$folder/tallowby.svg
Terminal=false
Categories=Office;Education;
DESKTOP
chmod 644 "$entry"
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database "$menu" >/dev/null 2>&1 || true
fi
echo "Added $entry"
