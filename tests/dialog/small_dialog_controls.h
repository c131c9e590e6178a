// The small test dialog's template (templates/small_dialog.ui): OK and Cancel only.
#pragma once

namespace small_dialog {
inline constexpr int kTemplate = 9004;
} // namespace small_dialog
