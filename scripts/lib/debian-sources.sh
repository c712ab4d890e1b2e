# SPDX-License-Identifier: MIT
# Debian source packages without changing the system's apt configuration: a sources list of our
# own (deb-src entries for this system's suite) and apt state and cache folders of our own, all
# given to apt-get and apt-cache through their own options. Nothing under /etc/apt or /var/lib/apt
# is written, and no root rights are needed. Sourced by the scripts that build libraries from
# Debian's sources (scripts/web.sh).
#
#   debian_sources_init DIR     the private apt folders live in DIR (made if missing)
#   debian_sources_update       fetches the source indexes into DIR (apt-get update)
#   debian_sources_ready        true when the indexes have been fetched once
#   debian_source_version PKG   the version of source package PKG in the indexes
#   debian_source_fetch DEST PKG...   apt-get source into DEST (downloaded and unpacked)

debian_sources_dir=""

debian_sources_init() {
  debian_sources_dir="$1"
  local suite
  suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  mkdir -p "$debian_sources_dir/sources.list.d" "$debian_sources_dir/lists/partial" \
    "$debian_sources_dir/cache/archives/partial"
  # Written only when it changes, so that a second run sees the same list.
  local list="$debian_sources_dir/sources.list.d/debian-src.sources"
  local wanted
  wanted="Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
  if [ ! -f "$list" ] || [ "$(cat "$list")" != "$wanted" ]; then
    printf '%s\n' "$wanted" >"$list.new" && mv "$list.new" "$list"
  fi
}

# apt's options that point it at the private folders: no system sources list or parts, and our
# own lists and caches. Run as root, apt hands downloads to its sandbox user, which cannot enter
# a private folder under /root; the downloads are checked against Debian's keyring either way.
_debian_apt_options() {
  local d="$debian_sources_dir"
  printf '%s\n' -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$d/sources.list.d" \
    -o "Dir::State::Lists=$d/lists" -o "Dir::Cache=$d/cache" \
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  if [ "$(id -u)" -eq 0 ]; then printf '%s\n' -o "APT::Sandbox::User=root"; fi
}

debian_sources_update() {
  local options
  mapfile -t options < <(_debian_apt_options)
  # One update at a time for a folder that several runs may share.
  flock "$debian_sources_dir/update.lock" apt-get "${options[@]}" update -qq
}

debian_sources_ready() {
  compgen -G "$debian_sources_dir/lists/*_Sources*" >/dev/null
}

debian_source_version() {
  local options
  mapfile -t options < <(_debian_apt_options)
  apt-cache "${options[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}

debian_source_fetch() {
  local dest="$1"
  shift
  local options
  mapfile -t options < <(_debian_apt_options)
  (cd "$dest" && apt-get "${options[@]}" source -qq "$@")
}
