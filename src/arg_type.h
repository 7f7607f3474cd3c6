// The argument types an option can have, and what each one is called in a
// spec file, in generated code and in help: one row per type.
#ifndef ARGWRIGHT_ARG_TYPE_H
#define ARGWRIGHT_ARG_TYPE_H

#include <cstddef>

enum class ArgType {
  None,  // the option takes no argument
  Flag,
  String,
  Int,
  Short,
  Long,
  Float,
  Double,
  LongDouble,
  LongLong,
  Enum,
};

// The names the model's users compare with.
constexpr ArgType ARG_NO = ArgType::None;
constexpr ArgType ARG_FLAG = ArgType::Flag;
constexpr ArgType ARG_STRING = ArgType::String;
constexpr ArgType ARG_INT = ArgType::Int;
constexpr ArgType ARG_SHORT = ArgType::Short;
constexpr ArgType ARG_LONG = ArgType::Long;
constexpr ArgType ARG_FLOAT = ArgType::Float;
constexpr ArgType ARG_DOUBLE = ArgType::Double;
constexpr ArgType ARG_LONGDOUBLE = ArgType::LongDouble;
constexpr ArgType ARG_LONGLONG = ArgType::LongLong;
constexpr ArgType ARG_ENUM = ArgType::Enum;

struct ArgTypeInfo {
  ArgType type;
  const char *keyword;      // the spec-file word; null for None and Flag
  const char *constant;     // enumerator in generated code ("ARG_STRING")
  const char *c_type;       // of the value field ("char *"); null for None
  const char *placeholder;  // shown in help ("STRING"); null for None, Flag
  const char *value_stem;   // of the value union member ("string_arg")
};

// In the order of ArgType.
inline constexpr ArgTypeInfo kArgTypes[] = {
    {ArgType::None, nullptr, "ARG_NO", nullptr, nullptr, nullptr},
    {ArgType::Flag, nullptr, "ARG_FLAG", "int", nullptr, "int"},
    {ArgType::String, "string", "ARG_STRING", "char *", "STRING", "string"},
    {ArgType::Int, "int", "ARG_INT", "int", "INT", "int"},
    {ArgType::Short, "short", "ARG_SHORT", "short", "SHORT", "short"},
    {ArgType::Long, "long", "ARG_LONG", "long", "LONG", "long"},
    {ArgType::Float, "float", "ARG_FLOAT", "float", "FLOAT", "float"},
    {ArgType::Double, "double", "ARG_DOUBLE", "double", "DOUBLE", "double"},
    {ArgType::LongDouble, "longdouble", "ARG_LONGDOUBLE", "long double",
     "LONGDOUBLE", "longdouble"},
    {ArgType::LongLong, "longlong", "ARG_LONGLONG", "long long int", "LONGLONG",
     "longlong"},
    {ArgType::Enum, "enum", "ARG_ENUM", "enum", "ENUM", "int"},
};

constexpr size_t kArgTypeCount = sizeof kArgTypes / sizeof kArgTypes[0];

constexpr bool arg_types_in_order() {
  for (size_t i = 0; i < kArgTypeCount; ++i)
    if (static_cast<size_t>(kArgTypes[i].type) != i) return false;
  return true;
}
static_assert(arg_types_in_order(), "kArgTypes is indexed by ArgType");

constexpr const ArgTypeInfo &arg_type_info(ArgType type) {
  return kArgTypes[static_cast<size_t>(type)];
}

constexpr bool is_integer_type(ArgType type) {
  return type == ArgType::Int || type == ArgType::Short ||
         type == ArgType::Long || type == ArgType::LongLong;
}

constexpr bool is_floating_type(ArgType type) {
  return type == ArgType::Float || type == ArgType::Double ||
         type == ArgType::LongDouble;
}

#endif
