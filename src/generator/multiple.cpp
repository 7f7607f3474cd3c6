// Placeholder bodies, replaced as this unit is written.
#include "generator/creator.h"

void CmdlineParserCreator::generate_list_def(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_update_multiple_given(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_list_free(std::ostream &, unsigned) {}

