#!/usr/bin/env bash
# Measures the include graph of the sources: includes that run back up a layer, units (a header
# with its source) that include each other in a loop, and OS headers above the backend line.
# Usage: scripts/include-graph.sh [folder]   (default: the whole tree; e.g. app for app/ alone)
# Also prints the lines of code per folder. Exits 1 on a rank break, a loop other than the
# control tree's or a backend's own, or an OS header above the backends.
# A loop is counted inside the folder only: both ends of each of its arrows lie in it.
set -euo pipefail
cd "$(dirname "$0")/.."
scope="${1:-.}"
scope="${scope%/}"

status=0
git ls-files -- '*.h' '*.cpp' '*.inc' | awk -v scope="$scope" '
# Ranks: a file may include files of its own rank or below. Inside platform/ each folder is a
# concern that builds on those before it; the backends implement the OS seam (os/) and so may
# use core..os, never the control tree above it.
function rank(p) {
  if (p ~ /^platform\/core\//) return 10
  if (p ~ /^platform\/text\//) return 11
  if (p ~ /^platform\/files\//) return 12
  if (p ~ /^platform\/graphics\//) return 13
  if (p ~ /^platform\/access\//) return 13.5
  if (p ~ /^platform\/os\//) return 14
  if (p ~ /^platform\/backend\//) return 15
  if (p ~ /^platform\/ui\//) return 16
  if (p ~ /^platform\/widgets\//) return 17
  if (p ~ /^platform\/forms\//) return 18
  if (p ~ /^platform\//) return 0  # nothing may live at the top of platform/
  if (p ~ /^controls\//) return 20
  if (p ~ /^app\//) return 30
  return 40  # tests, bench, resources: above the program
}
function folder(p) { sub(/\/[^\/]*$/, "", p); return p }
# The loops that a toolkit has by nature: the control tree (control, windowed control, window
# handle, form, application) and the driver of a backend with its windows.
function allowed(members,   n, parts, i, f) {
  n = split(members, parts, " ")
  f = folder(parts[1])
  if (f != "platform/ui" && f !~ /^platform\/backend\/[^\/]+$/) return 0
  for (i = 2; i <= n; i++) if (folder(parts[i]) != f) return 0
  return 1
}
function unit(p) { sub(/\.(h|cpp|inc)$/, "", p); return p }
function inscope(p) { return scope == "." || index(p, scope "/") == 1 }
# Tarjan: the strongly connected components of the unit graph are its loops.
function visit(v,   i, w) {
  index_of[v] = low[v] = ++counter
  stack[++top] = v; onstack[v] = 1
  for (i = 1; i <= nout[v]; i++) {
    w = out[v, i]
    if (!(w in index_of)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
    else if (onstack[w] && index_of[w] < low[v]) low[v] = index_of[w]
  }
  if (low[v] == index_of[v]) {
    members = ""; n = 0
    do { w = stack[top--]; onstack[w] = 0; members = members " " w; n++ } while (w != v)
    if (n > 1) {
      if (allowed(substr(members, 2))) { knots++; print "knot:" members }
      else { loops++; print "loop:" members }
    }
  }
}
{
  file = $0
  if (!inscope(file)) next
  lineno = 0
  if (rank(file) == 0) { up++; print "top of platform/: " file " (belongs in one of its folders)" }
  while ((getline line < file) > 0) {
    lineno++
    if (line ~ /^[ \t]*#[ \t]*include[ \t]*"/) {
      target = line; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      if (!inscope(target)) continue
      if (rank(target) > rank(file)) { up++; print "up: " file ":" lineno " -> " target }
      a = unit(file); b = unit(target)
      if (a != b && !((a, b) in seen)) { seen[a, b] = 1; out[a, ++nout[a]] = b; nodes[a]; nodes[b] }
    } else if (line ~ /^[ \t]*#[ \t]*include[ \t]*<(unistd\.h|fcntl\.h|windows\.h|sys\/|SDL|X11\/|ft2build|fontconfig)/ \
               && file !~ /^platform\/backend\// && rank(file) < 40) {
      os++; print "os: " file ": " line
    }
  }
  close(file)
}
END {
  for (v in nodes) if (!(v in index_of)) visit(v)
  printf "scope %s: %d upward includes, %d include loops, %d OS headers above the backend line" \
    " (%d knots of the control tree or a backend)\n", scope, up + 0, loops + 0, os + 0, knots + 0
  exit (up + loops + os > 0)
}' || status=1

echo "lines of code per folder (.h .cpp .inc .sh .cmake CMakeLists.txt):"
git ls-files -- '*.h' '*.cpp' '*.inc' '*.sh' '*.cmake' '*CMakeLists.txt' \
  | { if [ "$scope" = . ]; then cat; else grep "^$scope/" || true; fi; } \
  | xargs -r wc -l | awk '$2 != "total" { d = $2; if (d !~ /\//) d = "./x"; sub(/\/[^\/]*$/, "", d); n[d] += $1; t += $1 }
      END { for (d in n) printf "  %6d %s\n", n[d], d; printf "  %6d total\n", t }' | sort -k2
exit $status
