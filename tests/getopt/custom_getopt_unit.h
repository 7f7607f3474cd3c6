/* The context the generated source gives the included getopt_long: only
   these three headers, then the text itself. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "custom_getopt.inc"
