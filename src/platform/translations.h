// The user's language for the windows' texts.
#pragma once

namespace platform {

// Installs, for the first of the user's languages (QLocale's uiLanguages) that the launcher
// has a translation for, that translation and the toolkit's own for its buttons and dialogs.
// English, the texts' own language, ends the search, and so does the C (POSIX) locale: there
// nothing is installed and every text stays as written.
void InstallTranslations();

// `text` in the installed language, looked up under `context` (the window or kind of message it
// belongs to); `text` itself where there is none. The result lives as long as the program, and
// the compiler checks printf arguments against `text`.
const char* Translate(const char* context, const char* text) __attribute__((format_arg(2)));

} // namespace platform
