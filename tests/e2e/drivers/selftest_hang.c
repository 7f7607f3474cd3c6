/* Never ends: lets the runner's time limit be tested. */
#include <unistd.h>

int
main (void)
{
  for (;;)
    sleep (1);
}
