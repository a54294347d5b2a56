// Rules on what the questions say rather than on how their files are laid
// out: explanations and hints that give the answer away, items that repeat
// one another across the course, and keys a student could guess from their
// pattern or their length.
#pragma once

#include <string>
#include <vector>

#include "findings.h"
#include "item_text.h"
#include "item_words.h"

namespace zel::tools {

struct QuestionFileItems {
    std::string path;
    std::vector<ItemText> items;   // in file order
};

// The keyed choice's words as the give-away rule looks for them.
struct KeyWords {
    // The keyed text's words in order (for "NO CHANGE" the portion it keeps);
    // none for an instruction ("DELETE the underlined portion") or when
    // another choice has the same words, differing in its marks only.
    std::vector<std::string> sequence;
    // Its words that no other choice has and that the student cannot read in
    // the sentence, the prompt or the portion ("NO CHANGE" contributes none).
    WordSet unseen;
    std::vector<std::string> shown;   // the words of the sentence and the prompt
};
KeyWords keyed_words(const ItemText& item);

// A wrong choice's explanation shown before a second try, or a hint, that
// gives the key away: it quotes the keyed text, or it uses every unseen
// content word of the key, or (a key of function words: "its", "were",
// "me") it quotes a phrase that holds the key's unseen words.
void check_giveaways(const ItemText& item, Findings& out);

// Two items of the course with the same four choices, or with stems (the
// sentence and the prompt) that share most of their content words.
void check_repeated_items(const std::vector<QuestionFileItems>& files, Findings& out);

// Three or more equal keys in a row within a file, and two files whose
// first six keys are the same.
void check_key_patterns(const std::vector<QuestionFileItems>& files, Findings& out);

// A file whose key is the strictly longest choice in more than 60 % of its
// questions.
void check_longest_keys(const QuestionFileItems& file, Findings& out);

// All of the above over the question files of a course.
void check_item_rules(const std::vector<QuestionFileItems>& files, Findings& out);

}  // namespace zel::tools
