#!/usr/bin/env bash
# Starts CUPS if it is not running and makes a cups-pdf queue the default printer, so that
# printing can be tested against a real queue. cups-pdf writes each job to the Out folder of
# /etc/cups/cups-pdf.conf (by default ~/PDF of the user who printed: /root/PDF for root); the
# print-queue test reads that setting to find the page.
set -euo pipefail
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
if ! lpstat -r 2>/dev/null | grep -q "is running"; then
    if command -v systemctl >/dev/null && systemctl is-system-running >/dev/null 2>&1; then
        $sudo systemctl start cups
    else
        $sudo cupsd
    fi
    for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
fi
if ! lpstat -p Weftora_PDF >/dev/null 2>&1; then
    ppd=$(ls /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -n 1)
    $sudo lpadmin -p Weftora_PDF -E -v cups-pdf:/ ${ppd:+-P "$ppd"}
fi
$sudo lpadmin -d Weftora_PDF
lpstat -d
