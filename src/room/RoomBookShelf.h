#pragma once
// The room's bookshelf fills with the share of the skill table the player has learned.

#include "platform/core/GameObject.h"

#include <cstddef>
#include <string_view>

namespace zantho {

class RoomBookShelf {
 public:
  static constexpr std::string_view CONST_ShelfPath = "Room/RoomRegion/Background/BookShelfParent";
  static constexpr std::string_view CONST_DecorationPath =
      "Room/RoomRegion/Background/BookShelfStatic_Register1";

  // Book k (1 to books) is shown when learned / skills reaches k / books. An empty skill
  // table shows no book.
  static bool ShowsBook(std::size_t learned, std::size_t skills, std::size_t k, std::size_t books);
  // Shows the books of the shelf under `root` (the UI root), makes the shelf opaque and
  // shows its decoration; nothing without a shelf.
  static void Fill(const platform::GameObject& root, std::size_t learned, std::size_t skills);
};

}  // namespace zantho
