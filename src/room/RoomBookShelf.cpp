/*
 * Shows as many books as the learned share of the skills allows, in the order of the shelf's
 * children. Fill asks ShowsBook about each child, counting from 1, so the number of children sets
 * how finely the share is shown.
 */
#include "room/RoomBookShelf.h"

#include "platform/widgets/Panel.h"

namespace zantho {

bool RoomBookShelf::ShowsBook(std::size_t learned, std::size_t skills, std::size_t k, std::size_t books) {
  // Without this, zero skills would make the comparison below true for every book. With 3 of 10
  // skills and 5 books, book 1 shows (15 >= 10) and book 2 does not (15 >= 20).
  if (skills == 0 || books == 0) return false;
  // learned / skills >= k / books, in whole numbers so that equal shares compare equal.
  return learned * books >= k * skills;
}

void RoomBookShelf::Fill(const platform::GameObject& root, std::size_t learned, std::size_t skills) {
  platform::GameObject* shelf = root.Find(CONST_ShelfPath);
  if (shelf == nullptr) return;
  const auto& books = shelf->Children();
  for (std::size_t k = 1; k <= books.size(); ++k)
    books[k - 1]->SetActive(ShowsBook(learned, skills, k, books.size()));
  if (platform::Panel* panel = shelf->GetComponent<platform::Panel>()) panel->SetAlpha(1.0f);
  if (platform::GameObject* decoration = root.Find(CONST_DecorationPath)) decoration->SetActive(true);
}

}  // namespace zantho
