#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests.
#   pgcluster.sh start STATE MKDB SCRIPT...   initdb in a temporary folder, start
#       the server on a free port of 127.0.0.1 (as the user nobody when run as
#       root, since the server refuses to run as root), make the database
#       "zandrel" from the scripts with MKDB, and write STATE/csDbConn.conf,
#       the connection file the tests read (ZANDREL_TEST_PGSQL).
#       The server counts the statements it runs (pg_stat_statements), which
#       the benchmarks report.
#   pgcluster.sh stop STATE                  stop the server, remove its folder.
#   pgcluster.sh kill STATE                  stop the server at once, as a crash
#       would, keeping its folder.
#   pgcluster.sh restart STATE               start a killed server again on its port;
#       a running one is first stopped cleanly, as an administrator's restart.
#   pgcluster.sh hang STATE                  stop the server and every process of it
#       with SIGSTOP: the kernel still takes connections, nothing answers.
#   pgcluster.sh wake STATE                  let a hung server go on (SIGCONT).
#   pgcluster.sh pgbouncer STATE NAME [SETTING=VALUE...]
#       start a PgBouncer named NAME in front of the server, on a free port of
#       127.0.0.1, with PgBouncer's defaults (session pooling) but for the
#       settings given, for every database of the server, and the cluster's
#       user and password; prints its port. As the user nobody when run as
#       root, like the server. The server's stop stops it too.
#   pgcluster.sh pgbouncer-stop STATE NAME   stop that PgBouncer.
# The server runs without fsync, synchronous commits and full-page writes:
# fast, and right for data thrown away after the tests only; a server that
# is killed loses its last commits so. With ZANDREL_PGCLUSTER_DURABLE=1 at
# start it keeps PostgreSQL's durable defaults, as a team's server does (see
# the README).
# The password of the cluster is made up at start and lives only in STATE.
set -euo pipefail

bindir() {
  local dir
  dir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$dir" ] || [ ! -x "$dir/initdb" ]; then
    echo "pgcluster: the PostgreSQL server is not installed (run scripts/install-deps.sh)" >&2
    exit 1
  fi
  echo "$dir"
}

as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

