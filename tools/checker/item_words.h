// Words of course text as the content rules compare them.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace zel::tools {

using WordSet = std::set<std::string>;

// Lower-case words: runs of letters and digits, with an apostrophe or a
// hyphen inside a word kept ("it's", "well-known") and an apostrophe after a
// final s ("its'", "students'"). So "its", "it's" and "its'" are three words.
std::vector<std::string> words_of(const std::string& text);
WordSet word_set(const std::string& text);

// Function words (articles, pronouns, auxiliaries, prepositions,
// conjunctions): alone they say little about what a text is about.
bool is_stop_word(const std::string& word);
// The words that the questions of one kind all repeat ("Which choice ...",
// "the writer is considering adding ..."): what an item is about lies in
// its other words.
bool is_frame_word(const std::string& word);

// The words of `text` that are neither stop words nor frame words.
WordSet content_words(const std::string& text);

// |a ∩ b| / |a ∪ b|; 0 for two empty sets.
double jaccard(const WordSet& a, const WordSet& b);

// The texts between pairs of double quotes.
std::vector<std::string> quoted_spans(const std::string& text);

// `text` without its first occurrence of `part` (compared without case).
std::string without_part(const std::string& text, const std::string& part);

}  // namespace zel::tools
