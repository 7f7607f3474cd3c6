/*
 * Finds the candidate nearest to a mistyped word and builds name lists for messages. The search
 * derives an edit limit from the word's length, drops candidates that length alone rules out, and
 * measures the rest with a row-by-row distance table. The list functions are independent of the
 * search, and nothing is kept between calls.
 */
#include "spec/suggest.h"

#include <algorithm>

size_t edit_distance(const std::string &a, const std::string &b) {
  // Three rows of the distance table: two back, one back, current.
  std::vector<size_t> before(b.size() + 1), previous(b.size() + 1),
      current(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1,
                             previous[j - 1] + cost});
      // Swapped neighbours cost one edit: for "ab" and "ba" the cell is 2 until before[0] + 1
      // makes it 1. Row i - 2 exists only from i = 2 on.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    // After both swaps previous holds the row just finished, so the result is read there, even
    // when a is empty.
    before.swap(previous);
    previous.swap(current);
  }
  return previous[b.size()];
}

namespace {

size_t allowed_edits(const std::string &word) {
  if (word.size() < 3) return 0;
  return word.size() <= 5 ? 1 : 2;
}

}  // namespace

std::optional<std::string> closest_match(
    const std::string &word, const std::vector<std::string> &candidates) {
  const size_t allowed = allowed_edits(word);
  std::optional<std::string> best;
  // Starting one above the limit lets a strict comparison enforce the limit and keep the earlier
  // of equals.
  size_t best_distance = allowed + 1;
  for (const std::string &candidate : candidates) {
    if (candidate == word) return std::nullopt;
    // Every character of length difference is an edit at least.
    size_t gap = word.size() > candidate.size() ? word.size() - candidate.size()
                                                : candidate.size() - word.size();
    if (gap > allowed) continue;
    size_t distance = edit_distance(word, candidate);
    if (distance < best_distance) {
      best = candidate;
      best_distance = distance;
    }
  }
  return best;
}

std::string join_list(const std::vector<std::string> &items,
                      const std::string &conjunction) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " " + conjunction + " " : ", ";
    text += items[i];
  }
  return text;
}

std::string quoted_list(const std::vector<std::string> &names,
                        const std::string &conjunction) {
  std::vector<std::string> quoted;
  for (const std::string &name : names) quoted.push_back("'" + name + "'");
  return join_list(quoted, conjunction);
}
