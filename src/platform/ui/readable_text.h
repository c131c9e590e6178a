// Showing bytes that may not be UTF-8 (a file name, a demo's chunk) without losing any of them.
#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// `bytes` as UTF-8 text: valid UTF-8 stays as it is, and every other byte becomes its Latin-1
// character, so that distinct bytes never show as the same replacement mark.
std::string ReadableText(std::string_view bytes);

} // namespace platform::ui
