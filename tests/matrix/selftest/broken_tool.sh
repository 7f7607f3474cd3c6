#!/bin/sh
# Stands in for argwright in the compile matrix's own tests: writes a
# header and a source with one planted fault, chosen by an argument
# --fault=KIND, that only some compiler settings notice.
fault=
for arg in "$@"; do
  case "$arg" in --fault=*) fault="${arg#--fault=}" ;; esac
done

printf '#ifndef BROKEN_H\n#define BROKEN_H\nint get (int i);\n#endif\n' > cmdline.h
{
  printf '#include <stdlib.h>\n#include "cmdline.h"\n'
  printf 'int table[4];\n'
  printf 'int get (int i) { return i > 0 && i < 4 ? table[i] : 0; }\n'
  case "$fault" in
    # Empty initialiser braces: a GNU extension that only -pedantic refuses.
    pedantic) printf 'int zeros[2] = {};\n' ;;
    # void * converts silently in C, not in C++.
    c-only) printf 'int *make (void) { return malloc (sizeof (int)); }\n' ;;
    # Out-of-bounds index that gcc finds only with value ranges at -O2.
    optimised) printf 'int far (int i) { return i > 10 ? table[i] : 0; }\n' ;;
    # A 64-bit constant in a long: fine where long has 64 bits, an
    # overflow where it has 32 (Windows).
    long-size) printf 'long big = 9000000000L;\n' ;;
    crash) kill -SEGV $$ ;;
    refuse) echo "argwright: refused" >&2; exit 1 ;;
  esac
} > cmdline.c
