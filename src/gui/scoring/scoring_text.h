#pragma once

#include <QString>
#include <string>

// The translation context of the scoring rules' own texts.
inline constexpr const char* kScoringTextContext = "ScoringText";

// A fixed text of the scoring rules (a question's caption, a prompt, a period's title) in the
// user's language. The rules know no translations, so the screen looks their English text up
// here; a title with a count after it ("Overtime 5") keeps the count. A text the catalogue
// does not hold stays as it is.
QString scoringText(const std::string& english);
