#pragma once
// Lays its children out in rows and columns sized by what each child shows (the
// bounds of its widgets), in sibling order.

#include "platform/core/Behaviour.h"
#include "platform/widgets/NamedEnum.h"

#include <glm/vec2.hpp>

namespace platform {

enum class TableDirection { Down, Up };
inline constexpr std::array<std::string_view, 2> CONST_TableDirectionNames{"Down", "Up"};
template <>
struct FieldCodec<TableDirection> : NamedEnumCodec<TableDirection, CONST_TableDirectionNames> {};

class Table : public Behaviour {
 public:
  void Reposition();
  void RequestReposition() { m_RepositionNow = true; }

  void Fields(FieldVisitor& v) override;
  void Methods(MethodList& m) override;

 protected:
  void Start() override { Reposition(); }
  void Update() override;

 private:
  int m_Columns = 0;  // 0: one row
  TableDirection m_Direction = TableDirection::Down;
  glm::vec2 m_Padding{0.0f};
  bool m_HideInactive = true;
  bool m_RepositionNow = false;
};

}  // namespace platform
