// Parser of the spec-file language: reads the scanner's tokens and fills
// the option model statement by statement.
#ifndef ARGWRIGHT_SPEC_GRAMMAR_H
#define ARGWRIGHT_SPEC_GRAMMAR_H

// Parses the whole input; 0 on success, 1 after the first error (which has
// been reported on standard error).
int yyparse();

#endif
