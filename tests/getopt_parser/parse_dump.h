/* The two halves of the differential test of generated parsers: the same
   spec generated once on the C library's getopt_long (system_parse_dump)
   and once with the included copy (own_parse_dump).  Each parses argv
   (messages off, nothing checked after the options beyond what the parser
   does itself) and writes the result and a dump of every field of the
   structure into out, which holds size bytes.  argv is permuted in place
   the way the parser leaves it. */
#ifndef GETOPT_PARSER_PARSE_DUMP_H
#define GETOPT_PARSER_PARSE_DUMP_H

#include <stddef.h>

void system_parse_dump (int argc, char **argv, char *out, size_t size);
void own_parse_dump (int argc, char **argv, char *out, size_t size);

#endif
