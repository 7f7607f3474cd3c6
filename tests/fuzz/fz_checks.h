/* Shared parts of the fuzz targets that drive the parser generated from
   fixture.awr: quiet parameters, the rules a successful parse must leave
   in the structure, and the structure's dump as text. */
#ifndef FZ_CHECKS_H
#define FZ_CHECKS_H

#include <stddef.h>
#include <stdint.h>

#include "fz_cmdline.h"

/* Parameters of a fresh parse that prints no getopt messages. */
struct fz_parser_params fz_quiet_params(void);

/* Whether the parse ended at a help or version option: the parser then
   returns 0 at once, before the rest of the vector and the checks. */
int fz_stopped_early(const struct fz_args_info *args);

/* Aborts (so the fuzzer reports it) when a parse that returned 0 left a
   structure that breaks a rule of fixture.awr: counts outside their
   bounds, missing texts, an enum outside its values, two options of one
   group, options of two modes, a dependency not met.  After an early stop
   only the texts and counts are checked. */
void fz_check_parsed(const struct fz_args_info *args);

/* The dump of the structure as a heap text (caller frees); *complete
   (unless complete is null) tells whether the dump wrote every option,
   that is, whether it held no value that would not read back. */
char *fz_dump_text(struct fz_args_info *args, int *complete);

/* Aborts with the message when the condition is false. */
void fz_require(int condition, const char *message);

/* A file for one input at a time, created once per process and removed at
   exit; fz_write_scratch replaces its content. */
const char *fz_scratch_path(void);
void fz_write_scratch(const uint8_t *data, size_t size);

/* Standard input is /dev/null, so that an input naming it reads nothing. */
void fz_detach_stdin(void);

#endif
