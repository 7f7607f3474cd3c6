/* The included getopt_long half of the differential test. */
#include "custom_getopt_unit.h"

#include "differential.h"

static int flag1;
static int flag2;
static const struct option long_table[] = {DIFF_LONG_OPTIONS(flag1, flag2)};

int custom_scan(int argc, char **argv, const char *optstring, int use_longs,
                struct diff_step *steps, int max_steps)
{
  int n = 0;
  /* The long table points at these flags, so values left by an earlier scan would otherwise show
     in the first records of this one. */
  flag1 = flag2 = 0;
  custom_optind = 0;
  custom_opterr = 0;
  while (n < max_steps) {
    struct diff_step *s = &steps[n++];
    /* Stays -1 when the call stores no long-option index. */
    s->longind = -1;
    s->result = custom_getopt_long(argc, argv, optstring,
                                   use_longs ? long_table : NULL, &s->longind);
    s->optarg = custom_optarg;
    s->optind = custom_optind;
    s->optopt = custom_optopt;
    s->flag1 = flag1;
    s->flag2 = flag2;
    /* The final -1 is already counted, since n advanced above. */
    if (s->result == -1)
      break;
  }
  return n;
}
