/*
 * Replays the statements of a learning record into a queue of questions due for review.
 * review_event filters and checks each statement, and ReviewQueue::take applies the resulting
 * events one by one, so the order of the statements decides the outcome. The due days are plain
 * day numbers, made from the date part of the timestamps, which lets intervals be added and
 * compared as integers. Functions beside it turn day numbers and counts into text, find the file
 * of a question and mix topics for a session.
 */
#include "review_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dos_file.h"
#include "question_file.h"
#include "score_file.h"
#include "skill_topics.h"
#include "system_identity.h"

namespace zel {

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and
// back (H. Hinnant's algorithms).
long days_from_civil(long y, int m, int d) {
    // The year is counted from March, so that a leap day falls at its end and the month formula
    // needs no leap case. For 10 March 2026: era 5, yoe 26, doy 9, doe 9505, and 730485 + 9505 -
    // 719468 = 20522.
    y -= m <= 2;
    // Division truncates toward zero; the shift by 399 makes it round down for negative years,
    // which keeps yoe in 0..399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    long year;
    int month, day;
};

Civil civil_from_days(long z) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes out the leap days that came before doe, so that dividing by 365 gives the year of the
    // era, 0..399.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted at the end of the year before, hence the added 1.
    return {yoe + era * 400 + (m <= 2), m, d};
}

int days_in_month(long year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // Indexes the table directly: month must already be known to be 1..12.
    return month == 2 && leap ? 29 : days[month - 1];
}

std::optional<int> digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        // The length test makes a text that is too short a plain failure, so callers need not
        // check the size first. A count of 0 gives 0, not a failure.
        if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

const std::string answered_id = verb_id(Verb::answered);
const std::string initialized_id = verb_id(Verb::initialized);

bool is_bool(const JsonValue& v) { return std::holds_alternative<bool>(v.value); }
bool is_string(const JsonValue& v) { return std::holds_alternative<std::string>(v.value); }

// The try of a statement: 0 when it has none, -1 when it is no small whole number.
int try_of(const JsonValue& extensions) {
    const JsonValue& t = extensions[record_extension::try_number];
    if (std::holds_alternative<std::nullptr_t>(t.value)) return 0;
    const double n = t.number(-1);
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 2.5 and 10 both give -1.
    if (!std::isfinite(n) || n < 0 || n > 9 || n != std::floor(n)) return -1;
    return static_cast<int>(n);
}

}  // namespace

std::optional<int> review_count_of(std::string_view text) {
    // Three digits are enough for the maximum of 100 and cannot overflow. "007" is taken as 7. The
    // empty text needs its own test below, since digits() reads it as 0.
    const std::optional<int> count = text.size() <= 3 ? digits(text, 0, text.size()) : std::nullopt;
    if (text.empty() || !count || *count < 1 || *count > most_review_count) return std::nullopt;
    return count;
}

std::optional<long> day_of_date(std::string_view iso) {
    const auto y = digits(iso, 0, 4), m = digits(iso, 5, 2), d = digits(iso, 8, 2);
    // The order matters: the day's digits at 8 and 9 being there proves that indexes 4 and 7
    // exist.
    if (!y || !m || !d || iso[4] != '-' || iso[7] != '-') return std::nullopt;
    // The month is checked first, as days_in_month relies on it.
    if (*m < 1 || *m > 12 || *d < 1 || *d > days_in_month(*y, *m)) return std::nullopt;
    return days_from_civil(*y, *m, *d);
}

// Goes through the written local time, so today is found by the same rule as the day of a
// statement. A text that does not parse gives day 0.
long local_day(long seconds) { return day_of_date(iso_local_time(seconds)).value_or(0); }

std::string day_text(long day) {
    static const char* const weekdays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};   // day 0 was a Thursday
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Civil c = civil_from_days(day);
    char text[32];
    // The remainder of a negative day is negative; adding 7 brings it back into the table. Day -1
    // gives index 6, a Wednesday, and day 20522 gives 5, a Tuesday.
    std::snprintf(text, sizeof text, "%s %d %s %ld", weekdays[((day % 7) + 7) % 7], c.day, months[c.month - 1],
                  c.year);
    return text;
}

