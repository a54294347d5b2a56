#include "item_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "check_support.h"
#include "item_words.h"
#include "text.h"

namespace zel::tools {

namespace {

using Words = std::vector<std::string>;

std::string file_name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

std::string normalized(const std::string& s) {
    std::string t;
    for (char c : trim(s)) {
        if (c == ' ' && !t.empty() && t.back() == ' ') continue;
        t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return t;
}

bool is_no_change(const std::string& choice) { return normalized(choice) == "no change"; }

// "DELETE the underlined portion", "OMIT it": the choice says what to do,
// not what to write.
bool is_instruction(const std::string& choice) {
    const std::string t = normalized(choice);
    return is_no_change(choice) || t.rfind("delete", 0) == 0 || t.rfind("omit", 0) == 0;
}

std::string quoted_list(const WordSet& words) {
    std::string s;
    for (const std::string& w : words) s += (s.empty() ? "\"" : ", \"") + w + "\"";
    return s;
}

std::string where(const ItemText& item) {
    return file_name(item.file) + " question " + n2s(item.number) + " (line " + n2s(item.line) + ")";
}

std::string position_name(int key) {
    return "position " + n2s(key) + " (" + std::string(1, choice_letter(0, key)) + "/" +
           std::string(1, choice_letter(1, key)) + ")";
}

// ---- (a) the answer given away

bool holds_all(const WordSet& have, const WordSet& want) {
    return std::all_of(want.begin(), want.end(), [&](const std::string& w) { return have.count(w) > 0; });
}

bool contains(const Words& words, const Words& part) {
    return !part.empty() && std::search(words.begin(), words.end(), part.begin(), part.end()) != words.end();
}

// A quotation that is about a wrong choice rather than the key: it holds
// the choice (put into the sentence, say) or a piece of it.
bool about_wrong_choice(const Words& quote, const std::vector<Words>& wrong) {
    return std::any_of(wrong.begin(), wrong.end(),
                       [&](const Words& w) { return contains(quote, w) || contains(w, quote); });
}

// A quotation of the keyed text alone, or of a phrase with the keyed text in
// it that the student reads nowhere in the question (the sentence mended, an
// example of the right form).
bool quotes_key(const Words& quote, const KeyWords& key, const std::vector<Words>& wrong) {
    if (quote == key.sequence) return !quote.empty();
    return contains(quote, key.sequence) && !contains(key.shown, quote) &&
           !about_wrong_choice(quote, wrong);
}

// What in `text` gives the key away, or "" when nothing does: a quotation of
// the keyed text, all of its unseen content words, or (a key of function
// words only) a quotation that holds its unseen words. `wrong`: the words of
// the wrong choice the text explains, or of every wrong choice for a hint.
std::string giveaway(const std::string& text, const KeyWords& key, const std::vector<Words>& wrong) {
    for (const std::string& q : quoted_spans(text))
        if (quotes_key(words_of(q), key, wrong)) return "quotes the keyed text in \"" + q + "\"";
    WordSet content;
    for (const std::string& w : key.unseen)
        if (!is_stop_word(w)) content.insert(w);
    const std::string only = " that only the keyed choice has";
    if (!content.empty())
        return holds_all(word_set(text), content)
                   ? "uses " + quoted_list(content) + (content.size() == 1 ? ", a word" : ", words") + only
                   : "";
    if (key.unseen.empty()) return "";
    for (const std::string& q : quoted_spans(text))
        if (holds_all(word_set(q), key.unseen) && !about_wrong_choice(words_of(q), wrong))
            return "quotes \"" + q + "\", with " + quoted_list(key.unseen) + only;
    return "";
}

// ---- (b) repeated items

std::vector<std::string> blank_separated(const std::string& s) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s + " ") {
        if (c != ' ') {
            cur += c;
        } else if (!cur.empty()) {
            parts.push_back(cur);
            cur.clear();
        }
    }
    return parts;
}

// The four choices as a set of what sets them apart: lower case, without the
// words at the start and at the end that all four share ("where its
// director" and "where it's director" are "its" and "it's"), sorted.
// `portions_for_no_change`: "NO CHANGE" read as the portion it keeps.
std::vector<std::string> choice_set(const ItemText& item, bool portions_for_no_change) {
    std::vector<std::vector<std::string>> parts;
    for (const std::string& c : item.choices)
        parts.push_back(blank_separated(normalized(
            portions_for_no_change && is_no_change(c) && !item.portion.empty() ? item.portion : c)));
    auto all_keep_one_more = [&](std::size_t taken) {
        return std::all_of(parts.begin(), parts.end(), [&](const auto& p) { return p.size() > taken + 1; });
    };
    std::size_t front = 0, back = 0;
    auto shared = [&](auto at) {
        return std::all_of(parts.begin(), parts.end(), [&](const auto& p) { return at(p) == at(parts[0]); });
    };
    while (all_keep_one_more(front + back) && shared([&](const auto& p) { return p[front]; })) ++front;
    while (all_keep_one_more(front + back) &&
           shared([&](const auto& p) { return p[p.size() - 1 - back]; }))
        ++back;
    std::vector<std::string> set;
    for (const auto& p : parts) {
        std::string middle;
        for (std::size_t i = front; i + back < p.size(); ++i) middle += (middle.empty() ? "" : " ") + p[i];
        set.push_back(middle);
    }
    std::sort(set.begin(), set.end());
    return set;
}

bool is_number(const std::string& w) {
    return std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A choice that names only a place ("after Sentence 3", "where it is now",
// "2, 3, 1, 5, 4"): numbers and the words that name places in an essay.
bool names_a_place(const std::string& choice) {
    static const WordSet place_words = {
        "after", "before", "where", "it", "is", "now", "sentence", "sentences", "paragraph",
        "paragraphs", "the", "of", "end", "beginning", "start", "between", "and", "at", "a",
        "first", "last"};
    const Words w = words_of(choice);
    return !w.empty() && std::all_of(w.begin(), w.end(), [](const std::string& x) {
        return is_number(x) || place_words.count(x) > 0;
    });
}

// Choices that only name places (one of them by number) mean another thing
// in every paragraph: such items are one item only when their stems are.
bool places_only(const ItemText& item) {
    return std::all_of(item.choices.begin(), item.choices.end(), names_a_place) &&
           std::any_of(item.choices.begin(), item.choices.end(), [](const std::string& c) {
               const Words w = words_of(c);
               return std::any_of(w.begin(), w.end(), is_number);
           });
}

// Two stems count as one item told twice when half of their content words
// or more are the same (a Jaccard index of at least 0.5). Measured over the
// course's 250 items (some 29,000 pairs of comparable stems): all but a
// handful share under a fifth of their words (a setting or a name:
// "students", "the library"); an item that adds a sentence restating a fact
// of its passage reaches 0.39; the two reuses an editor found reach 0.5 and
// more (a teacher who also coaches the chess team, told twice with another
// name and subject; "The museum usually closes at five, ..." reused with one
// clause changed: 0.55). The 0.6 a first guess would take lets both through.
// Stems of fewer than four content words (a bare portion, "Which choice is
// best?") say too little to compare: their repeats show in their choices.
constexpr double same_stem_jaccard = 0.5;
constexpr std::size_t min_stem_words = 4;

struct Compared {
    const ItemText* item;
    std::vector<std::string> shown;     // the choices as shown
    std::vector<std::string> meant;     // "NO CHANGE" read as the portion it keeps
    WordSet stem;
};

bool on_one_sentence(const Compared& a, const Compared& b) {
    return a.item->file == b.item->file && a.item->sentence_at >= 0 &&
           a.item->sentence_at == b.item->sentence_at;
}

// ---- (c), (d) keys

std::size_t shown_length(const std::string& choice) { return choice.size(); }

}  // namespace

KeyWords keyed_words(const ItemText& item) {
    KeyWords k;
    if (item.key < 1 || item.key > static_cast<int>(item.choices.size())) return k;
    const std::string& key = item.choices[static_cast<std::size_t>(item.key - 1)];
    const bool kept = is_no_change(key);
    if (kept ? item.portion.empty() : is_instruction(key)) return k;
    k.sequence = words_of(kept ? item.portion : key);
    WordSet unseen(k.sequence.begin(), k.sequence.end());
    bool marks_only = false;   // another choice has the same words, in other marks
    for (std::size_t i = 0; i < item.choices.size(); ++i) {
        if (static_cast<int>(i) + 1 == item.key) continue;
        const Words other = words_of(is_no_change(item.choices[i]) ? item.portion : item.choices[i]);
        marks_only = marks_only || other == k.sequence;
        for (const std::string& w : other) unseen.erase(w);
    }
    if (marks_only) k.sequence.clear();
    // The student reads the sentence around the portion and the portion itself.
    k.shown = words_of(item.stem + " " + item.passage_sentence);
    for (const std::string& w : k.shown) unseen.erase(w);
    k.unseen = unseen;
    return k;
}

void check_giveaways(const ItemText& item, Findings& out) {
    const KeyWords key = keyed_words(item);
    if (key.sequence.empty() && key.unseen.empty()) return;
    // The words each choice puts into the sentence.
    std::vector<Words> said;
    for (const std::string& c : item.choices)
        said.push_back(words_of(is_no_change(c) ? item.portion : c));
    const std::string what = "question " + n2s(item.number);
    const std::string keyed = " (the key is " + std::string(1, item.letter(item.key)) + ")";
    std::vector<Words> wrong;
    if (item.two_tries && item.explanations.size() == item.choices.size())
        for (std::size_t i = 0; i < item.choices.size(); ++i) {
            if (static_cast<int>(i) + 1 == item.key) continue;
            wrong.push_back(said[i]);
            const std::string why = giveaway(item.explanations[i], key, {said[i]});
            if (!why.empty())
                out.error(item.file, item.line,
                          what + ": the explanation of wrong choice " +
                              std::string(1, item.letter(static_cast<int>(i) + 1)) + " " + why + keyed +
                              ": shown before the second try, it gives the answer away (say why the "
                              "choice fails without naming the right form)");
        }
    if (item.hint.empty()) return;
    const std::string why = giveaway(item.hint, key, wrong);
    if (!why.empty())
        out.error(item.file, item.line,
                  what + ": the hint " + why + keyed + ": a hint points at the rule, not at the answer");
}

void check_repeated_items(const std::vector<QuestionFileItems>& files, Findings& out) {
    std::vector<Compared> seen;
    for (const QuestionFileItems& f : files)
        for (const ItemText& item : f.items) {
            Compared c{&item, choice_set(item, false), choice_set(item, true),
                       content_words(item.stem + " " + item.passage_sentence)};
            const std::string what = "question " + n2s(item.number);
            // Each item is reported once, against the first item it repeats
            // or else the one whose stem it is closest to.
            const std::vector<std::string>* shared = nullptr;
            const bool places = places_only(item);
            auto same = std::find_if(seen.begin(), seen.end(), [&](const Compared& before) {
                if (places) return false;
                shared = c.shown == before.shown ? &c.shown : c.meant == before.meant ? &c.meant : nullptr;
                return shared != nullptr;
            });
            const Compared* closest = nullptr;
            double best = 0;
            for (const Compared& before : seen) {
                if (c.stem.size() < min_stem_words || before.stem.size() < min_stem_words ||
                    on_one_sentence(c, before))
                    continue;
                const double j = jaccard(c.stem, before.stem);
                if (j >= same_stem_jaccard && j > best) {
                    best = j;
                    closest = &before;
                }
            }
            if (same != seen.end())
                out.error(item.file, item.line,
                          what + ": the same choices as " + where(*same->item) + " (" +
                              quoted_list(WordSet(shared->begin(), shared->end())) +
                              "): test each rule in another form the second time");
            else if (closest)
                out.error(item.file, item.line,
                          what + ": its sentence and prompt share " + n2s(std::lround(100 * best)) +
                              " % of their content words with " + where(*closest->item) +
                              " (two items share less than " +
                              n2s(std::lround(100 * same_stem_jaccard)) +
                              " %): write a new sentence rather than reuse one");
            seen.push_back(std::move(c));
        }
}

void check_key_patterns(const std::vector<QuestionFileItems>& files, Findings& out) {
    constexpr std::size_t run_limit = 3;      // equal keys in a row that are too many
    constexpr std::size_t opening_keys = 6;
    std::vector<std::pair<const QuestionFileItems*, std::vector<int>>> openings;
    for (const QuestionFileItems& f : files) {
        const std::vector<ItemText>& items = f.items;
        for (std::size_t i = 0; i < items.size();) {
            std::size_t j = i + 1;
            while (j < items.size() && items[j].key == items[i].key) ++j;
            if (j - i >= run_limit)
                out.error(f.path, items[i].line,
                          "questions " + n2s(items[i].number) + ".." + n2s(items[j - 1].number) +
                              ": the key is in " + position_name(items[i].key) + " " +
                              n2s(static_cast<long>(j - i)) +
                              " times in a row (at most two): a student learns the pattern");
            i = j;
        }
        if (items.size() < opening_keys) continue;
        std::vector<int> first;
        for (std::size_t i = 0; i < opening_keys; ++i) first.push_back(items[i].key);
        for (const auto& [other, keys] : openings)
            if (keys == first) {
                std::string shown;
                for (int k : first) shown += (shown.empty() ? "" : " ") + n2s(k);
                out.error(f.path, 0, "the first six keys (positions " + shown + ") are those of " +
                                         file_name(other->path) + ": start each file in its own order");
            }
        openings.emplace_back(&f, first);
    }
}

void check_longest_keys(const QuestionFileItems& file, Findings& out) {
    constexpr int limit_percent = 60;
    std::vector<int> longest;  // questions whose key is the longest choice
    for (const ItemText& item : file.items) {
        if (item.key < 1 || item.key > static_cast<int>(item.choices.size())) continue;
        const std::size_t key_length = shown_length(item.choices[static_cast<std::size_t>(item.key - 1)]);
        bool strictly = true;
        for (std::size_t i = 0; i < item.choices.size(); ++i)
            if (static_cast<int>(i) + 1 != item.key && shown_length(item.choices[i]) >= key_length)
                strictly = false;
        if (strictly) longest.push_back(item.number);
    }
    const int n = static_cast<int>(file.items.size());
    if (n == 0 || 100 * static_cast<int>(longest.size()) <= limit_percent * n) return;
    std::string which;
    for (int q : longest) which += (which.empty() ? "" : ", ") + n2s(q);
    out.error(file.path, 0, "the key is the longest choice in " + n2s(static_cast<long>(longest.size())) +
                                " of " + n2s(n) + " questions (" + which + "; at most " +
                                n2s(limit_percent) + " %): picking the longest choice should not pay");
}

void check_item_rules(const std::vector<QuestionFileItems>& files, Findings& out) {
    for (const QuestionFileItems& f : files)
        for (const ItemText& item : f.items) check_giveaways(item, out);
    check_repeated_items(files, out);
    check_key_patterns(files, out);
    for (const QuestionFileItems& f : files) check_longest_keys(f, out);
}

}  // namespace zel::tools
