#!/usr/bin/env bash
# Measures the include graph of the sources: includes that run back up a layer, units (a header
# with its source) that include each other in a loop, and OS headers above the backend line.
# Usage: scripts/include-graph.sh [folder]   (default: the whole tree; e.g. app for app/ alone)
# Also prints the lines of code per folder.
# A loop is counted inside the folder only: both ends of each of its arrows lie in it.
set -euo pipefail
cd "$(dirname "$0")/.."
scope="${1:-.}"
scope="${scope%/}"

git ls-files -- '*.h' '*.cpp' '*.inc' | awk -v scope="$scope" '
# The backends implement the interfaces of platform/ and so belong to its layer.
function layer(p) {
  if (p ~ /^platform\//) return 1
  if (p ~ /^controls\//) return 2
  if (p ~ /^app\//) return 3
  return 4  # tests, bench, resources: above the program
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
    if (n > 1) { loops++; print "loop:" members }
  }
}
{
  file = $0
  if (!inscope(file)) next
  while ((getline line < file) > 0) {
    if (line ~ /^[ \t]*#[ \t]*include[ \t]*"/) {
      target = line; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      if (!inscope(target)) continue
      if (layer(target) > layer(file)) { up++; print "up: " file " -> " target }
      a = unit(file); b = unit(target)
      if (a != b && !((a, b) in seen)) { seen[a, b] = 1; out[a, ++nout[a]] = b; nodes[a]; nodes[b] }
    } else if (line ~ /^[ \t]*#[ \t]*include[ \t]*<(unistd\.h|fcntl\.h|windows\.h|sys\/|SDL|X11\/|ft2build|fontconfig)/ \
               && file !~ /^platform\/backend\// && layer(file) < 4) {
      os++; print "os: " file ": " line
    }
  }
  close(file)
}
END {
  for (v in nodes) if (!(v in index_of)) visit(v)
  printf "scope %s: %d upward includes, %d include loops, %d OS headers above the backend line\n",
    scope, up + 0, loops + 0, os + 0
}'

echo "lines of code per folder (.h .cpp .inc .sh .cmake CMakeLists.txt):"
git ls-files -- '*.h' '*.cpp' '*.inc' '*.sh' '*.cmake' '*CMakeLists.txt' \
  | { if [ "$scope" = . ]; then cat; else grep "^$scope/" || true; fi; } \
  | xargs -r wc -l | awk '$2 != "total" { d = $2; if (d !~ /\//) d = "./x"; sub(/\/[^\/]*$/, "", d); n[d] += $1; t += $1 }
      END { for (d in n) printf "  %6d %s\n", n[d], d; printf "  %6d total\n", t }' | sort -k2
