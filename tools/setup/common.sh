# What ./play, ./check and .ci/run share. They source it from the root of the repository.

# Prints the packages of one section of packages.txt that this machine lacks.
missing_packages() {
  local wanted="[$1]" section='' package command installed
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n')
  while read -r package command; do
    case $package in
      '' | '#'*) ;;
      '['*) section=$package ;;
      *)
        [[ $section == "$wanted" ]] || continue
        [[ -n $command ]] && command -v "$command" >/dev/null && continue
        grep --quiet --line-regexp --fixed-strings "installed $package" <<<"$installed" || echo "$package"
        ;;
    esac
  done <tools/setup/packages.txt
}

# Installs what is missing of the named sections.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian: see tools/setup/packages.txt for what the build needs." >&2
    return
  fi

  local section missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get --yes -o DPkg::Lock::Timeout=300)
  for section in "$@"; do
    mapfile -t -O "${#missing[@]}" missing < <(missing_packages "$section")
  done
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "These packages are missing: ${missing[*]}" >&2
      echo "Install them as root (or with sudo): apt-get install ${missing[*]}" >&2
      return 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing ${missing[*]}" >&2
  # One unreachable source fails the update, though the packages may well come from another.
  "${apt[@]}" update >&2 || true
  "${apt[@]}" install --no-install-recommends "${missing[@]}" >&2
}

# Prints how many compilers or tests may run at once: one for each core, as far as memory allows.
job_count() {
  local megabytes_per_job=1000 available limit jobs
  available=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
  # A container may be allowed less than the machine has.
  limit=$(cat /sys/fs/cgroup/memory.max 2>/dev/null || true)
  if [[ $limit =~ ^[0-9]+$ ]] && ((limit >> 20 < available)); then available=$((limit >> 20)); fi

  jobs=$((available / megabytes_per_job))
  ((jobs <= $(nproc))) || jobs=$(nproc)
  echo $((jobs > 0 ? jobs : 1))
}

# Builds everything of a CMake preset, with warnings as errors, and runs its tests.
build_and_test() {
  local preset=$1 jobs
  jobs=$(job_count)
  cmake --preset "$preset" -DQUORVEL_WERROR=ON
  cmake --build --preset "$preset" --parallel "$jobs"
  ctest --preset "$preset" --parallel "$jobs"
}
