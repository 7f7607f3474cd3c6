/* A program with run-time faults that only the sanitizers report:
   "heap" writes past a block, "signed" overflows an int, anything else
   runs cleanly. */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv) {
  const char *fault = argc > 1 ? argv[1] : "";
  if (strcmp(fault, "heap") == 0) {
    char *block = malloc(4);
    if (!block) return 2;
    block[argc + 2] = 'x';
    free(block);
  } else if (strcmp(fault, "signed") == 0) {
    int big = INT_MAX - 1;
    big += argc;
    printf("%d\n", big);
  }
  puts("done");
  return 0;
}
