// A table of the first value stored with each text, for texts the caller
// keeps (option names in the option list, say): it holds only each value
// and the hash of its text, in one flat array, and asks the caller for the
// text of a value when it must compare.  Many texts are thus stored and
// looked up without an allocation or a copy per entry.
#ifndef ARGWRIGHT_TEXT_TABLE_H
#define ARGWRIGHT_TEXT_TABLE_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// The methods that compare texts take `text_of`, a callable giving the
// text of a stored value as a std::string_view.
class TextTable {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  void reserve(size_t count) {
    entries_.reserve(count);
    if (slots_.size() < 2 * count) rehash(slot_count_for(count));
  }

  size_t size() const { return entries_.size(); }

  // The value stored with the text, or npos.
  template <typename TextOf>
  size_t find(std::string_view text, TextOf text_of) const {
    if (slots_.empty()) return npos;
    const uint32_t held = slots_[slot_of(text, hash_of(text), text_of)];
    return held == 0 ? npos : entries_[held - 1].value;
  }

  // Stores the text with the value unless it is there already; returns
  // the value stored first, or npos when the text is new.
  template <typename TextOf>
  size_t insert(std::string_view text, size_t value, TextOf text_of) {
    return store(text, value, false, text_of);
  }

  // Stores the value with the text, replacing a value stored before.
  template <typename TextOf>
  void assign(std::string_view text, size_t value, TextOf text_of) {
    store(text, value, true, text_of);
  }

  // Removes the entry stored last.  Any entry stored before it was placed
  // when its slot was free, so no lookup passes through that slot.
  void remove_last() {
    const uint32_t last = static_cast<uint32_t>(entries_.size());
    const size_t mask = slots_.size() - 1;
    size_t slot = entries_.back().hash & mask;
    while (slots_[slot] != last) slot = (slot + 1) & mask;
    slots_[slot] = 0;
    entries_.pop_back();
  }

  // Adds the amount to every stored value.
  void shift_values(size_t amount) {
    for (Entry &entry : entries_) entry.value += amount;
  }

 private:
  struct Entry {
    size_t hash;
    size_t value;
  };

  // Eight bytes at a time, each step mixed by a multiplication and a
  // shift; the last shift brings the high bits, which depend on every
  // byte, down to the low ones that choose the slot.
  static size_t hash_of(std::string_view text) {
    uint64_t hash = text.size() * 0x9E3779B97F4A7C15ull;
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
      uint64_t word;
      std::memcpy(&word, text.data() + at, 8);
      hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
      hash ^= hash >> 31;
    }
    uint64_t tail = 0;
    for (; at < text.size(); ++at)
      tail = (tail << 8) | static_cast<unsigned char>(text[at]);
    hash = (hash ^ tail) * 0x94D049BB133111EBull;
    return static_cast<size_t>(hash ^ (hash >> 29));
  }

  static size_t slot_count_for(size_t count) {
    size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    return slots;
  }

  // The slot holding the text, or the empty slot where it belongs.
  template <typename TextOf>
  size_t slot_of(std::string_view text, size_t hash, TextOf &text_of) const {
    const size_t mask = slots_.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
      const uint32_t held = slots_[slot];
      if (held == 0) return slot;
      const Entry &entry = entries_[held - 1];
      if (entry.hash == hash && std::string_view(text_of(entry.value)) == text)
        return slot;
    }
  }

  template <typename TextOf>
  size_t store(std::string_view text, size_t value, bool replace,
               TextOf &text_of) {
    if (2 * (entries_.size() + 1) > slots_.size())
      rehash(slot_count_for(entries_.size() + 1));
    const size_t hash = hash_of(text);
    const size_t slot = slot_of(text, hash, text_of);
    if (slots_[slot] != 0) {
      size_t &held = entries_[slots_[slot] - 1].value;
      const size_t first = held;
      if (replace) held = value;
      return first;
    }
    entries_.push_back({hash, value});
    slots_[slot] = static_cast<uint32_t>(entries_.size());
    return npos;
  }

  void rehash(size_t slot_count) {
    slots_.assign(slot_count, 0);
    const size_t mask = slot_count - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
      size_t slot = entries_[i].hash & mask;
      while (slots_[slot] != 0) slot = (slot + 1) & mask;
      slots_[slot] = static_cast<uint32_t>(i + 1);
    }
  }

  std::vector<Entry> entries_;   // in the order they were stored
  std::vector<uint32_t> slots_;  // 0: empty, else an entry's index + 1
};

#endif
