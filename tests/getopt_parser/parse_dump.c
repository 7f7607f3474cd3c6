/* Parse and dump, compiled once per generated parser.  The build defines
     PARSER  the function prefix of the parser
     INFO    its structure name
     HEADER  its header, as a string
     ENTRY   the name of the function defined here (see parse_dump.h) */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include HEADER
#include "parse_dump.h"

#define CAT(a, b) a##b
#define XCAT(a, b) CAT (a, b)
#define FN(suffix) XCAT (PARSER, suffix)

struct text_buffer
{
  char *text;
  size_t size;
  size_t used;
};

/* Appends to the buffer; text that does not fit is cut off, which shows as
   a difference only if the two dumps differ before the cut. */
static void
append (struct text_buffer *out, const char *format, ...)
{
  va_list args;
  int written;
  if (out->used + 1 >= out->size)
    return;
  va_start (args, format);
  written = vsnprintf (out->text + out->used, out->size - out->used, format,
                       args);
  va_end (args);
  if (written > 0)
    out->used += (size_t) written;
  if (out->used >= out->size)
    out->used = out->size - 1;
}

static const char *
text (const char *s)
{
  return s ? s : "(null)";
}

static void
dump_strings (struct text_buffer *out, const char *name, unsigned int count,
              char **values)
{
  unsigned int i;
  append (out, "%s=%u:", name, count);
  for (i = 0; i < count; ++i)
    append (out, "[%s]", text (values[i]));
  append (out, "\n");
}

static void
dump_fields (struct text_buffer *out, const struct INFO *info)
{
  unsigned int i;
  append (out, "help=%u version=%u extra=%u\n", info->help_given,
          info->version_given, info->extra_given);
  append (out, "verbose=%u:%d quiet=%u:%d quit=%u:%d\n", info->verbose_given,
          info->verbose_flag, info->quiet_given, info->quiet_flag,
          info->quit_given, info->quit_flag);
  append (out, "name=%u:%s/%s\n", info->name_given, text (info->name_arg),
          text (info->name_orig));
  append (out, "count=%u:%d/%s\n", info->count_given, info->count_arg,
          text (info->count_orig));
  append (out, "level=%u:%d/%s\n", info->level_given, info->level_arg,
          text (info->level_orig));
  append (out, "mode=%u:%s/%s\n", info->mode_given, text (info->mode_arg),
          text (info->mode_orig));
  append (out, "tagfile=%u:%s/%s\n", info->tagfile_given,
          text (info->tagfile_arg), text (info->tagfile_orig));
  append (out, "color=%u:%s/%s\n", info->color_given, text (info->color_arg),
          text (info->color_orig));
  append (out, "depth=%u:%d/%s\n", info->depth_given, info->depth_arg,
          text (info->depth_orig));
  dump_strings (out, "tag", info->tag_given, info->tag_arg);
  append (out, "num=%u:", info->num_given);
  for (i = 0; i < info->num_given; ++i)
    append (out, "[%d/%s]", info->num_arg[i], text (info->num_orig[i]));
  append (out, "\n");
  dump_strings (out, "inputs", info->inputs_num, info->inputs);
}

void
ENTRY (int argc, char **argv, char *out, size_t size)
{
  struct text_buffer buffer;
  struct INFO info;
  struct FN (_params) params;
  int result;

  buffer.text = out;
  buffer.size = size;
  buffer.used = 0;
  out[0] = '\0';

  /* Int options without a default keep what the structure held before. */
  memset (&info, 0, sizeof info);
  FN (_params_init) (&params);
  params.print_errors = 0;
  result = FN (_ext) (argc, argv, &info, &params);

  append (&buffer, "result=%d\n", result);
  dump_fields (&buffer, &info);
  FN (_free) (&info);
}
