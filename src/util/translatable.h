// Texts kept in tables, marked where they are written so that the translation tools find them;
// the code that shows one passes it through platform::Translate with the same context.
#pragma once

#define ZVL_TRANSLATABLE(context, text) text
