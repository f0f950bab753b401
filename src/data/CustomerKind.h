#pragma once
// The passer-by kind keys. A kind has no enumeration: it is its key, the first cell of
// the template table, and the code relies on these six in this index order (the
// strategy table's per-kind columns and the kind-swapping skills use the index).

#include <array>
#include <string_view>

namespace zantho {

struct CustomerKind {
  static constexpr std::string_view OldMan = "OldMan";
  static constexpr std::string_view OldWoman = "OldWoman";
  static constexpr std::string_view AdultMan = "AdultMan";
  static constexpr std::string_view AdultWoman = "AdultWoman";
  static constexpr std::string_view YoungMan = "YoungMan";
  static constexpr std::string_view YoungWoman = "YoungWoman";
  // A special passer-by a template table may add; the duel offer treats it apart.
  static constexpr std::string_view PoliceMen = "PoliceMen";

  static constexpr int CONST_Count = 6;
  static constexpr std::array<std::string_view, CONST_Count> CONST_Keys{OldMan,     OldWoman, AdultMan,
                                                                        AdultWoman, YoungMan, YoungWoman};

  // The kind's index 0..5, or -1 for a key that is not one of the six.
  static constexpr int IndexOf(std::string_view key) {
    for (int i = 0; i < CONST_Count; ++i) {
      if (CONST_Keys[i] == key) return i;
    }
    return -1;
  }
  // Follower names are chosen by this rule: a key containing "Woman" is female.
  static constexpr bool IsFemale(std::string_view key) { return key.find("Woman") != std::string_view::npos; }
};

}  // namespace zantho
