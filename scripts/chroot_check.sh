#!/usr/bin/env bash
# Installs the Debian package in a clean Debian 12 chroot and uses it as an
# ordinary user would: the window (offscreen) and the batch tool, Setup, a
# report, a backup and a restore; then checks that nothing was written
# outside that user's home and that removing the package leaves none of its files.
# Needs root, debootstrap and the network. The package source is the
# machine's own apt configuration (its bookworm archive), not one named here.
#   scripts/chroot_check.sh [PACKAGE.deb]   (default: build-deb/package/tallowby_*.deb)
set -euo pipefail
cd "$(dirname "$0")/.."
deb=${1:-$(ls build-deb/package/tallowby_*.deb 2>/dev/null | head -1)}
[ -f "$deb" ] || { echo "chroot_check.sh: no package; run scripts/check_package.sh first" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "chroot_check.sh: needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "chroot_check.sh: needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }

# The archive this machine installs bookworm from.
mirror=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
         awk '$2 == "bookworm" { print $1; exit }')
[ -n "$mirror" ] || { echo "chroot_check.sh: the machine's apt configuration has no bookworm archive" >&2; exit 1; }

root=$(mktemp -d /var/tmp/tallowby-chroot-XXXXXX)
chmod 755 "$root"  # the new system's /, which its users must be able to enter
cleanup() {
  for m in proc sys dev; do umount -l "$root/$m" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT
echo "chroot_check.sh: debootstrap bookworm from $mirror into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
mount -t proc proc "$root/proc"
mount --rbind /sys "$root/sys"
mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }

in_root apt-get update -qq
in_root useradd --create-home teacher
in_root sh -c "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/$(basename "$deb")" >/dev/null
in_root tallowby-cli --version
in_root tallowby --version

# Everything the teacher does; a stamp first, so that anything newer outside
# the home folder can be found afterwards.
touch "$root/tmp/stamp"
sleep 1
as_teacher() {
  chroot --userspec=teacher:teacher "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/teacher \
    QT_QPA_PLATFORM=offscreen "$@"
}
as_teacher tallowby-cli setup --classes 10 --pupils 20
as_teacher tallowby-cli classes >/dev/null
as_teacher tallowby-cli check
as_teacher tallowby-cli report --class 1 --report 1 --to text --out /home/teacher/report.txt
as_teacher tallowby-cli report --class 1 --report 1 --to pdf --out /home/teacher/report.pdf
name=$(as_teacher tallowby-cli backup)
as_teacher tallowby-cli backups
as_teacher tallowby-cli restore "$name" --yes
# The window: started offscreen, given a few seconds, then asked to end.
as_teacher sh -c 'tallowby & pid=$!; sleep 5; kill -TERM $pid; wait $pid || true'
test -s "$root/home/teacher/.local/share/tallowby/SENDATA/senchild"
test -n "$(ls "$root/home/teacher/.local/share/tallowby/SENDATA/backups/")"

outside=$(find "$root" -xdev \( -path "$root/proc" -o -path "$root/sys" -o -path "$root/dev" \
  -o -path "$root/home/teacher" -o -path "$root/tmp" \) -prune -o -newer "$root/tmp/stamp" -print)
if [ -n "$outside" ]; then
  echo "chroot_check.sh: written outside the teacher's home:" >&2
  echo "$outside" >&2
  exit 1
fi

# Removed, the package leaves none of its files (its dependencies stay).
in_root dpkg -L tallowby > "$root/tmp/package-files"
in_root sh -c 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tallowby' >/dev/null
left=$(while read -r path; do
  [ -e "$root$path" ] && [ ! -d "$root$path" ] && echo "$path"
done < "$root/tmp/package-files"; [ -e "$root/usr/share/tallowby" ] && echo /usr/share/tallowby || true)
if [ -n "$left" ]; then
  echo "chroot_check.sh: the package left files behind:" >&2
  echo "$left" >&2
  exit 1
fi
echo "chroot_check.sh: installed, used by an ordinary user and removed cleanly"
