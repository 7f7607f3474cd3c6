// Placeholder bodies, replaced as this unit is written.
#include "generator/creator.h"

void CmdlineParserCreator::generate_long_option_struct(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_option(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &, unsigned) {}

std::string CmdlineParserCreator::generate_getopt_string() const { return ""; }
void CmdlineParserCreator::handle_options(std::ostream &, unsigned, bool) {}

