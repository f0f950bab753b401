#pragma once

namespace zantho {

// The examination's component types.
void RegisterExaminationComponents();

}  // namespace zantho
