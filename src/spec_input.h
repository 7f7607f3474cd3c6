// Opening the spec file that the grammar reads from standard input.
#ifndef ARGWRIGHT_SPEC_INPUT_H
#define ARGWRIGHT_SPEC_INPUT_H

// Records path as the input file name and reopens standard input on it.
// A file that cannot be opened, or a directory, is reported ("Error opening
// input file: ...", then "<program>: note: <the system's reason>") and
// gives false.  Without a path the spec file is standard input; when that
// is a terminal, a line on standard error says how to end it.
bool open_spec_input(const char *program, const char *path);

#endif
