// The first test page's template and its controls (templates/test_page_a.ui).
#pragma once

namespace test_page_a {
inline constexpr int kTemplate = 9002;
inline constexpr int kCheck = 1200;
inline constexpr int kButton = 1201;
} // namespace test_page_a
