// Storage of the option model: the accepted-values
// set and the one Model object, with the names that refer into it.
#include "model.h"

void AcceptedValues::insert(std::string value) {
  if (ordered_.empty()) ordered_.reserve(4);  // most lists are that short
  ordered_.push_back(std::move(value));
}

bool AcceptedValues::contains(const std::string &value) const {
  for (const std::string &accepted : ordered_)
    if (accepted == value) return true;
  return false;
}

std::string AcceptedValues::toString(bool escape) const {
  const char *quote = escape ? "\\\"" : "\"";
  std::string result;
  for (const std::string &value : ordered_) {
    if (!result.empty()) result += ", ";
    result += quote;
    result += value;
    result += quote;
  }
  return result;
}

namespace {

// The index's texts: the long name of the option at a position of the
// list (empty past its end or for an option without one).
struct LongNameAt {
  const OptionList &options;
  std::string_view operator()(size_t position) const {
    if (position >= options.size() || !options[position]->long_name)
      return {};
    return *options[position]->long_name;
  }
};

}  // namespace

OptionIndex::OptionIndex() { by_short_.fill(npos); }

void OptionIndex::catch_up(const OptionList &options) {
  if (options.size() < indexed_) *this = OptionIndex();
  const argwright_option *front =
      options.empty() ? nullptr : options.front().get();
  if (front != front_) {
    const size_t added = options.size() - indexed_;
    if (indexed_ > 0 && options[added].get() == front_)
      take_front(options, added);
    else
      *this = OptionIndex();
    front_ = front;
  }
  for (; indexed_ < options.size(); ++indexed_)
    take(options, indexed_, false);
}

// The options before the old first one are new: every position held moves
// back by their number, and each of them comes before all the others.
void OptionIndex::take_front(const OptionList &options, size_t count) {
  by_long_.shift_values(count);
  for (size_t &position : by_short_)
    if (position != npos) position += count;
  for (size_t i = count; i-- > 0;) take(options, i, true);
  indexed_ = options.size();
}

void OptionIndex::take(const OptionList &options, size_t position,
                       bool in_front) {
  const argwright_option &opt = *options[position];
  if (opt.long_name) {
    if (in_front)
      by_long_.assign(*opt.long_name, position, LongNameAt{options});
    else
      by_long_.insert(*opt.long_name, position, LongNameAt{options});
  }
  if (opt.short_name == 0) return;
  size_t &held = by_short_[static_cast<unsigned char>(opt.short_name)];
  if (in_front || held == npos) held = position;
}

OptionIndex::Taken OptionIndex::claim(const OptionList &options,
                                      const argwright_option &opt) {
  const size_t position = options.size();
  Taken taken{npos, short_position(static_cast<char>(opt.short_name))};
  if (opt.long_name) {
    taken.by_long =
        by_long_.insert(*opt.long_name, position, LongNameAt{options});
    if (taken.by_long == npos && taken.by_short != npos)
      by_long_.remove_last();
  }
  if (taken.by_long != npos || taken.by_short != npos) return taken;
  if (opt.short_name != 0)
    by_short_[static_cast<unsigned char>(opt.short_name)] = position;
  if (position == 0) front_ = &opt;
  indexed_ = position + 1;
  return taken;
}

size_t OptionIndex::long_position(const OptionList &options,
                                  const OptText &name) const {
  return name ? by_long_.find(*name, LongNameAt{options}) : npos;
}

size_t OptionIndex::short_position(char letter) const {
  if (letter == 0) return npos;
  return by_short_[static_cast<unsigned char>(letter)];
}

// Under AddressSanitizer records are allocated one by one, so that a
// record used after its release is still reported.
#if defined(__SANITIZE_ADDRESS__)
#define ARGWRIGHT_RECORD_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARGWRIGHT_RECORD_POOL 0
#endif
#endif
#ifndef ARGWRIGHT_RECORD_POOL
#define ARGWRIGHT_RECORD_POOL 1
#endif

namespace {

// A record's storage, linked into the free list while unused.
union RecordSlot {
  RecordSlot *next;
  alignas(argwright_option) unsigned char bytes[sizeof(argwright_option)];
};

constexpr size_t kSlotsPerBlock = 512;

// Blocks are kept for the program's life and reused by later models.  The
// list is a plain pointer, ready before any constructor runs, so records
// made or dropped while statics are built or destroyed are served too.
RecordSlot *free_slots = nullptr;

void add_block() {
  auto *block = static_cast<RecordSlot *>(
      ::operator new(kSlotsPerBlock * sizeof(RecordSlot)));
  for (size_t i = kSlotsPerBlock; i-- > 0;) {
    block[i].next = free_slots;
    free_slots = &block[i];
  }
}

}  // namespace

void *argwright_option::operator new(size_t size) {
  if (!ARGWRIGHT_RECORD_POOL || size != sizeof(argwright_option))
    return ::operator new(size);
  if (!free_slots) add_block();
  RecordSlot *slot = free_slots;
  free_slots = slot->next;
  return slot;
}

void argwright_option::operator delete(void *record, size_t size) noexcept {
  if (!record) return;
  if (!ARGWRIGHT_RECORD_POOL || size != sizeof(argwright_option)) {
    ::operator delete(record);
    return;
  }
  auto *slot = static_cast<RecordSlot *>(record);
  slot->next = free_slots;
  free_slots = slot;
}

Model argwright_model;

int &argwright_count_line = argwright_model.reader.scanner.line;
