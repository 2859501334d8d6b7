// The program's texts in the reader's language. Code without Qt asks translate() for each text a
// person reads; the window and the command line install the function that answers at start.
// Without one every text is its English source, so tests and the designed window see today's
// texts.
#pragma once

#include <initializer_list>
#include <string>

namespace weftora {

using TranslateFunction = std::string (*)(const char* context, const char* text);

// The function translate() asks from now on; nullptr brings back the English sources.
void setTranslateFunction(TranslateFunction function);

// The text in the installed language, or the text itself. The context groups the texts of one
// window or command for the translator, as Qt's own contexts do.
std::string translate(const char* context, const char* text);

// The text with %1, %2, ... replaced by the values in turn, as Qt's arg() does, so a translation
// may put a figure or a name where its language wants it.
std::string withArgs(std::string text, std::initializer_list<std::string> values);

// The decimal separator of the reader's locale for figures in texts a person reads (the command
// line's text output, the tool windows); the window installs it with the translator. Files, JSON
// and the designed window keep their point and never ask.
void setDecimalSeparator(std::string separator);
// The figure, written with a point, with the installed separator in its place.
std::string localeDecimals(std::string figure);

} // namespace weftora

// Marks a text in a table for the translation tools; whoever shows it passes it to translate()
// with the same context.
#define WEFTORA_TRANSLATE_NOOP(context, text) text
