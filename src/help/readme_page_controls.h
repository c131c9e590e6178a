// The help sheet's readme page: its template and controls (res/ui/readme_page.ui).
#pragma once

namespace readme_page {
inline constexpr int kTemplate = 125;
inline constexpr int kReadmeText = 1076;
} // namespace readme_page
