// The spaced review: the questions a student answered wrong come back on the
// days of a Leitner schedule. A wrong answer puts a question in box 1; a
// right answer in the review moves it one box on, a wrong one anywhere back
// to box 1; a question in box b is due `review_intervals[b - 1]` days after
// the answer that put it there, and leaves the queue after a right answer
// in the last box.
//
// The queue is derived from the learning record alone (the review's own
// answers are statements too), so there is no second file to keep in step:
// what enters it is a wrong answer in Test Mode (the answer the test kept:
// a wrong answer changed to the right one in the same test is taken back),
// a wrong first try in the tutorial or a drill, and a wrong first try in the
// review; nothing else moves a question on. Initialising the review
// activity (zel-english --review --forget) empties the queue.
//
// A day is a calendar day where the student is: the date of a statement's
// local timestamp, and for "today" the local date of the clock. An answer at
// 23:30 is due again from midnight, not 24 hours later.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json.h"
#include "learning_record.h"

namespace zel {

inline constexpr std::array<int, 5> review_intervals{1, 3, 7, 16, 35};
inline constexpr int review_boxes = static_cast<int>(review_intervals.size());
// Questions a review session takes unless told otherwise, and at most.
inline constexpr int default_review_count = 10;
inline constexpr int most_review_count = 100;
// The number of questions of a command line ("25"): 1..most_review_count in
// decimal digits; nothing for any other text.
std::optional<int> review_count_of(std::string_view text);

// Days are counted from 1970-01-01 (day 0).
// The day of an ISO 8601 date or timestamp ("2026-03-10T09:00:00+01:00": the
// date as written, whatever its offset); nothing when it does not start with
// a valid date.
std::optional<long> day_of_date(std::string_view iso);
// The local calendar day of `seconds` since the epoch.
long local_day(long seconds);
// "Tue 10 Mar 2026".
std::string day_text(long day);
// When `day` comes, seen from `today`: "today", "tomorrow, Wed 11 Mar 2026",
// "in 3 days, Fri 13 Mar 2026".
std::string due_text(long day, long today);
// "1 question", "3 questions".
std::string questions_text(int count);

// The question file of an item: one of the test's five, or a drill's file
// that the skill builder menu gives; nothing for any other item.
struct ItemFile {
    bool test;                           // the test's files (zelv06.dat ..), else a drill's (zeles01.dat ..)
    int index;                           // 1..5 for the test, 1..12 for the drills
};
std::optional<ItemFile> file_of_item(const ItemRef& ref);

// One statement as the schedule reads it.
struct ReviewEvent {
    bool forget = false;                 // the review activity initialised: the queue starts empty
    std::string item;                    // the question's activity id
    std::string mode;                    // "test", "tutorial", "drill", "review"
    bool first_try = true;               // Test Mode's answers have no try; they count as first tries
    bool right = false;
    long day = 0;
};
// The event a statement is, or nothing for one the schedule does not read
// (another verb, a skip, an explanation opened, a question of no file of
// the course, or a statement with a field missing or of the wrong kind).
std::optional<ReviewEvent> review_event(const JsonValue& statement);

struct ReviewItem {
    std::string id;                      // the activity id of the question
    ItemRef ref;                         // its file and question number
    int box = 1;                         // 1..review_boxes
    long due = 0;                        // the day it is due
    long order = 0;                      // when its due day was set: earlier ones come first among equals
};

class ReviewQueue {
public:
    void take(const ReviewEvent& event);

    // The questions in review, in the order they entered it.
    const std::vector<ReviewItem>& items() const { return items_; }
    // The questions that left the queue after a right answer in the last
    // box (and have not come back since).
    const std::vector<std::string>& left() const { return left_; }
    // The items due on `today` or before, the longest due first.
    std::vector<ReviewItem> due(long today) const;
    // The first day after `today` on which items fall due, and how many do.
    struct Next {
        long day;
        int count;
    };
    std::optional<Next> next_after(long today) const;

private:
    // What a wrong test answer replaced, for a right one in the same test to
    // bring back (nothing: the question was not in review).
    struct TestWrong {
        std::string id;
        std::optional<ReviewItem> before;
        bool was_left = false;
    };
    ReviewItem* find(const std::string& id);
    void put_in_first_box(const std::string& id, const ItemRef& ref, long day);
    void remove(const std::string& id);
    void forget_left(const std::string& id);

    std::vector<ReviewItem> items_;
    std::vector<std::string> left_;
    std::vector<TestWrong> test_wrongs_;
    long events_ = 0;
};

// The queue the statements give, in the order they were written.
ReviewQueue review_queue(const std::vector<JsonValue>& statements);
// The queue of a record file; an empty one when it cannot be read, and
// whatever its readable lines give when it is torn or damaged.
ReviewQueue read_review_queue(const std::string& path = learning_record_file_name);

// The order in which to take items of the given topics, as indexes into
// `topics`: one of each topic in turn (the topics in the order of their
// first item), each topic's items in the order given.
std::vector<std::size_t> interleaved_order(const std::vector<int>& topics);

}  // namespace zel
