/*
 * Decides whether the names chosen by the name options can be used in the generated C files, and
 * words the reason when they cannot. Each option value is expanded into the identifiers made of
 * it, every one with a kind and a source. These are tested against a fixed table of taken names
 * and then against a multimap of the names expanded before, which they join afterwards. That
 * multimap is the state shared by the checks, so their order decides which option is blamed for a
 * clash between two of them. Each option yields at most one problem.
 */
#include "generated_names.h"

#include <map>
#include <utility>

#include "names.h"

namespace {

// How a name is declared, which decides what it clashes with: a macro or
// keyword with every use of the name; a structure tag with other tags and,
// in C++, with type names; the other names (functions, objects, enum
// constants and type names) with each other.
enum class Kind { Keyword, Macro, Type, Tag, Object };

// Symmetric, so callers may pass the two kinds in either order. It compares kinds alone and
// expects that the names are already known to be equal.
bool clash(Kind a, Kind b) {
  // The preprocessor replaces a macro without regard to what the name stands for, and a keyword
  // can name nothing, so the other kind does not matter here.
  if (a == Kind::Keyword || a == Kind::Macro || b == Kind::Keyword ||
      b == Kind::Macro)
    return true;
  // C keeps tags apart from ordinary names, so a structure may be called index although <string.h>
  // declares a function index. A type name still clashes with a tag because the header is used
  // from C++ too, so size_t is refused as a structure name.
  if (a == Kind::Tag || b == Kind::Tag)
    return (a == Kind::Tag || a == Kind::Type) &&
           (b == Kind::Tag || b == Kind::Type);
  // What is left is Type and Object on both sides, which share one name space in C.
  return true;
}

// One row of the table below. Both strings are literals, so rows can be pointed to for the whole
// run.
struct TakenName {
  const char *name;
  Kind kind;
  // A phrase that completes "'name' is ...", without a capital or a full stop, since clash_note
  // appends it as it stands.
  const char *origin;
};

// The origins are shared constants, so all rows of one group give the same wording. A new one has
// to read well after "is".
const char *const kC = "a keyword of C";
const char *const kCxx =
    "a keyword of C++, where the generated header is used too";
const char *const kStdio =
    "declared by <stdio.h>, which the generated files include";
const char *const kStdlib =
    "declared by <stdlib.h>, which the generated source includes";
const char *const kString =
    "declared by <string.h>, which the generated source includes";
const char *const kErrno =
    "declared by <errno.h>, which the generated source includes";
const char *const kFloat =
    "declared by <float.h>, which the generated source includes";
const char *const kLimits =
    "declared by <limits.h>, which the generated source includes";
const char *const kGetopt =
    "declared by <getopt.h>, which the generated source includes";
const char *const kOwn = "a name the generated source declares itself";
// These may be defined outside the generated text, so they are listed as macros and refuse any use
// of the name.
const char *const kConfig =
    "a macro the generated files take from config.h or the "
    "compiler's command line";
const char *const kMain = "the entry point of the program";

// One-letter aliases that keep the table rows short; they add no kinds of their own.
constexpr Kind K = Kind::Keyword;
constexpr Kind M = Kind::Macro;
constexpr Kind T = Kind::Type;
constexpr Kind S = Kind::Tag;
constexpr Kind O = Kind::Object;

// Every name the generated files cannot declare again.  The headers are
// those that header.tmpl and c_source.tmpl include: their names of ISO C
// and those of POSIX that the C library declares in them by default; the
// own names are the file-scope names of the templates under src/skels that
// do not come from the name options.
const TakenName kTakenNames[] = {
    // C (up to C23)
    {"auto", K, kC}, {"break", K, kC}, {"case", K, kC}, {"char", K, kC},
    {"const", K, kC}, {"continue", K, kC}, {"default", K, kC}, {"do", K, kC},
    {"double", K, kC}, {"else", K, kC}, {"enum", K, kC}, {"extern", K, kC},
    {"float", K, kC}, {"for", K, kC}, {"goto", K, kC}, {"if", K, kC},
    {"inline", K, kC}, {"int", K, kC}, {"long", K, kC}, {"register", K, kC},
    {"restrict", K, kC}, {"return", K, kC}, {"short", K, kC},
    {"signed", K, kC}, {"sizeof", K, kC}, {"static", K, kC},
    {"struct", K, kC}, {"switch", K, kC}, {"typedef", K, kC},
    {"union", K, kC}, {"unsigned", K, kC}, {"void", K, kC},
    {"volatile", K, kC}, {"while", K, kC}, {"_Alignas", K, kC},
    {"_Alignof", K, kC}, {"_Atomic", K, kC}, {"_Bool", K, kC},
    {"_Complex", K, kC}, {"_Generic", K, kC}, {"_Imaginary", K, kC},
    {"_Noreturn", K, kC}, {"_Static_assert", K, kC}, {"_Thread_local", K, kC},
    {"_BitInt", K, kC}, {"_Decimal32", K, kC}, {"_Decimal64", K, kC},
    {"_Decimal128", K, kC}, {"alignas", K, kC}, {"alignof", K, kC},
    {"bool", K, kC}, {"constexpr", K, kC}, {"false", K, kC},
    {"nullptr", K, kC}, {"static_assert", K, kC}, {"thread_local", K, kC},
    {"true", K, kC}, {"typeof", K, kC}, {"typeof_unqual", K, kC},
    // C++
    {"and", K, kCxx}, {"and_eq", K, kCxx}, {"asm", K, kCxx},
    {"bitand", K, kCxx}, {"bitor", K, kCxx}, {"catch", K, kCxx},
    {"char8_t", K, kCxx}, {"char16_t", K, kCxx}, {"char32_t", K, kCxx},
    {"class", K, kCxx}, {"co_await", K, kCxx}, {"co_return", K, kCxx},
    {"co_yield", K, kCxx}, {"compl", K, kCxx}, {"concept", K, kCxx},
    {"const_cast", K, kCxx}, {"consteval", K, kCxx}, {"constinit", K, kCxx},
    {"decltype", K, kCxx}, {"delete", K, kCxx}, {"dynamic_cast", K, kCxx},
    {"explicit", K, kCxx}, {"export", K, kCxx}, {"friend", K, kCxx},
    {"mutable", K, kCxx}, {"namespace", K, kCxx}, {"new", K, kCxx},
    {"noexcept", K, kCxx}, {"not", K, kCxx}, {"not_eq", K, kCxx},
    {"operator", K, kCxx}, {"or", K, kCxx}, {"or_eq", K, kCxx},
    {"private", K, kCxx}, {"protected", K, kCxx}, {"public", K, kCxx},
    {"reinterpret_cast", K, kCxx}, {"requires", K, kCxx},
    {"static_cast", K, kCxx}, {"template", K, kCxx}, {"this", K, kCxx},
    {"throw", K, kCxx}, {"try", K, kCxx}, {"typeid", K, kCxx},
    {"typename", K, kCxx}, {"using", K, kCxx}, {"virtual", K, kCxx},
    {"wchar_t", K, kCxx}, {"xor", K, kCxx}, {"xor_eq", K, kCxx},
    // <stdio.h>
    {"FILE", T, kStdio}, {"fpos_t", T, kStdio}, {"size_t", T, kStdio},
    {"off_t", T, kStdio}, {"ssize_t", T, kStdio}, {"va_list", T, kStdio},
    {"NULL", M, kStdio}, {"_IOFBF", M, kStdio}, {"_IOLBF", M, kStdio},
    {"_IONBF", M, kStdio}, {"BUFSIZ", M, kStdio}, {"EOF", M, kStdio},
    {"FOPEN_MAX", M, kStdio}, {"FILENAME_MAX", M, kStdio},
    {"L_tmpnam", M, kStdio}, {"L_ctermid", M, kStdio}, {"P_tmpdir", M, kStdio},
    {"SEEK_CUR", M, kStdio}, {"SEEK_END", M, kStdio}, {"SEEK_SET", M, kStdio},
    {"TMP_MAX", M, kStdio}, {"stderr", M, kStdio}, {"stdin", M, kStdio},
    {"stdout", M, kStdio}, {"remove", O, kStdio}, {"rename", O, kStdio},
    {"renameat", O, kStdio}, {"tmpfile", O, kStdio}, {"tmpnam", O, kStdio},
    {"tempnam", O, kStdio}, {"fclose", O, kStdio}, {"fflush", O, kStdio},
    {"fopen", O, kStdio}, {"freopen", O, kStdio}, {"fdopen", O, kStdio},
    {"fmemopen", O, kStdio}, {"open_memstream", O, kStdio},
    {"setbuf", O, kStdio}, {"setvbuf", O, kStdio}, {"fprintf", O, kStdio},
    {"fscanf", O, kStdio}, {"printf", O, kStdio}, {"scanf", O, kStdio},
    {"snprintf", O, kStdio}, {"sprintf", O, kStdio}, {"sscanf", O, kStdio},
    {"dprintf", O, kStdio}, {"vfprintf", O, kStdio}, {"vfscanf", O, kStdio},
    {"vprintf", O, kStdio}, {"vscanf", O, kStdio}, {"vsnprintf", O, kStdio},
    {"vsprintf", O, kStdio}, {"vsscanf", O, kStdio}, {"vdprintf", O, kStdio},
    {"fgetc", O, kStdio}, {"fgets", O, kStdio}, {"fputc", O, kStdio},
    {"fputs", O, kStdio}, {"getc", O, kStdio}, {"getchar", O, kStdio},
    {"gets", O, kStdio}, {"getline", O, kStdio}, {"getdelim", O, kStdio},
    {"putc", O, kStdio}, {"putchar", O, kStdio}, {"puts", O, kStdio},
    {"ungetc", O, kStdio}, {"fread", O, kStdio}, {"fwrite", O, kStdio},
    {"fgetpos", O, kStdio}, {"fseek", O, kStdio}, {"fseeko", O, kStdio},
    {"fsetpos", O, kStdio}, {"ftell", O, kStdio}, {"ftello", O, kStdio},
    {"rewind", O, kStdio}, {"clearerr", O, kStdio}, {"feof", O, kStdio},
    {"ferror", O, kStdio}, {"fileno", O, kStdio}, {"perror", O, kStdio},
    {"popen", O, kStdio}, {"pclose", O, kStdio}, {"ctermid", O, kStdio},
    {"flockfile", O, kStdio}, {"ftrylockfile", O, kStdio},
    {"funlockfile", O, kStdio}, {"getc_unlocked", O, kStdio},
    {"getchar_unlocked", O, kStdio}, {"putc_unlocked", O, kStdio},
    {"putchar_unlocked", O, kStdio},
    // <stdlib.h>
    {"div_t", T, kStdlib}, {"ldiv_t", T, kStdlib}, {"lldiv_t", T, kStdlib},
    {"EXIT_FAILURE", M, kStdlib}, {"EXIT_SUCCESS", M, kStdlib},
    {"RAND_MAX", M, kStdlib}, {"MB_CUR_MAX", M, kStdlib},
    {"atof", O, kStdlib}, {"atoi", O, kStdlib}, {"atol", O, kStdlib},
    {"atoll", O, kStdlib}, {"strtod", O, kStdlib}, {"strtof", O, kStdlib},
    {"strtold", O, kStdlib}, {"strtol", O, kStdlib}, {"strtoll", O, kStdlib},
    {"strtoul", O, kStdlib}, {"strtoull", O, kStdlib}, {"rand", O, kStdlib},
    {"srand", O, kStdlib}, {"rand_r", O, kStdlib}, {"random", O, kStdlib},
    {"srandom", O, kStdlib}, {"aligned_alloc", O, kStdlib},
    {"calloc", O, kStdlib}, {"free", O, kStdlib}, {"malloc", O, kStdlib},
    {"realloc", O, kStdlib}, {"posix_memalign", O, kStdlib},
    {"abort", O, kStdlib}, {"atexit", O, kStdlib},
    {"at_quick_exit", O, kStdlib}, {"exit", O, kStdlib}, {"_Exit", O, kStdlib},
    {"quick_exit", O, kStdlib}, {"getenv", O, kStdlib}, {"setenv", O, kStdlib},
    {"unsetenv", O, kStdlib}, {"putenv", O, kStdlib}, {"system", O, kStdlib},
    {"mkstemp", O, kStdlib}, {"mkdtemp", O, kStdlib}, {"realpath", O, kStdlib},
    {"bsearch", O, kStdlib}, {"qsort", O, kStdlib}, {"abs", O, kStdlib},
    {"labs", O, kStdlib}, {"llabs", O, kStdlib}, {"div", O, kStdlib},
    {"ldiv", O, kStdlib}, {"lldiv", O, kStdlib}, {"mblen", O, kStdlib},
    {"mbtowc", O, kStdlib}, {"wctomb", O, kStdlib}, {"mbstowcs", O, kStdlib},
    {"wcstombs", O, kStdlib},
    // <string.h>
    {"memcpy", O, kString}, {"memmove", O, kString}, {"memccpy", O, kString},
    {"memchr", O, kString}, {"memcmp", O, kString}, {"memset", O, kString},
    {"strcpy", O, kString}, {"strncpy", O, kString}, {"stpcpy", O, kString},
    {"stpncpy", O, kString}, {"strcat", O, kString}, {"strncat", O, kString},
    {"strcmp", O, kString}, {"strncmp", O, kString}, {"strcoll", O, kString},
    {"strxfrm", O, kString}, {"strchr", O, kString}, {"strrchr", O, kString},
    {"strcspn", O, kString}, {"strspn", O, kString}, {"strpbrk", O, kString},
    {"strstr", O, kString}, {"strtok", O, kString}, {"strtok_r", O, kString},
    {"strerror", O, kString}, {"strerror_r", O, kString},
    {"strsignal", O, kString}, {"strlen", O, kString}, {"strnlen", O, kString},
    {"strdup", O, kString}, {"strndup", O, kString}, {"strcasecmp", O, kString},
    {"strncasecmp", O, kString}, {"index", O, kString}, {"rindex", O, kString},
    {"bcmp", O, kString}, {"bcopy", O, kString}, {"bzero", O, kString},
    {"ffs", O, kString},
    // <errno.h>
    {"errno", M, kErrno}, {"EDOM", M, kErrno}, {"ERANGE", M, kErrno},
    {"EILSEQ", M, kErrno},
    // <float.h>
    {"FLT_RADIX", M, kFloat}, {"FLT_ROUNDS", M, kFloat},
    {"FLT_EVAL_METHOD", M, kFloat}, {"DECIMAL_DIG", M, kFloat},
    {"FLT_DIG", M, kFloat}, {"DBL_DIG", M, kFloat}, {"LDBL_DIG", M, kFloat},
    {"FLT_MANT_DIG", M, kFloat}, {"DBL_MANT_DIG", M, kFloat},
    {"LDBL_MANT_DIG", M, kFloat}, {"FLT_DECIMAL_DIG", M, kFloat},
    {"DBL_DECIMAL_DIG", M, kFloat}, {"LDBL_DECIMAL_DIG", M, kFloat},
    {"FLT_EPSILON", M, kFloat}, {"DBL_EPSILON", M, kFloat},
    {"LDBL_EPSILON", M, kFloat}, {"FLT_MIN", M, kFloat}, {"DBL_MIN", M, kFloat},
    {"LDBL_MIN", M, kFloat}, {"FLT_TRUE_MIN", M, kFloat},
    {"DBL_TRUE_MIN", M, kFloat}, {"LDBL_TRUE_MIN", M, kFloat},
    {"FLT_MAX", M, kFloat}, {"DBL_MAX", M, kFloat}, {"LDBL_MAX", M, kFloat},
    {"FLT_MIN_EXP", M, kFloat}, {"DBL_MIN_EXP", M, kFloat},
    {"LDBL_MIN_EXP", M, kFloat}, {"FLT_MIN_10_EXP", M, kFloat},
    {"DBL_MIN_10_EXP", M, kFloat}, {"LDBL_MIN_10_EXP", M, kFloat},
    {"FLT_MAX_EXP", M, kFloat}, {"DBL_MAX_EXP", M, kFloat},
    {"LDBL_MAX_EXP", M, kFloat}, {"FLT_MAX_10_EXP", M, kFloat},
    {"DBL_MAX_10_EXP", M, kFloat}, {"LDBL_MAX_10_EXP", M, kFloat},
    {"FLT_HAS_SUBNORM", M, kFloat}, {"DBL_HAS_SUBNORM", M, kFloat},
    {"LDBL_HAS_SUBNORM", M, kFloat},
    // <limits.h>
    {"CHAR_BIT", M, kLimits}, {"SCHAR_MIN", M, kLimits},
    {"SCHAR_MAX", M, kLimits}, {"UCHAR_MAX", M, kLimits},
    {"CHAR_MIN", M, kLimits}, {"CHAR_MAX", M, kLimits},
    {"MB_LEN_MAX", M, kLimits}, {"SHRT_MIN", M, kLimits},
    {"SHRT_MAX", M, kLimits}, {"USHRT_MAX", M, kLimits},
    {"INT_MIN", M, kLimits}, {"INT_MAX", M, kLimits}, {"UINT_MAX", M, kLimits},
    {"LONG_MIN", M, kLimits}, {"LONG_MAX", M, kLimits},
    {"ULONG_MAX", M, kLimits}, {"LLONG_MIN", M, kLimits},
    {"LLONG_MAX", M, kLimits}, {"ULLONG_MAX", M, kLimits},
    // <getopt.h>, whose names the included getopt_long declares too
    {"getopt", O, kGetopt}, {"getopt_long", O, kGetopt},
    {"getopt_long_only", O, kGetopt}, {"optarg", O, kGetopt},
    {"optind", O, kGetopt}, {"opterr", O, kGetopt}, {"optopt", O, kGetopt},
    {"option", S, kGetopt}, {"no_argument", M, kGetopt},
    {"required_argument", M, kGetopt}, {"optional_argument", M, kGetopt},
    // the generated source
    {"ARG_NO", O, kOwn}, {"ARG_FLAG", O, kOwn}, {"ARG_STRING", O, kOwn},
    {"ARG_INT", O, kOwn}, {"ARG_SHORT", O, kOwn}, {"ARG_LONG", O, kOwn},
    {"ARG_FLOAT", O, kOwn}, {"ARG_DOUBLE", O, kOwn},
    {"ARG_LONGDOUBLE", O, kOwn}, {"ARG_LONGLONG", O, kOwn},
    {"ARG_ENUM", O, kOwn}, {"ADDITIONAL_ERROR", M, kOwn},
    {"CONFIG_FILE_LINE_SIZE", M, kOwn},
    {"CONFIG_FILE_MAX_INCLUDE_DEPTH", M, kOwn}, {"FIX_UNUSED", O, kOwn},
    {"NONOPTION_P", M, kOwn}, {"config_file_name", S, kOwn},
    {"custom_getopt_data", S, kOwn}, {"generic_list", S, kOwn},
    {"line_list", S, kOwn}, {"add_node", O, kOwn},
    {"argwright_strdup", O, kOwn}, {"check_long_opt", O, kOwn},
    {"check_modes", O, kOwn}, {"check_multiple_option_occurrences", O, kOwn},
    {"check_possible_values", O, kOwn}, {"check_short_opt", O, kOwn},
    {"clear_args", O, kOwn}, {"clear_given", O, kOwn},
    {"cmd_line_list", O, kOwn}, {"cmd_line_list_tmp", O, kOwn},
    {"config_file_include_depth", O, kOwn}, {"config_file_long_name", O, kOwn},
    {"config_file_names", O, kOwn}, {"config_line_too_long", O, kOwn},
    {"custom_getopt_initialize", O, kOwn}, {"custom_getopt_internal", O, kOwn},
    {"custom_getopt_long", O, kOwn}, {"custom_getopt_state", O, kOwn},
    {"custom_optarg", O, kOwn}, {"custom_opterr", O, kOwn},
    {"custom_optind", O, kOwn}, {"custom_optopt", O, kOwn},
    {"dump_line_reads_back", O, kOwn}, {"escape_commas", O, kOwn},
    {"exchange", O, kOwn}, {"find_multiple_arg_separator", O, kOwn},
    {"finish_scan", O, kOwn}, {"free_cmd_list", O, kOwn},
    {"free_list", O, kOwn}, {"free_multiple_field", O, kOwn},
    {"free_multiple_string_field", O, kOwn}, {"free_string_field", O, kOwn},
    {"get_multiple_arg_token", O, kOwn}, {"getopt_internal_r", O, kOwn},
    {"init_args_info", O, kOwn}, {"init_full_help_array", O, kOwn},
    {"init_help_array", O, kOwn}, {"multiple_value_size", O, kOwn},
    {"package_name", O, kOwn}, {"print_help_common", O, kOwn},
    {"push_config_argument", O, kOwn}, {"push_config_option", O, kOwn},
    {"push_string_word", O, kOwn}, {"record_block", O, kOwn},
    {"restore_order", O, kOwn}, {"rotate_block", O, kOwn},
    {"shuffle_argv", O, kOwn}, {"update_arg", O, kOwn},
    {"update_multiple_arg", O, kOwn}, {"update_multiple_arg_temp", O, kOwn},
    {"write_into_file", O, kOwn}, {"write_multiple_into_file", O, kOwn},
    {"config_file_option", O, kOwn}, {"config_value_refused", O, kOwn},
    {"read_config_line", O, kOwn},
    {"exit_status_after_print", O, kOwn}, {"init_usage_text", O, kOwn},
    // the messages of helpful errors
    {"MESSAGE_HELPER", M, kOwn}, {"config_line_message", O, kOwn},
    {"config_origin_file", O, kOwn}, {"config_origin_line", O, kOwn},
    {"config_unknown_option", O, kOwn}, {"floating_type", O, kOwn},
    {"message_bad_choice", O, kOwn}, {"message_bad_number", O, kOwn},
    {"message_closest", O, kOwn}, {"message_dashed_word", O, kOwn},
    {"message_edit_distance", O, kOwn}, {"message_group", O, kOwn},
    {"message_keep_name", O, kOwn}, {"message_option", O, kOwn},
    {"message_start", O, kOwn}, {"message_start_at", O, kOwn},
    {"message_try_help", O, kOwn}, {"message_unknown_option", O, kOwn},
    {"messages_argument", O, kOwn}, {"messages_fallback_program", O, kOwn},
    {"messages_fallback_text", O, kOwn}, {"messages_file", O, kOwn},
    {"messages_origins", O, kOwn}, {"messages_printed", O, kOwn},
    {"messages_program", O, kOwn}, {"messages_program_text", O, kOwn},
    {"messages_wanted", O, kOwn},
    // the translations of --gettext
    {"ARGWRIGHT_GETTEXT", M, kOwn}, {"ARGWRIGHT_N_", M, kOwn},
    {"argwright_translate", O, kOwn}, {"ENABLE_NLS", M, kConfig},
    // the build
    {"PACKAGE", M, kConfig}, {"PACKAGE_NAME", M, kConfig},
    {"VERSION", M, kConfig}, {"HAVE_CONFIG_H", M, kConfig},
    {"main", O, kMain},
};

// Looks a name up by exact, case-sensitive spelling and returns its row, or null when nobody has
// taken it. The index is built on the first call and kept; its pointers stay valid because the
// table is static.
const TakenName *find_taken(const std::string &name) {
  static const std::map<std::string, const TakenName *> index = [] {
    std::map<std::string, const TakenName *> map;
    // emplace keeps the first row when a name is listed twice, so the order of the table would
    // decide the kind and origin of a duplicate.
    for (const TakenName &taken : kTakenNames) map.emplace(taken.name, &taken);
    return map;
  }();
  auto found = index.find(name);
  return found == index.end() ? nullptr : found->second;
}

// A name the generated files declare, and where it comes from: a name
// option (its index in kOptionNames) or the spec's options (-1).
struct Declared {
  // The complete identifier as it will stand in the generated code, with prefix and suffix already
  // joined.
  std::string name;
  Kind kind;
  // Used as an index when a clash is worded, so it must be kFromSpec or one of the enum values
  // that follow kOptionNames.
  int source;
};

// Lies outside the array on purpose, so it has to be tested for before any lookup in kOptionNames.
constexpr int kFromSpec = -1;
// The spelling used in messages. The order must match the enum below, and it is also the order in
// which problems are reported.
const char *const kOptionNames[] = {"--func-name", "--arg-struct-name",
                                    "--file-name", "--header-extension"};
// Each value indexes both kOptionNames and the found array in name_option_problems; a new option
// needs an entry in both and a larger array.
enum { kFunc, kStruct, kFile, kHeaderExt };

// The names made of the parser name P: the functions, the parameter
// structure and the argument-type typedef of header.tmpl and c_source*.tmpl
// (P + suffix), the configuration-file helper ("_" + P + "_configfile"),
// the macros of the program name and version, and the accepted-values
// arrays of the options.
std::vector<Declared> parser_names(const std::string &parser,
                                   const Model &model) {
  // The empty suffix stands for the parser function itself, so the bare name is checked first.
  // With the parser foo the list gives foo, foo2, foo_config_file and so on. A function added to
  // the templates under the parser's name needs its suffix here, or a clash with it goes
  // unnoticed.
  static const char *const kSuffixes[] = {
      "",        "2",           "_config_file",    "_configfile",
      "_create_argv", "_dump",  "_ext",            "_file_save",
      "_free",   "_init",       "_internal",       "_params_create",
      "_params_init", "_print_detailed_help", "_print_full_help",
      "_print_help", "_print_version", "_release", "_required",
      "_required2", "_string",  "_string2",        "_string_ext"};
  std::vector<Declared> names;
  for (const char *suffix : kSuffixes)
    names.push_back({parser + suffix, Kind::Object, kFunc});
  // A tag, so it leaves functions alone but collides with the argument structure: --func-name=foo
  // with --arg-struct-name=foo_params is refused.
  names.push_back({parser + "_params", Kind::Tag, kFunc});
  // A typedef name clashes with functions and objects as well as with tags, so it is the strictest
  // of these kinds apart from the macros.
  names.push_back({parser + "_arg_type", Kind::Type, kFunc});
  names.push_back({"_" + parser + "_configfile", Kind::Object, kFunc});
  // The macros are in capitals: foo gives FOO_PACKAGE, FOO_PACKAGE_NAME and FOO_VERSION. As macros
  // they clash with a name of any kind.
  const std::string upper = to_upper(parser);
  for (const char *suffix : {"_PACKAGE", "_PACKAGE_NAME", "_VERSION"})
    names.push_back({upper + suffix, Kind::Macro, kFunc});
  // Options lacking accepted values or an arg_var contribute no array. With the parser foo and the
  // arg_var color the name is foo_color_values.
  for (const auto &opt : model.options)
    if (opt->accepted_values && opt->arg_var)
      names.push_back(
          {parser + "_" + *opt->arg_var + "_values", Kind::Object, kFunc});
  return names;
}

// The structure and the help texts named after the structure name.
std::vector<Declared> structure_names(const std::string &structure) {
  // The structure is registered as a tag, which is why the same word can serve for the parser
  // function and the structure: Tag against Object is no clash.
  std::vector<Declared> names = {{structure, Kind::Tag, kStruct}};
  // These are objects, so they can meet the parser's functions. With the parser foo, the structure
  // foo_print makes foo_print_help, which the parser name has already made with its suffix
  // _print_help.
  for (const char *suffix :
       {"_purpose", "_usage", "_versiontext", "_description", "_help",
        "_full_help", "_detailed_help"})
    names.push_back({structure + suffix, Kind::Object, kStruct});
  return names;
}

// The include guard of the header.
std::string include_guard(const std::string &file_name) {
  // The directory is dropped first, so that it does not become part of the macro. The suffix goes
  // on after the conversion, so cmdline gives CMDLINE_H. The header's extension plays no part in
  // the guard.
  return canonize_identifier(to_upper(strip_path(file_name))) + "_H";
}

// The enum types and constants and the group reset functions, named after
// the spec's options and groups.
std::vector<Declared> spec_names(const Model &model) {
  // Collects without checking for duplicates: two values that canonize_enum turns into the same
  // word put the same constant in the list twice.
  std::vector<Declared> names;
  for (const auto &opt : model.options) {
    // Enum names exist for enum options alone; the other two tests also guard the dereferences
    // below.
    if (opt->arg_type != ARG_ENUM || !opt->arg_var || !opt->accepted_values)
      continue;
    // For the arg_var color this is the tag enum_color, next to the constant color__NULL and one
    // constant such as color_arg_red for each accepted value.
    names.push_back({"enum_" + *opt->arg_var, Kind::Tag, kFromSpec});
    names.push_back({*opt->arg_var + "__NULL", Kind::Object, kFromSpec});
    for (const std::string &value : opt->accepted_values->values())
      names.push_back({*opt->arg_var + "_arg_" + canonize_enum(value),
                       Kind::Object, kFromSpec});
  }
  // The key of each group entry is its name, converted here in the same step that builds the
  // function name.
  for (const auto &group : model.groups)
    names.push_back(
        {"reset_group_" + canonize_group_name(group.first), Kind::Object,
         kFromSpec});
  return names;
}

// Accepts a non-empty run of ASCII letters, digits and underscores that does not start with a
// digit. It does not look for keywords: int passes here and is caught by the table in clash_note.
bool is_identifier(const std::string &name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  // The ranges are spelled out rather than left to isalnum, so the answer does not depend on the
  // locale and bytes outside ASCII are refused.
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
          (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

// Ends with the opening quote; invalid_identifier adds the value and the closing one.
const std::string kInvalidIdentifier = "invalid name for a C identifier: '";

// Words the problem with the value as the user typed it, not with the identifier derived from it.
// The notes carry the reason and are empty when the spelling alone is at fault.
NameOptionProblem invalid_identifier(int option, const std::string &value,
                                     std::vector<std::string> notes = {}) {
  return {kOptionNames[option], value, kInvalidIdentifier + value + "'",
          std::move(notes)};
}

// What makes a declared name unusable: taken by C, C++ or a header, or
// declared by the generated files already for another reason.
std::optional<std::string> clash_note(
    const Declared &name, const std::string &identifier,
    const std::multimap<std::string, Declared> &earlier) {
  // Names the user typed are quoted directly; derived ones are introduced as generated, so the
  // user can see why an unfamiliar word appears. The structure main makes "'main'", whereas its
  // help text is "the generated name 'main_help'".
  const std::string subject =
      name.name == identifier ? "'" + identifier + "'"
                              : "the generated name '" + name.name + "'";
  // A row of a harmless kind does not end the check. A structure called index finds the <string.h>
  // function, does not clash with it, and goes on to the names declared earlier.
  if (const TakenName *taken = find_taken(name.name))
    if (clash(name.kind, taken->kind)) return subject + " is " + taken->origin;
  // One name can be held under several kinds, such as a tag and a function of the same spelling,
  // so all entries are tried and the first that clashes is reported.
  auto [first, last] = earlier.equal_range(name.name);
  for (auto it = first; it != last; ++it) {
    if (!clash(name.kind, it->second.kind)) continue;
    const int source = it->second.source;
    // Must come before the lookup below, because kFromSpec is -1 and no index.
    if (source == kFromSpec)
      return subject + " is also made of the spec file's options";
    return subject + " is also made of " + kOptionNames[source];
  }
  return std::nullopt;
}

// Checks the names made of one option, whose value gives the identifier,
// against the names made before it; then they join those.
std::optional<NameOptionProblem> check_declared(
    int option, const std::string &value, const std::string &identifier,
    const std::vector<Declared> &names,
    std::multimap<std::string, Declared> &earlier) {
  // Holds the first clash found. The remaining names are then left unchecked, so one badly chosen
  // value gives one message and not one for each suffix.
  std::optional<NameOptionProblem> problem;
  for (const Declared &name : names) {
    if (problem) break;
    if (auto note = clash_note(name, identifier, earlier))
      problem = invalid_identifier(option, value, {*note});
  }
  // A separate loop, so the names of one option are not compared with each other. They join even
  // after a problem, so the options checked later are still tested against them.
  for (const Declared &name : names) earlier.emplace(name.name, name);
  return problem;
}

// A character that cannot stand in the quoted name of an #include line.
bool unquotable(const std::string &text) {
  // The cast matters where char is signed: bytes of 0x80 and above would be negative, hence less
  // than a blank, and file names with such letters would be refused.
  for (char c : text)
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
      return true;
  return false;
}

// Takes the full header name as well as the option's value, since the value may be just the
// extension while the note shows the whole #include name.
NameOptionProblem unquotable_name(int option, const std::string &value,
                                  const std::string &header) {
  return {kOptionNames[option], value,
          "invalid name for the generated #include: '" + value + "'",
          {"the generated source includes \"" + header +
           "\", which cannot hold a double quote, a backslash or a control "
           "character"}};
}

// The headers that the generated files include: a generated header of the
// same name, in a directory on the include path, would be found instead.
const char *const kIncludedHeaders[] = {"stdio.h", "stdlib.h", "string.h",
                                        "errno.h", "float.h",  "limits.h",
                                        "getopt.h", "config.h"};

std::optional<NameOptionProblem> header_name_problem(
    const std::string &file_name, const std::string &header) {
  // Only the last path component is compared, as a directory does not prevent the mix-up:
  // out/string with the extension .h is refused like string.
  const std::string base = strip_path(header);
  for (const char *included : kIncludedHeaders)
    if (base == included)
      return NameOptionProblem{
          // The file name is blamed although the extension is part of the match, because the file
          // name is what has to change to keep a .h header.
          kOptionNames[kFile], file_name,
          "invalid name for the generated header: '" + file_name + "'",
          {"the generated files include their own '" + base +
           "', which the generated header would replace wherever its "
           "directory is on the include path"}};
  return std::nullopt;
}

}  // namespace

// Asks about the bare name and ignores its kind, so it is stricter than clash_note: index has an
// origin here even for a use as a tag. An empty optional means the name is not in the table.
std::optional<std::string> taken_name_origin(const std::string &name) {
  const TakenName *taken = find_taken(name);
  if (taken == nullptr) return std::nullopt;
  return std::string(taken->origin);
}

namespace {

// The problem of --file-name; when there is none, its include guard joins
// the declared names.
std::optional<NameOptionProblem> file_name_problem(
    const GeneratedNameOptions &names,
    std::multimap<std::string, Declared> &declared) {
  // Built before any test because both the quoting message and the comparison with the included
  // headers need the complete name.
  const std::string header = create_filename(names.file_name, names.header_ext);
  const std::string guard = include_guard(names.file_name);
  // Tested on the raw file name and before the guard, since the conversion to an identifier could
  // hide a quote or a backslash.
  if (unquotable(names.file_name))
    return unquotable_name(kFile, names.file_name, header);
  // The note shows the guard, because the user gave a file name and would not otherwise see which
  // identifier is meant.
  if (!is_identifier(guard))
    return invalid_identifier(
        kFile, names.file_name,
        {"the header's include guard would be '" + guard + "'"});
  // The returns up to this point leave declared as it was. The guard joins it in check_declared
  // below, even when it clashes itself.
  if (auto problem = header_name_problem(names.file_name, header))
    return problem;
  // The identifier is passed empty, so the message speaks of a generated name. As a macro the
  // guard clashes with any equal name made of the spec's options.
  return check_declared(kFile, names.file_name, "",
                        {{guard, Kind::Macro, kFile}}, declared);
}

std::optional<NameOptionProblem> header_ext_problem(
    const GeneratedNameOptions &names) {
  const std::string header = create_filename(names.file_name, names.header_ext);
  // Looks at the extension alone; a bad character in the file name is reported under --file-name
  // and is not repeated here.
  if (unquotable(names.header_ext))
    return unquotable_name(kHeaderExt, names.header_ext, header);
  // Both files share the base name, so equal extensions would make them one file and the second
  // written would overwrite the first.
  if (names.header_ext != names.c_ext) return std::nullopt;
  return NameOptionProblem{
      kOptionNames[kHeaderExt], names.header_ext,
      "the header and the source would be the same file: '" + header + "'",
      {"give the header another extension than --c-extension"}};
}

}  // namespace

// Returns one entry for each option with a problem, or an empty vector when none was found.
// Nothing is printed here; the caller gets the texts.
std::vector<NameOptionProblem> name_option_problems(
    const GeneratedNameOptions &names, const Model &model) {
  // Filled in the order spec, file name, parser name, structure name. Whichever comes later is
  // blamed for a clash with what is already there.
  std::multimap<std::string, Declared> declared;
  // Put in without a check, because none of the name options could be blamed for a clash among the
  // spec's own names.
  for (const Declared &name : spec_names(model))
    declared.emplace(name.name, name);
  // The include guard is checked first: a clash with it is blamed on the
  // other name, as the file name rarely needs to change.
  std::optional<NameOptionProblem> found[4];
  // With the file name foo and the parser name FOO_H, the guard FOO_H is already declared when the
  // parser is checked, so the message goes to --func-name. The slot is chosen by the enum, which
  // keeps the report order independent of the checking order.
  found[kFile] = file_name_problem(names, declared);

  // The parser name is converted before it is tested, so the generated names are built from the
  // converted form while messages keep the given one.
  const std::string parser = canonize_identifier(names.func_name);
  // When this fails no parser names are declared, and the structure below is compared with the
  // spec's names and the guard alone.
  if (!is_identifier(parser))
    found[kFunc] = invalid_identifier(kFunc, names.func_name);
  else
    found[kFunc] = check_declared(kFunc, names.func_name, parser,
                                  parser_names(parser, model), declared);

  // Unlike the parser name, this one is not converted: it must be an identifier exactly as given,
  // which is why it serves as both value and identifier in the call.
  if (!is_identifier(names.arg_struct_name))
    found[kStruct] = invalid_identifier(kStruct, names.arg_struct_name);
  else
    found[kStruct] =
        check_declared(kStruct, names.arg_struct_name, names.arg_struct_name,
                       structure_names(names.arg_struct_name), declared);

  // Neither reads nor changes the declared names, so its place among the checks is free.
  found[kHeaderExt] = header_ext_problem(names);
  std::vector<NameOptionProblem> problems;
  // Walks the slots in enum order: parser, structure, file name, header extension. The texts are
  // moved out, so found must not be used afterwards.
  for (auto &problem : found)
    if (problem) problems.push_back(std::move(*problem));
  return problems;
}
