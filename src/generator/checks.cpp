// Placeholder bodies, replaced as this unit is written.
#include "generator/creator.h"

void CmdlineParserCreator::generate_group_counters(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_mode_counters(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_reset_groups(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_group(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_required(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_handle_dependencies(std::ostream &, unsigned) {}
void CmdlineParserCreator::generate_check_modes(std::ostream &, unsigned) {}

void CmdlineParserCreator::generate_counter_init(std::ostream &, unsigned, bool) const {}
const CmdlineParserCreator::ModeOptionMap &CmdlineParserCreator::getModeOptionMap() {
  if (!mode_option_map_) mode_option_map_.emplace();
  return *mode_option_map_;
}
const CmdlineParserCreator::ModeOptMap &CmdlineParserCreator::getModeOptMap() const {
  if (!mode_opt_map_) mode_opt_map_.emplace();
  return *mode_opt_map_;
}

