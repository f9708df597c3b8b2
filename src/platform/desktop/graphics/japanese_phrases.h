#pragma once

#include <string>

namespace bw {

// Japanese has no spaces, and a line may otherwise break between any two letters: "クリア" would
// lose its last letters to the next line. A line may break only where a phrase ends: after
// punctuation, and where a run of hiragana (the particles and endings that close a phrase) gives way
// to the next word. Everywhere else between two Japanese letters a word joiner holds them together.
// A phrase too long for its line still breaks inside, since the lines wrap by letters as a last resort.
std::string KeepJapanesePhrasesWhole(const char* text);

}  // namespace bw
