/* Writes spec files too large or too odd to keep as fixtures:
     prog KIND FILE [COUNT]
   KIND is one of
     long-string    a valid spec whose option description has COUNT bytes
     open-string    a spec that ends inside a string of COUNT bytes
     parens         COUNT "(" characters
     quotes         COUNT double quotes
     binary         every byte value, COUNT times over
     nul-string     a package name with a NUL byte inside */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void repeat(FILE *out, int c, long count) {
  long i;
  for (i = 0; i < count; ++i) putc(c, out);
}

static int write_kind(FILE *out, const char *kind, long count) {
  long i;
  if (strcmp(kind, "long-string") == 0 || strcmp(kind, "open-string") == 0) {
    fputs("package \"p\"\nversion \"1\"\noption \"big\" b \"", out);
    repeat(out, 'x', count);
    if (strcmp(kind, "long-string") == 0) fputs("\" optional\n", out);
  } else if (strcmp(kind, "parens") == 0) {
    repeat(out, '(', count);
  } else if (strcmp(kind, "quotes") == 0) {
    repeat(out, '"', count);
  } else if (strcmp(kind, "binary") == 0) {
    for (i = 0; i < count * 256; ++i) putc((int)(i % 256), out);
  } else if (strcmp(kind, "nul-string") == 0) {
    fputs("package \"p", out);
    putc('\0', out);
    fputs("q\"\nversion \"1\"\noption \"a\" a \"d\" optional\n", out);
  } else {
    return 0;
  }
  return 1;
}

int main(int argc, char **argv) {
  FILE *out;
  long count = argc > 3 ? atol(argv[3]) : 1;
  if (argc < 3) {
    fprintf(stderr, "usage: %s KIND FILE [COUNT]\n", argv[0]);
    return 2;
  }
  out = fopen(argv[2], "wb");
  if (!out) {
    perror(argv[2]);
    return 2;
  }
  if (!write_kind(out, argv[1], count)) {
    fprintf(stderr, "unknown kind %s\n", argv[1]);
    return 2;
  }
  return fclose(out) == 0 ? 0 : 2;
}
