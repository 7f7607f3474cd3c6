/* The getopt_long loop both hand-written programs run; the storage of
   values is theirs: STORE_STRING (index, text), STORE_ORIG (index, text)
   for single options, STORE_MULTIPLE (option, text) for each occurrence
   of a multiple option, STORE_INPUTS (first) for the unnamed arguments. */
#ifndef HAND_LOOP_H
#define HAND_LOOP_H
#include "hand_common.h"

static void
hand_loop (int argc, char **argv, struct hand_result *r)
{
  unsigned char given[512];
  int c;

  memset (given, 0, sizeof given);
  optind = 0;
  while ((c = getopt_long (argc, argv, short_options, long_options, 0)) != -1)
    {
      if (c != 'i' && c != 'k' && c != 'x')
        once (given, c);
      switch (c)
        {
        case 'v': r->flags[0] = !r->flags[0]; break;
        case 'q': r->flags[1] = !r->flags[1]; break;
        case 'f': r->flags[2] = !r->flags[2]; break;
        case 'n': r->flags[3] = !r->flags[3]; break;
        case 'r': r->flags[4] = !r->flags[4]; break;
        case OPT_COLOR: r->flags[5] = !r->flags[5]; break;
        case OPT_KEEP: r->flags[6] = !r->flags[6]; break;
        case 'j': NUMBER (0, INT_MIN, INT_MAX); break;
        case 'd': NUMBER (1, INT_MIN, INT_MAX); break;
        case 'p': NUMBER (2, INT_MIN, INT_MAX); break;
        case OPT_RETRIES: NUMBER (3, INT_MIN, INT_MAX); break;
        case OPT_TIMEOUT: NUMBER (4, LONG_MIN, LONG_MAX); break;
        case 'c': NUMBER (5, LONG_MIN, LONG_MAX); break;
        case 's': DOUBLE (0); break;
        case OPT_RATIO: DOUBLE (1); break;
        case 't': DOUBLE (2); break;
        case 'w': DOUBLE (3); break;
        case 'o': STORE_STRING (0, optarg); break;
        case 'I': STORE_STRING (1, optarg); break;
        case OPT_PREFIX: STORE_STRING (2, optarg); break;
        case OPT_SUFFIX: STORE_STRING (3, optarg); break;
        case 'L': STORE_STRING (4, optarg); break;
        case 'm': STORE_STRING (5, match_value (optarg, mode_values)); break;
        case 'F': STORE_STRING (6, match_value (optarg, format_values)); break;
        case OPT_LOG_LEVEL:
          STORE_STRING (7, match_value (optarg, log_level_values));
          break;
        case 'i': case 'k': case 'x': STORE_MULTIPLE (c, optarg); break;
        default: exit (1); /* getopt_long reported it */
        }
    }
  STORE_INPUTS (optind);
}
#endif
