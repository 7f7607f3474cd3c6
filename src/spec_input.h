// Opening the spec file that the grammar reads from standard input.
#ifndef ARGWRIGHT_SPEC_INPUT_H
#define ARGWRIGHT_SPEC_INPUT_H

// Records path as the input file name and reopens standard input on it.
// A file that cannot be opened, or a directory, is reported ("Error opening
// input file: ...") and gives false.
bool open_spec_input(const char *path);

#endif
