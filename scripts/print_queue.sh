#!/usr/bin/env bash
# A real print queue for the print tests: the CUPS scheduler with a cups-pdf queue
# that is paused, as a busy printer's queue is, so that every job the program sends
# stays in it to be counted.
#   print_queue.sh up     installs what is missing, starts the scheduler, adds the queue
#   print_queue.sh down   removes the queue with its jobs
# The queue is never made the system's default printer: a test names it with PRINTER.
set -euo pipefail
queue=ostrana-test-queue

case "${1:-}" in
  up)
    packages=(cups cups-client cups-bsd printer-driver-cups-pdf)
    missing=()
    for p in "${packages[@]}"; do
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if ((${#missing[@]} > 0)); then
      export DEBIAN_FRONTEND=noninteractive
      apt-get update -q
      apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
    running() { lpstat -r 2>/dev/null | grep -q 'scheduler is running'; }
    if ! running; then
      # Without an init system the scheduler is started by hand; it detaches itself.
      /usr/sbin/cupsd
      for _ in $(seq 50); do running && break; sleep 0.2; done
      running || { echo "print_queue: the CUPS scheduler does not start" >&2; exit 1; }
    fi
    lpadmin -x "$queue" >/dev/null 2>&1 || true
    lpadmin -p "$queue" -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    cupsaccept "$queue"
    cupsdisable "$queue"
    echo "$queue"
    ;;
  down)
    lpadmin -x "$queue" >/dev/null 2>&1 || true
    ;;
  *)
    echo "usage: $0 up|down" >&2
    exit 2
    ;;
esac
