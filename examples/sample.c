/* The bundled example: copies records (lines) from one file to another,
 * keeping some of them and writing them as text, CSV or JSON.  Its command
 * line is parsed by cmdline.{h,c}, which argwright generates from
 * sample.awr at build time. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

/* Owns the lines as well as the array; copy_records frees both. */
struct records {
  char **lines;
  size_t count;
  size_t capacity;
};

/* One line of the stream without its line break, or NULL at the end. */
static char *read_line(FILE *in) {
  size_t length = 0, capacity = 64;
  char *line = malloc(capacity);
  int c;
  if (!line) return NULL;
  while ((c = fgetc(in)) != EOF && c != '\n') {
    /* Grows one character early to keep room for the terminator: with capacity 64 this happens at
       length 63. */
    if (length + 1 == capacity) {
      char *longer = realloc(line, capacity *= 2);
      if (!longer) break;
      line = longer;
    }
    line[length++] = (char)c;
  }
  /* Only an end of file with nothing read ends the input. An empty line comes back as "", and a
     last line without a line break is still returned. */
  if (c == EOF && length == 0) {
    free(line);
    return NULL;
  }
  line[length] = '\0';
  return line;
}

/* Takes ownership of line only when it returns 1. On 0 the records are unchanged and the caller
   still has to free the line. */
static int append(struct records *records, char *line) {
  if (records->count == records->capacity) {
    size_t capacity = records->capacity ? records->capacity * 2 : 16;
    char **lines = realloc(records->lines, capacity * sizeof *lines);
    if (!lines) return 0;
    records->lines = lines;
    records->capacity = capacity;
  }
  records->lines[records->count++] = line;
  return 1;
}

/* Without tags every line passes; otherwise one tag found anywhere in the line is enough, matched
   with case. */
static int has_wanted_tag(const struct argwright_args_info *args,
                          const char *line) {
  unsigned int i;
  if (!args->tag_given) return 1;
  for (i = 0; i < args->tag_given; ++i)
    if (strstr(line, args->tag_arg[i])) return 1;
  return 0;
}

static int is_kept(const struct argwright_args_info *args, const char *line) {
  if (!has_wanted_tag(args, line)) return 0;
  /* Adding 1 to RAND_MAX keeps the right side above every rand result at ratio 1, so all lines
     stay, while ratio 0 keeps none. The cast to double comes first because RAND_MAX + 1 can
     overflow an int. */
  return !args->ratio_given || rand() < args->ratio_arg * ((double)RAND_MAX + 1);
}

/* The array elements are char pointers, so qsort passes pointers to them and each argument needs
   one more dereference. */
static int compare_lines(const void *a, const void *b) {
  return strcmp(*(char *const *)a, *(char *const *)b);
}

/* Sorting comes before reversing, so both options together give descending order. With reversing
   alone, the input order is turned round. */
static void reorder(const struct argwright_args_info *args,
                    struct records *records) {
  size_t i;
  if (args->sorted_given)
    qsort(records->lines, records->count, sizeof *records->lines, compare_lines);
  if (args->reversed_given)
    for (i = 0; i < records->count / 2; ++i) {
      char *swap = records->lines[i];
      records->lines[i] = records->lines[records->count - 1 - i];
      records->lines[records->count - 1 - i] = swap;
    }
}

/* A line as a quoted field: CSV doubles quotes, JSON escapes them. */
static void write_quoted(FILE *out, const char *line, int json) {
  fputc('"', out);
  for (; *line; ++line) {
    if (*line == '"') fputs(json ? "\\\"" : "\"\"", out);
    else if (json && *line == '\\') fputs("\\\\", out);
    else fputc(*line, out);
  }
  fputc('"', out);
}

static void write_records(const char *format, const struct records *records,
                          FILE *out) {
  /* Any format other than "text" and "json" is written as CSV, with one quoted field on each line. */
  int json = strcmp(format, "json") == 0;
  size_t i;
  if (json) fputs("[", out);
  for (i = 0; i < records->count; ++i) {
    if (strcmp(format, "text") == 0) {
      fprintf(out, "%s\n", records->lines[i]);
      continue;
    }
    /* Placing the comma before every record but the first avoids a trailing one, and no records
       give "[]". */
    if (json && i > 0) fputs(",", out);
    write_quoted(out, records->lines[i], json);
    if (!json) fputc('\n', out);
  }
  if (json) fputs("]\n", out);
}

static int copy_records(const struct argwright_args_info *args, FILE *in,
                        FILE *out) {
  struct records records = {NULL, 0, 0};
  size_t read = 0, i;
  char *line;
  /* A negative limit means no limit. The limit is tested first, so no line beyond it is read. It
     counts lines read, not kept: with a limit of 10 and 3 matches, reading still stops after 10. */
  while ((args->limit_arg < 0 || read < (size_t)args->limit_arg) &&
         (line = read_line(in)) != NULL) {
    ++read;
    /* A line that is filtered out, or that append could not store, still belongs to this loop and
       is freed here. */
    if (!is_kept(args, line) || !append(&records, line)) free(line);
  }
  reorder(args, &records);
  write_records(args->format_arg, &records, out);
  if (args->verbose_flag)
    fprintf(stderr, "%s: %lu of %lu records copied\n", CMDLINE_PARSER_PACKAGE,
            (unsigned long)records.count, (unsigned long)read);
  for (i = 0; i < records.count; ++i) free(records.lines[i]);
  free(records.lines);
  return 0;
}

int main(int argc, char **argv) {
  struct argwright_args_info args;
  FILE *in, *out = stdout;
  int status;
  if (cmdline_parser(argc, argv, &args) != 0) return 1;
  in = fopen(args.input_arg, "r");
  if (!in) {
    perror(args.input_arg);
    cmdline_parser_free(&args);
    return 1;
  }
  /* The output is opened, and an existing file emptied, only once the input is known to open. */
  if (args.output_given && !(out = fopen(args.output_arg, "w"))) {
    perror(args.output_arg);
    fclose(in);
    cmdline_parser_free(&args);
    return 1;
  }
  if (args.debug_given) cmdline_parser_dump(stderr, &args);
  status = copy_records(&args, in, out);
  fclose(in);
  /* Buffered data may reach the file only at fclose, so a late write error shows up here and
     becomes the exit status. stdout is left for the normal exit to flush. */
  if (out != stdout && fclose(out) != 0) status = 1;
  /* Comes last because the format, tags and file names used above are read through args. */
  cmdline_parser_free(&args);
  return status;
}