std::string due_text(long day, long today) {
    // Overdue days read as today too.
    if (day <= today) return "today";
    if (day == today + 1) return "tomorrow, " + day_text(day);
    return "in " + std::to_string(day - today) + " days, " + day_text(day);
}

std::string questions_text(int count) { return std::to_string(count) + (count == 1 ? " question" : " questions"); }

std::optional<ItemFile> file_of_item(const ItemRef& ref) {
    if (ref.file == "test") {
        if (ref.question < 1 || ref.question > question_total) return std::nullopt;
        return ItemFile{true, file_of_question(ref.question)};
    }
    // "zeles07" gives 7. This may run before the length is checked because digits() refuses to
    // read past the end.
    const std::optional<int> index = digits(ref.file, 5, 2);
    if (ref.file.size() != 7 || ref.file.compare(0, 5, "zeles") != 0 || !index || ref.question < 1)
        return std::nullopt;
    for (const SkillTopic& topic : skill_topics)
        if (*index >= atoi_prefix(topic.first_file) && *index <= atoi_prefix(topic.last_file))
            return ItemFile{false, *index};
    return std::nullopt;
}

std::optional<ReviewEvent> review_event(const JsonValue& s) {
    const std::string verb = s["verb"]["id"].text();
    const JsonValue& object = s["object"]["id"];
    const std::optional<long> day = day_of_date(s["timestamp"].text());
    // Both kinds of event need the object and the day, so these are checked before the verb.
    if (!is_string(object) || !day) return std::nullopt;
    if (verb == initialized_id) {
        if (object.text() != review_activity().id) return std::nullopt;
        ReviewEvent e;
        e.forget = true;
        e.day = *day;
        return e;
    }
    const JsonValue& success = s["result"]["success"];
    const JsonValue& extensions = s["context"]["extensions"];
    const JsonValue& mode = extensions[record_extension::mode];
    const std::optional<ItemRef> ref = item_of(object.text());
    // A missing success must drop the statement here, or it could be counted as a wrong answer.
    if (verb != answered_id || !is_bool(success) || !is_string(mode) || !ref || !file_of_item(*ref))
        return std::nullopt;
    const int try_number = try_of(extensions);
    if (try_number < 0) return std::nullopt;
    ReviewEvent e;
    e.item = object.text();
    e.mode = mode.text();
    // Both 0, no try recorded, and 1 count as the first.
    e.first_try = try_number <= 1;
    e.right = success.flag();
    e.day = *day;
    return e;
}

ReviewItem* ReviewQueue::find(const std::string& id) {
    for (ReviewItem& item : items_)
        if (item.id == id) return &item;
    return nullptr;
}

void ReviewQueue::remove(const std::string& id) {
    std::erase_if(items_, [&](const ReviewItem& item) { return item.id == id; });
}

void ReviewQueue::forget_left(const std::string& id) { std::erase(left_, id); }

void ReviewQueue::put_in_first_box(const std::string& id, const ItemRef& ref, long day) {
    ReviewItem* item = find(id);
    if (!item) {
        // Keeps a question from standing in items_ and left_ at once. One already in review is
        // changed in place and keeps its position in items_.
        forget_left(id);
        items_.push_back({id, ref, 1, 0, 0});
        // Fetched after the push, which may move the whole vector.
        item = &items_.back();
    }
    item->box = 1;
    item->due = day + review_intervals[0];
    // The number of the current event, which settles the order among items due on the same day.
    item->order = events_;
}

