/* The parsing benchmark's program around the generated parser of
   workload.awr (built once on the C library's getopt_long, once with the
   included one). */
#include "bench_harness.h"
#include "cmdline.h"

/* Integers and doubles share one path: value arrives as a double, and is_double only chooses the
   output format, with integers cast back to long. An option prints as unset only if it was neither
   given nor has a default. */
static void
dump_number (const char *name, int given, int has_default, double value,
             int is_double)
{
  if (!given && !has_default)
    printf ("%s (unset)\n", name);
  else if (is_double)
    printf ("%s %.17g\n", name, value);
  else
    printf ("%s %ld\n", name, (long) value);
}

/* Takes no given count: whatever string the field holds is printed, and only a null pointer counts
   as unset. */
static void
dump_string (const char *name, const char *value)
{
  printf ("%s %s\n", name, value ? value : "(unset)");
}

static void
dump (const struct argwright_args_info *a)
{
  unsigned int i;

  printf ("verbose %d\nquiet %d\nforce %d\ndry-run %d\nrecursive %d\n"
          "color %d\nkeep %d\n", a->verbose_flag, a->quiet_flag,
          a->force_flag, a->dry_run_flag, a->recursive_flag, a->color_flag,
          a->keep_flag);
  /* The third argument states by hand which options have a default: depth, retries, count and
     ratio. It must follow the option definitions, since a wrong 0 would print a default as unset. */
  dump_number ("jobs", a->jobs_given, 0, a->jobs_arg, 0);
  dump_number ("depth", a->depth_given, 1, a->depth_arg, 0);
  dump_number ("port", a->port_given, 0, a->port_arg, 0);
  dump_number ("retries", a->retries_given, 1, a->retries_arg, 0);
  dump_number ("timeout", a->timeout_given, 0, (double) a->timeout_arg, 0);
  dump_number ("count", a->count_given, 1, (double) a->count_arg, 0);
  dump_number ("scale", a->scale_given, 0, a->scale_arg, 1);
  dump_number ("ratio", a->ratio_given, 1, a->ratio_arg, 1);
  dump_number ("threshold", a->threshold_given, 0, a->threshold_arg, 1);
  dump_number ("weight", a->weight_given, 0, a->weight_arg, 1);
  dump_string ("output", a->output_arg);
  dump_string ("input-dir", a->input_dir_arg);
  dump_string ("prefix", a->prefix_arg);
  dump_string ("suffix", a->suffix_arg);
  dump_string ("label", a->label_arg);
  dump_string ("mode", a->mode_arg);
  dump_string ("format", a->format_arg);
  dump_string ("log-level", a->log_level_arg);
  /* The given count of a multiple option also serves as the length of its value array. */
  printf ("include %u\n", a->include_given);
  for (i = 0; i < a->include_given; ++i)
    printf ("include %s\n", a->include_arg[i]);
  printf ("number %u\n", a->number_given);
  for (i = 0; i < a->number_given; ++i)
    printf ("number %d\n", a->number_arg[i]);
  printf ("factor %u\n", a->factor_given);
  for (i = 0; i < a->factor_given; ++i)
    printf ("factor %.17g\n", a->factor_arg[i]);
  printf ("inputs %u\n", a->inputs_num);
  for (i = 0; i < a->inputs_num; ++i)
    printf ("input %s\n", a->inputs[i]);
}

__attribute__ ((noinline)) int
run_parse (int argc, char **argv, int dump_it)
{
  struct argwright_args_info args;

  /* On failure the function returns before the dump and the free, and the harness turns the result
     into a failing exit status. */
  if (cmdline_parser (argc, argv, &args) != 0)
    return 1;
  if (dump_it)
    dump (&args);
  /* Must follow the dump, which still reads strings through args. */
  cmdline_parser_free (&args);
  return 0;
}
