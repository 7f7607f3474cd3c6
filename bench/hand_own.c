/* Hand-written getopt_long loop that keeps the copies a generated parser
   keeps: every string value and the original text of every value as
   separate heap strings, the unnamed arguments copied, all freed one by
   one. */
#include "hand_common.h"

/* original texts: 6 integers, 4 doubles, 8 strings */
static char *single_orig[18];
/* The pointers to free, kept apart from r->strings, which may also point to literal defaults such
   as "out" that must not reach free. */
static char *string_copy[8];
static char **include_orig, **number_orig, **factor_orig;
/* Each array needs its own capacity. If the values and the original texts shared one, growing the
   first would raise it and grow would leave the second too small. */
static size_t include_cap, number_cap, factor_cap, orig_cap[3];
static char **input_copies;

/* Expands inside hand_loop and uses its r and the global optarg. The conversion runs first, so a
   bad number exits before anything is stored. */
#define NUMBER(i, min, max) \
  (r->numbers[i] = to_long (optarg, strlen (optarg), min, max), \
   r->numbers_given[i] = 1, single_orig[i] = strdup (optarg))
/* Slots 0 to 5 of single_orig belong to the integers, so ratio, double 1, uses slot 7. The strings
   follow from slot 10. */
#define DOUBLE(i) \
  (r->doubles[i] = to_double (optarg, strlen (optarg)), \
   r->doubles_given[i] = 1, single_orig[6 + (i)] = strdup (optarg))
/* The original is copied from optarg, the value from text. They differ for abbreviated choices:
   "--mode=bal" keeps "bal" as original and "balanced" as value. */
#define STORE_STRING(i, text) \
  (single_orig[10 + (i)] = strdup (optarg), \
   r->strings[i] = string_copy[i] = strdup (text))
#define STORE_MULTIPLE(option, text) store_values (r, option, text)
#define STORE_INPUTS(first) store_inputs (r, argc, argv, first)

/* A heap copy of the first value of text, without the backslashes of
   escaped commas; *next is what follows its comma, or 0. */
static char *
next_value (const char *text, const char **next)
{
  const char *comma = strchr (text, ',');
  size_t len, i, j;
  char *copy;

  /* Passes over commas that follow a backslash. The text "a\,b,c" is cut at its second comma,
     giving "a,b" with *next at "c". */
  while (comma && comma > text && comma[-1] == '\\')
    comma = strchr (comma + 1, ',');
  len = comma ? (size_t) (comma - text) : strlen (text);
  /* len counts the backslashes too, so it is an upper bound for the copy. */
  copy = (char *) malloc (len + 1);
  for (i = j = 0; i < len; ++i)
    if (!(text[i] == '\\' && text[i + 1] == ','))
      copy[j++] = text[i];
  copy[j] = '\0';
  *next = comma && comma[1] ? comma + 1 : 0;
  /* The caller owns the copy. A comma at the very end starts no further value, so "a," yields one
     value and *next is 0. */
  return copy;
}

/* Takes over text, which is later freed through the array. The caller must store the returned
   pointer, because growing can move the array. */
static char **
push_orig (char **array, size_t count, size_t *cap, char *text)
{
  array = (char **) grow (array, count, cap, sizeof (char *));
  array[count] = text;
  return array;
}

static void
store_value (struct hand_result *r, int option, char *orig)
{
  switch (option)
    {
    case 'i':
      /* The original goes in before the count is raised, so it gets the same index as its value
         and one count describes both arrays. */
      include_orig = push_orig (include_orig, r->include_num, &orig_cap[0], orig);
      r->include = (char **) grow (r->include, r->include_num, &include_cap,
                                   sizeof (char *));
      /* A second copy, as include and include_orig are freed separately. */
      r->include[r->include_num++] = strdup (orig);
      break;
    case 'k':
      number_orig = push_orig (number_orig, r->number_num, &orig_cap[1], orig);
      r->number = (int *) grow (r->number, r->number_num, &number_cap,
                                sizeof (int));
      r->number[r->number_num++] = (int) to_long (orig, strlen (orig),
                                                  INT_MIN, INT_MAX);
      break;
    default:
      factor_orig = push_orig (factor_orig, r->factor_num, &orig_cap[2], orig);
      r->factor = (double *) grow (r->factor, r->factor_num, &factor_cap,
                                   sizeof (double));
      r->factor[r->factor_num++] = to_double (orig, strlen (orig));
    }
}

static void
store_values (struct hand_result *r, int option, const char *text)
{
  /* next_value moves text on to the next value or sets it to 0, which ends the loop. An empty
     argument still yields one empty value. */
  while (text)
    store_value (r, option, next_value (text, &text));
}

static void
store_inputs (struct hand_result *r, int argc, char **argv, int first)
{
  size_t i;
  r->inputs_num = (size_t) (argc - first);
  /* Asks for at least one slot, as malloc (0) may return either null or a pointer. */
  input_copies = (char **) malloc ((r->inputs_num ? r->inputs_num : 1)
                                   * sizeof (char *));
  for (i = 0; i < r->inputs_num; ++i)
    input_copies[i] = strdup (argv[first + (int) i]);
  r->inputs = (const char *const *) input_copies;
}

#include "hand_loop.h"

/* Frees the elements, then the array. An option that never occurred has a null array and a count
   of 0, which passes through harmlessly. */
static void
free_strings (char **array, size_t count)
{
  size_t i;
  for (i = 0; i < count; ++i)
    free (array[i]);
  free (array);
}

__attribute__ ((noinline)) int
run_parse (int argc, char **argv, int dump_it)
{
  struct hand_result r;
  size_t i;

  hand_result_defaults (&r);
  /* The time mode calls run_parse repeatedly in one process, so the static state must be reset. A
     capacity left from the last run would make grow return the null array as if it had room. */
  include_cap = number_cap = factor_cap = 0;
  orig_cap[0] = orig_cap[1] = orig_cap[2] = 0;
  include_orig = number_orig = factor_orig = 0;
  memset (single_orig, 0, sizeof single_orig);
  memset (string_copy, 0, sizeof string_copy);
  hand_loop (argc, argv, &r);
  if (dump_it)
    hand_dump (&r);
  /* Options that were not given left null in their slots, which free ignores. */
  for (i = 0; i < 18; ++i)
    free (single_orig[i]);
  for (i = 0; i < 8; ++i)
    free (string_copy[i]);
  free_strings (r.include, r.include_num);
  /* Reuses include_num, since store_value fills both include arrays in step; the same holds for
     the numbers and factors. */
  free_strings (include_orig, r.include_num);
  free_strings (number_orig, r.number_num);
  free_strings (factor_orig, r.factor_num);
  free (r.number);
  free (r.factor);
  free_strings (input_copies, r.inputs_num);
  return 0;
}
