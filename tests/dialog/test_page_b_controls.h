// The second test page's template and its controls (templates/test_page_b.ui).
#pragma once

namespace test_page_b {
inline constexpr int kTemplate = 9003;
inline constexpr int kEdit = 1300;
} // namespace test_page_b
