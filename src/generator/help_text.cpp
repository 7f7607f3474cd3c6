// Placeholder bodies, replaced as this unit is written.
#include "generator/creator.h"

void CmdlineParserCreator::generate_help_option_print(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_full_help_option_print(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &, unsigned) {}

std::string CmdlineParserCreator::generate_purpose() const { return ""; }
std::string CmdlineParserCreator::generate_description() const { return ""; }
std::string CmdlineParserCreator::generate_versiontext() const { return ""; }
std::string CmdlineParserCreator::generate_usage_string(bool) const { return ""; }
std::vector<HelpEntry> CmdlineParserCreator::generate_help_entries(bool, bool) const { return {}; }
std::vector<std::string> CmdlineParserCreator::generate_help_option_list(bool, bool) const { return {}; }
void CmdlineParserCreator::generate_help_option_print_from_lists(
    std::ostream &, unsigned, const std::vector<HelpEntry> &,
    const std::vector<HelpEntry> &, const std::string &, const std::string &) {}

std::map<const argwright_option *, int> CmdlineParserCreator::help_line_indexes() const { return {}; }
