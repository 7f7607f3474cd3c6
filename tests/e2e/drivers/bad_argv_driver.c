/* Feeds a generated parser argument vectors that no shell test can type
   comfortably: a 1 MB argument, 100,000 arguments, bytes that are not
   UTF-8 and empty arguments.  Each scenario parses into a fresh structure
   with --no-handle-error, prints what was stored and frees it. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

/* The callers read the fields of info only after a result of 0, but free it in either case. */
static int parse(int argc, char **argv, struct argwright_args_info *info) {
  int result = cmdline_parser(argc, argv, info);
  printf("status %d\n", result);
  return result;
}

static void huge_argument(void) {
  const size_t size = 1024 * 1024;
  /* The 8 extra bytes hold the seven of "--name=" and the final NUL, which lands on the last byte
     of the block, index 7 + size. A value stored whole has length 1048576. */
  char *arg = (char *) malloc(size + 8);
  char *argv[3];
  struct argwright_args_info info;
  memcpy(arg, "--name=", 7);
  memset(arg + 7, 'x', size);
  arg[7 + size] = '\0';
  argv[0] = (char *) "prog";
  argv[1] = arg;
  argv[2] = 0;
  if (parse(2, argv, &info) == 0)
    printf("name length %lu\n", (unsigned long) strlen(info.name_arg));
  cmdline_parser_free(&info);
  free(arg);
}

static void many_arguments(void) {
  enum { COUNT = 100000 };
  /* Room for the program name, COUNT pairs and the closing null pointer: 200002 pointers. */
  char **argv = (char **) malloc((2 * COUNT + 2) * sizeof(char *));
  struct argwright_args_info info;
  int i;
  argv[0] = (char *) "prog";
  for (i = 0; i < COUNT; ++i) {
    /* Pair i fills slots 1 + 2i and 2 + 2i, so the last pair ends at 200000 and the null pointer
       goes to 200001. The argument count passed on, 200001, leaves that pointer out. */
    argv[1 + 2 * i] = (char *) "-t";
    argv[2 + 2 * i] = (char *) "v";
  }
  argv[1 + 2 * COUNT] = 0;
  if (parse(1 + 2 * COUNT, argv, &info) == 0)
    printf("tags %u first %s last %s\n", info.tag_given, info.tag_arg[0],
           info.tag_arg[info.tag_given - 1]);
  cmdline_parser_free(&info);
  free(argv);
}

/* Bytes outside printable ASCII as \xNN, so expected texts stay ASCII. */
static void print_escaped(const char *text) {
  for (; *text; ++text) {
    /* Where plain char is signed, 0xff would be negative and print as \xffffffff instead of \xff. */
    unsigned char c = (unsigned char) *text;
    if (c < 0x20 || c > 0x7e)
      printf("\\x%02x", c);
    else
      putchar(c);
  }
}

static void run_vector(const char *title, int argc, char **argv) {
  struct argwright_args_info info;
  unsigned i;
  printf("%s: ", title);
  if (parse(argc, argv, &info) == 0) {
    printf("name [");
    print_escaped(info.name_arg);
    printf("] count given %u tags %u", info.count_given, info.tag_given);
    for (i = 0; i < info.tag_given; ++i) printf(" <%s>", info.tag_arg[i]);
    printf(" inputs %u", info.inputs_num);
    for (i = 0; i < info.inputs_num; ++i) printf(" [%s]", info.inputs[i]);
    printf("\n");
  }
  cmdline_parser_free(&info);
}

int main(void) {
  /* A hex escape takes in every hex digit after it, so each one in these vectors is followed by
     another escape or the closing quote. */
  char *not_utf8_value[] = {(char *) "prog", (char *) "--name=\xff\xfe\xc3",
                            0};
  char *not_utf8_option[] = {(char *) "prog", (char *) "--\xff\xfe", 0};
  char *not_utf8_number[] = {(char *) "prog", (char *) "--count=1\xff", 0};
  char *empty_value[] = {(char *) "prog", (char *) "--name=", (char *) "", 0};
  /* The empty number is an argument of its own after -c, whereas the empty tag below is what
     follows '='. */
  char *empty_number[] = {(char *) "prog", (char *) "-c", (char *) "", 0};
  char *empty_tag[] = {(char *) "prog", (char *) "--tag=", 0};

  /* The exit status is 0 whatever the parser returns; the outcome of each scenario shows only in
     the printed text. */
  huge_argument();
  many_arguments();
  run_vector("not utf-8 value", 2, not_utf8_value);
  run_vector("not utf-8 option", 2, not_utf8_option);
  run_vector("not utf-8 number", 2, not_utf8_number);
  run_vector("empty value and argument", 3, empty_value);
  run_vector("empty number", 3, empty_number);
  run_vector("empty multiple value", 2, empty_tag);
  return 0;
}