free_port() {
  /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# Starts the server of data on port; false when it does not come up.
start_server() {
  local data=$1 port=$2 fast="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  [ -f "$data/durable" ] && fast=""
  as_owner "$(bindir)/pg_ctl" -D "$data/cluster" -l "$data/server.log" -w -t 30 \
      -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$data $fast -c shared_preload_libraries=pg_stat_statements" \
      start >/dev/null
}

kill_server() {
  local state=$1
  as_owner "$(bindir)/pg_ctl" -D "$(cat "$state/datadir")/cluster" -m immediate -w stop >/dev/null
}

restart_server() {
  local data
  data=$(cat "$1/datadir")
  if as_owner "$(bindir)/pg_ctl" -D "$data/cluster" status >/dev/null 2>&1; then
    as_owner "$(bindir)/pg_ctl" -D "$data/cluster" -m fast -w stop >/dev/null
  fi
  start_server "$data" "$(cat "$1/port")" || { cat "$data/server.log" >&2; exit 1; }
}

# The server's processes: the postmaster first, then its children.
server_pids() {
  local pid
  pid=$(head -n 1 "$(cat "$1/datadir")/cluster/postmaster.pid")
  echo "$pid" $(pgrep -P "$pid" || true)
}

signal_server() {
  local signal=$1 pids
  pids=$(server_pids "$2")
  # shellcheck disable=SC2086
  kill "-$signal" $pids
}

pgbouncer_bin() {
  local bin
  bin=$(command -v pgbouncer || echo /usr/sbin/pgbouncer)
  if [ ! -x "$bin" ]; then
    echo "pgcluster: PgBouncer is not installed (run scripts/install-deps.sh)" >&2
    exit 1
  fi
  echo "$bin"
}

pgbouncer_stop() {
  local dir
  dir="$(cat "$1/datadir")/pgbouncer-$2"
  if [ -f "$dir/pgbouncer.pid" ]; then
    local pid
    pid=$(cat "$dir/pgbouncer.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$dir"
}

pgbouncer_start() {
  local state=$1 name=$2
  shift 2
  local data dir bin port password started=0
  data=$(cat "$state/datadir")
  dir="$data/pgbouncer-$name"
  bin=$(pgbouncer_bin)
  pgbouncer_stop "$state" "$name"
  as_owner mkdir -m 700 "$dir"
  password=$(sed -n 's/^Password=//p' "$state/csDbConn.conf")
  printf '"zandrel" "%s"\n' "$password" | as_owner tee "$dir/userlist.txt" >/dev/null
  for _ in 1 2 3 4 5; do
    port=$(free_port)
    {
      echo "[databases]"
      echo "* = host=127.0.0.1 port=$(cat "$state/port")"
      echo "[pgbouncer]"
      echo "listen_addr = 127.0.0.1"
      echo "listen_port = $port"
      echo "unix_socket_dir ="
      echo "auth_type = scram-sha-256"
      echo "auth_file = $dir/userlist.txt"
      echo "logfile = $dir/pgbouncer.log"
      echo "pidfile = $dir/pgbouncer.pid"
      for setting in "$@"; do echo "$setting"; done
    } | as_owner tee "$dir/pgbouncer.ini" >/dev/null
    if as_owner "$bin" -d -q "$dir/pgbouncer.ini" 2>>"$dir/start.log"; then
      for _ in $(seq 50); do
        if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then started=1; break; fi
        sleep 0.1
      done
    fi
    [ "$started" -eq 1 ] && break
    pgbouncer_stop "$state" "$name"
    as_owner mkdir -m 700 "$dir"
    printf '"zandrel" "%s"\n' "$password" | as_owner tee "$dir/userlist.txt" >/dev/null
  done
  if [ "$started" -ne 1 ]; then cat "$dir"/*.log >&2; exit 1; fi
  echo "$port"
}

stop() {
  local state=$1
  [ -f "$state/datadir" ] || return 0
  local data
  data=$(cat "$state/datadir")
  if [ -d "$data" ]; then
    local bouncer
    for bouncer in "$data"/pgbouncer-*; do
      [ -d "$bouncer" ] && pgbouncer_stop "$state" "${bouncer##*/pgbouncer-}"
    done
    # The server is stopped before its folder goes; it must not outlive the
    # tests. A hung one is woken first, to hear it.
    signal_server CONT "$state" 2>/dev/null || true
    as_owner "$(bindir)/pg_ctl" -D "$data/cluster" -m immediate -w stop >/dev/null 2>&1 || true
    rm -rf "$data"
  fi
  rm -f "$state/datadir" "$state/port" "$state/csDbConn.conf"
}

start() {
  local state=$1 mkdb=$2
  shift 2
  local bin data password
  bin=$(bindir)
  mkdir -p "$state"
  stop "$state"
  data=$(mktemp -d /tmp/zandrel-pg.XXXXXX)
  echo "$data" > "$state/datadir"
  password=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')
  printf '%s\n' "$password" > "$data/pwfile"
  if [ "$(id -u)" -eq 0 ]; then chown -R nobody "$data"; fi
  chmod 700 "$data"
  as_owner "$bin/initdb" -D "$data/cluster" -U zandrel --pwfile="$data/pwfile" -E UTF8 --locale=C.UTF-8 \
      --auth-local=trust --auth-host=scram-sha-256 >"$data/initdb.log" 2>&1 \
    || { cat "$data/initdb.log" >&2; exit 1; }
  rm -f "$data/pwfile"
  if [ "${ZANDREL_PGCLUSTER_DURABLE:-0}" = 1 ]; then touch "$data/durable"; fi
  local port started=0
  for _ in 1 2 3 4 5; do
    port=$(free_port)
    if start_server "$data" "$port"; then
      started=1
      break
    fi
  done
  if [ "$started" -ne 1 ]; then cat "$data/server.log" >&2; exit 1; fi
  echo "$port" > "$state/port"
  umask 077
  cat > "$state/csDbConn.conf" <<CONF
[Database Connection]
DatabaseName=zandrel
DriverType=PSQL7
OdbcDriver=
Port=$port
Host=127.0.0.1
User=zandrel
Password=$password
ProtectedManufacturers=Kolbrin@Ostrale
AccessWord=New
SetupTab=Shown
CONF
  as_owner "$bin/psql" -h "$data" -p "$port" -U zandrel -d postgres -qc "CREATE EXTENSION pg_stat_statements" \
    || exit 1
  "$mkdb" --conf "$state/csDbConn.conf" "$@"
  echo "PostgreSQL test cluster on 127.0.0.1:$port"
}

case "${1:-}" in
  start) shift; [ $# -ge 3 ] || { echo "usage: $0 start STATE MKDB SCRIPT..." >&2; exit 2; }; start "$@" ;;
  stop) shift; [ $# -eq 1 ] || { echo "usage: $0 stop STATE" >&2; exit 2; }; stop "$1" ;;
  kill) shift; [ $# -eq 1 ] || { echo "usage: $0 kill STATE" >&2; exit 2; }; kill_server "$1" ;;
  restart) shift; [ $# -eq 1 ] || { echo "usage: $0 restart STATE" >&2; exit 2; }; restart_server "$1" ;;
  hang) shift; [ $# -eq 1 ] || { echo "usage: $0 hang STATE" >&2; exit 2; }; signal_server STOP "$1" ;;
  wake) shift; [ $# -eq 1 ] || { echo "usage: $0 wake STATE" >&2; exit 2; }; signal_server CONT "$1" ;;
  pgbouncer) shift; [ $# -ge 2 ] || { echo "usage: $0 pgbouncer STATE NAME [SETTING=VALUE...]" >&2; exit 2; }
     pgbouncer_start "$@" ;;
  pgbouncer-stop) shift; [ $# -eq 2 ] || { echo "usage: $0 pgbouncer-stop STATE NAME" >&2; exit 2; }
     pgbouncer_stop "$1" "$2" ;;
  *) echo "usage: $0 start STATE MKDB SCRIPT... | stop STATE | kill STATE | restart STATE | hang STATE | wake STATE" \
          "| pgbouncer STATE NAME [SETTING=VALUE...] | pgbouncer-stop STATE NAME" >&2
     exit 2 ;;
esac
