# Sourced by the scripts that set up what they need: install_missing PACKAGE... installs the
# Debian packages that are not installed yet, through sudo when not root.

# Others may install packages on the same machine at the same time. Our scripts take turns by
# this lock (held by flock), and apt-get waits for dpkg's own lock rather than failing at once.
apt_lock=/tmp/apt.lock
apt_wait=(-o DPkg::Lock::Timeout=600)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" flock "$apt_lock" apt-get "${apt_wait[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" flock "$apt_lock" apt-get "${apt_wait[@]}" \
        install -y -qq --no-install-recommends "${missing[@]}"
}
