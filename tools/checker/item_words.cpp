/*
 * Cuts course text into lower-case words and gives the content rules the sets they compare.
 * words_of does the splitting; word_set and content_words both build on it, the second leaving out
 * the words of two fixed lists. jaccard then measures how far two such sets overlap. The helpers
 * for quotes and for removing a part return raw text instead, which still needs splitting before
 * it can be compared word by word.
 */
#include "item_words.h"

#include <algorithm>
#include <cctype>

namespace zel::tools {

namespace {

// The cast is needed here and in lower: a plain char may be negative, and the <cctype> functions
// are undefined for negative values other than EOF.
bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

const WordSet& stop_words() {
    // Entries must be spelled as words_of writes them, in lower case and with inner apostrophes
    // kept, or no lookup will match them.
    static const WordSet words = {
        "a", "about", "above", "after", "again", "against", "all", "also", "am", "an", "and",
        "any", "are", "as", "at", "be", "because", "been", "before", "being", "below",
        "between", "both", "but", "by", "can", "could", "did", "do", "does", "doing", "down",
        "during", "each", "either", "else", "ever", "every", "few", "for", "from", "further",
        "had", "has", "have", "having", "he", "her", "here", "hers", "herself", "him",
        "himself", "his", "how", "i", "if", "in", "into", "is", "it", "it's", "its", "itself",
        "just", "many", "may", "me", "might", "more", "most", "much", "must", "my", "myself",
        "neither", "no", "nor", "not", "now", "of", "off", "on", "once", "one", "only", "or",
        "other", "our", "ours", "ourselves", "out", "over", "own", "same", "shall", "she",
        "should", "so", "some", "such", "than", "that", "the", "their", "theirs", "them",
        "themselves", "then", "there", "these", "they", "this", "those", "through", "to",
        "too", "under", "until", "up", "upon", "us", "very", "was", "we", "were", "what",
        "when", "where", "whether", "which", "while", "who", "whom", "whose", "why", "will",
        "with", "would", "yet", "you", "your", "yours", "yourself",
    };
    return words;
}

const WordSet& frame_words() {
    static const WordSet words = {
        "choice", "choices", "best", "effectively", "sentence", "sentences", "paragraph",
        "paragraphs", "passage", "essay", "writer", "writer's", "following", "preceding",
        "underlined", "portion", "considering", "adding", "add", "addition", "deleting",
        "delete", "deleted", "kept", "keep", "placed", "place", "point", "order", "logical",
        "suppose", "goal", "fulfill", "purpose", "main", "makes", "make", "read", "reads",
        "question", "provides", "provide", "clearly", "clearest", "logically", "word", "words",
        "phrase", "end", "beginning", "yes", "acceptable", "alternative", "mentions", "mainly",
        "includes", "highlighted", "logic", "coherence", "cohesion", "sake", "primarily", "lose",
        "immediately", "wants", "combines", "combine", "version",
    };
    return words;
}

}  // namespace

std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::string cur;
    auto flush = [&] {
        if (!cur.empty()) words.push_back(cur);
        cur.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A hyphen or apostrophe joins only when a letter or digit follows. "red--hot" gives red
        // and hot: the first hyphen has another hyphen after it, and the second finds cur empty.
        const bool next_alnum = i + 1 < text.size() && is_alnum(text[i + 1]);
        if (is_alnum(c)) {
            cur += lower(c);
        } else if ((c == '\'' || c == '-') && !cur.empty() && next_alnum) {
            cur += c;   // it's, well-known
        } else if (c == '\'' && !cur.empty() && cur.back() == 's') {
            cur += c;   // its', students'
            flush();
        } else {
            flush();
        }
    }
    // The last word may have no separator after it: without this call "red fox" would give only
    // red.
    flush();
    return words;
}

WordSet word_set(const std::string& text) {
    std::vector<std::string> w = words_of(text);
    return WordSet(w.begin(), w.end());
}

bool is_stop_word(const std::string& word) { return stop_words().count(word) > 0; }
bool is_frame_word(const std::string& word) { return frame_words().count(word) > 0; }

WordSet content_words(const std::string& text) {
    WordSet s;
    // "Which choice describes the owl's nest?" leaves describes, nest and owl's: "which" and "the"
    // are stop words, "choice" is a frame word.
    for (const std::string& w : words_of(text))
        if (!is_stop_word(w) && !is_frame_word(w)) s.insert(w);
    return s;
}

double jaccard(const WordSet& a, const WordSet& b) {
    // Two empty sets would make the divisor below 0.
    if (a.empty() && b.empty()) return 0;
    std::size_t common = 0;
    for (const std::string& w : a) common += b.count(w);
    // Sets of 3 and 4 words with 2 in common give 2 / (3 + 4 - 2) = 0.4.
    return static_cast<double>(common) / static_cast<double>(a.size() + b.size() - common);
}

std::vector<std::string> quoted_spans(const std::string& text) {
    std::vector<std::string> spans;
    std::size_t open = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') continue;
        if (open == std::string::npos) {
            open = i;
        } else {
            spans.push_back(text.substr(open + 1, i - open - 1));
            open = std::string::npos;
        }
    }
    // A quote still open at the end adds no span, and two quotes side by side add an empty one.
    return spans;
}

std::string without_part(const std::string& text, const std::string& part) {
    // std::search finds an empty part at the very start, which would put a blank before the text.
    if (part.empty()) return text;
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                          [](char a, char b) { return lower(a) == lower(b); });
    if (it == text.end()) return text;
    std::string out(text.begin(), it);
    // The blank keeps the words on either side of the cut from running together.
    out += ' ';
    out.append(it + static_cast<long>(part.size()), text.end());
    return out;
}

}  // namespace zel::tools
