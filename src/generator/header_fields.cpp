// Placeholder bodies, replaced as this unit is written.
#include "generator/creator.h"

void CmdlineParserCreator::generate_enum_types(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_arg(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_given(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_values_decl(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_option_values(std::ostream &, unsigned) {}

