// Internal inconsistencies of the generator end the run at once.
#ifndef ARGWRIGHT_GENERATOR_INTERNAL_ERROR_H
#define ARGWRIGHT_GENERATOR_INTERNAL_ERROR_H

#include <cstdio>
#include <cstdlib>

// Being a macro, it reports the file and line of the failed check itself; the do-while makes it
// one statement, safe in an unbraced if, and abort runs no destructors or catch handlers.
#define ARGWRIGHT_BUG()                                                   \
  do {                                                                    \
    std::fprintf(stderr, "argwright: bug found in %s:%d!!\n", __FILE__, \
                 __LINE__);                                               \
    std::abort();                                                         \
  } while (0)

#endif