void ReviewQueue::take(const ReviewEvent& e) {
    // Counts ignored events too and is not reset by a forget; it only has to grow, since order is
    // used for comparison alone.
    ++events_;
    if (e.forget) {
        items_.clear();
        left_.clear();
        test_wrongs_.clear();
        return;
    }
    const std::optional<ItemRef> ref = item_of(e.item);
    const bool counted_mode = e.mode == "test" || e.mode == "tutorial" || e.mode == "drill" || e.mode == "review";
    if (!ref || !counted_mode || !e.first_try) return;
    auto test_wrong = std::find_if(test_wrongs_.begin(), test_wrongs_.end(),
                                   [&](const TestWrong& w) { return w.id == e.item; });
    if (e.mode == "test") {
        if (!e.right) {
            // The first wrong answer of a run of them keeps what it replaced.
            if (test_wrong == test_wrongs_.end()) {
                // The old state must be copied before put_in_first_box below overwrites the box
                // and due day and takes the id out of left_.
                const ReviewItem* before = find(e.item);
                test_wrongs_.push_back({e.item, before ? std::optional<ReviewItem>(*before) : std::nullopt,
                                        std::find(left_.begin(), left_.end(), e.item) != left_.end()});
            }
            put_in_first_box(e.item, *ref, e.day);
        } else if (test_wrong != test_wrongs_.end()) {
            // A wrong answer changed to the right one in the test: the test
            // kept the right one, so the wrong one is taken back.
            remove(e.item);
            // An item in box 3 due on day 20, answered wrong in the test on day 10, went to box 1,
            // due day 11; this brings back box 3 and day 20.
            if (test_wrong->before) items_.push_back(*test_wrong->before);
            if (test_wrong->was_left) left_.push_back(e.item);
            test_wrongs_.erase(test_wrong);
        }
        return;
    }
    // Any other first try lets a wrong test answer stand.
    if (test_wrong != test_wrongs_.end()) test_wrongs_.erase(test_wrong);
    if (!e.right) {
        put_in_first_box(e.item, *ref, e.day);
        return;
    }
    // A right answer in the tutorial or a drill leaves box and due day alone, though it has
    // already made an earlier wrong test answer final.
    if (e.mode != "review") return;
    ReviewItem* item = find(e.item);
    // A right review answer to a question that is not in the queue changes nothing.
    if (!item) return;
    if (item->box >= review_boxes) {
        // The item pointer is invalid after this, so the branch uses e.item and returns.
        remove(e.item);
        left_.push_back(e.item);
        return;
    }
    // Raised first, so that the interval is that of the new box: from box 2 on day 100 the item
    // goes to box 3, due on day 107.
    ++item->box;
    item->due = e.day + review_intervals[static_cast<std::size_t>(item->box - 1)];
    item->order = events_;
}

std::vector<ReviewItem> ReviewQueue::due(long today) const {
    std::vector<ReviewItem> due;
    for (const ReviewItem& item : items_)
        if (item.due <= today) due.push_back(item);
    std::stable_sort(due.begin(), due.end(), [](const ReviewItem& a, const ReviewItem& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    return due;
}

std::optional<ReviewQueue::Next> ReviewQueue::next_after(long today) const {
    std::optional<Next> next;
    for (const ReviewItem& item : items_) {
        if (item.due <= today) continue;
        // An earlier day restarts the count at 0, and the next line then counts this item itself.
        // Due days 12, 9, 9 seen from day 5 give 12 with one item, 9 with one, then 9 with two.
        if (!next || item.due < next->day) next = Next{item.due, 0};
        if (item.due == next->day) ++next->count;
    }
    return next;
}

ReviewQueue review_queue(const std::vector<JsonValue>& statements) {
    ReviewQueue queue;
    for (const JsonValue& s : statements)
        if (std::optional<ReviewEvent> e = review_event(s)) queue.take(*e);
    return queue;
}

ReviewQueue read_review_queue(const std::string& path) { return review_queue(read_learning_record(path)); }

std::vector<std::size_t> interleaved_order(const std::vector<int>& topics) {
    std::vector<int> topic_order;
    std::vector<std::vector<std::size_t>> of_topic;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        auto at = std::find(topic_order.begin(), topic_order.end(), topics[i]);
        if (at == topic_order.end()) {
            topic_order.push_back(topics[i]);
            of_topic.emplace_back();
            // The push may have moved the elements, so the old iterator cannot be used for the
            // index below.
            at = topic_order.end() - 1;
        }
        of_topic[static_cast<std::size_t>(at - topic_order.begin())].push_back(i);
    }
    std::vector<std::size_t> order;
    // Each round takes at most one item per topic, and a topic that has run out is passed over.
    // Topics 4, 4, 7, 4, 7 give the indexes 0, 2, then 1, 4, then 3.
    for (std::size_t round = 0; order.size() < topics.size(); ++round)
        for (const std::vector<std::size_t>& items : of_topic)
            if (round < items.size()) order.push_back(items[round]);
    return order;
}

}  // namespace zel
