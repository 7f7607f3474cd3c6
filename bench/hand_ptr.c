/* Hand-written getopt_long loop that keeps pointers into argv: strings
   and unnamed arguments are not copied, multiple values are (start,
   length) slices of their argument. */
#include "hand_common.h"

/* The lengths of the include slices have no capacity of their own and follow include_cap. */
static size_t include_cap, number_cap, factor_cap;

#define NUMBER(i, min, max) \
  (r->numbers[i] = to_long (optarg, strlen (optarg), min, max), \
   r->numbers_given[i] = 1)
#define DOUBLE(i) \
  (r->doubles[i] = to_double (optarg, strlen (optarg)), r->doubles_given[i] = 1)
/* No copy is made: the pointer leads into argv or, for the choices, to the string match_value
   returns from its table. */
#define STORE_STRING(i, text) (r->strings[i] = (text))
#define STORE_MULTIPLE(option, text) store_values (r, option, text)
/* Used after the loop has ended, when getopt_long has moved the unnamed arguments behind the
   options, so one pointer and a count describe them all. */
#define STORE_INPUTS(first) \
  (r->inputs = (const char *const *) argv + (first), \
   r->inputs_num = (size_t) (argc - (first)))

static void
store_value (struct hand_result *r, int option, const char *text, size_t len)
{
  switch (option)
    {
    case 'i':
      r->include_at = (const char **) grow (r->include_at, r->include_num,
                                            &include_cap, sizeof (char *));
      /* Must come after grow, which may have just raised include_cap. If it did not, this asks for
         the same size again. */
      r->include_len = (size_t *) realloc (r->include_len,
                                           include_cap * sizeof (size_t));
      r->include_at[r->include_num] = text;
      r->include_len[r->include_num++] = len;
      break;
    case 'k':
      r->number = (int *) grow (r->number, r->number_num, &number_cap,
                                sizeof (int));
      /* The slice ends at a comma, not a terminator, so len tells to_long where the number has to
         stop. */
      r->number[r->number_num++] = (int) to_long (text, len, INT_MIN, INT_MAX);
      break;
    default:
      r->factor = (double *) grow (r->factor, r->factor_num, &factor_cap,
                                   sizeof (double));
      r->factor[r->factor_num++] = to_double (text, len);
    }
}

/* The values between commas (the workload has no escaped commas). */
static void
store_values (struct hand_result *r, int option, const char *text)
{
  /* The body runs before the end test, so an empty argument yields one empty value, and "a,,b"
     yields an empty one in the middle. A trailing comma adds none. */
  for (;;)
    {
      const char *comma = strchr (text, ',');
      size_t len = comma ? (size_t) (comma - text) : strlen (text);
      store_value (r, option, text, len);
      if (!comma || comma[1] == '\0')
        return;
      text = comma + 1;
    }
}

#include "hand_loop.h"

__attribute__ ((noinline)) int
run_parse (int argc, char **argv, int dump_it)
{
  struct hand_result r;

  hand_result_defaults (&r);
  /* Has to accompany the cleared pointers of hand_result_defaults on every call, as grow trusts
     the capacity and not the pointer. */
  include_cap = number_cap = factor_cap = 0;
  hand_loop (argc, argv, &r);
  if (dump_it)
    hand_dump (&r);
  /* Only the arrays are owned here. The strings and inputs point into argv or constant data and
     must not be freed. */
  free (r.include_at);
  free (r.include_len);
  free (r.number);
  free (r.factor);
  return 0;
}
