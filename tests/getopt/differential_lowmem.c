/* The included getopt_long half of the differential test, built with
   memory for at most 64 recorded non-options: longer runs of non-options
   make the scanner drop its record and rotate the block in place, which
   must give the same results. */
#include <stdlib.h>

static void *limited_realloc(void *block, size_t size)
{
  return size > 64 * sizeof(char *) ? NULL : realloc(block, size);
}

#define realloc limited_realloc
#include "differential_custom.c"
