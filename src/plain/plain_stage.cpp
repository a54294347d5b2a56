/*
 * Loads questions and passages through the function pointers of a PlainSource and turns the record
 * the walk stands on into spoken lines. take_current() has to run after a move of the walk and
 * before say_question(), read_passage() or choice_keys(), because these work from the record it
 * stores. change_passage() replaces the text in which the question's portion is looked up, and
 * next_line_ carries the reading position from one "p" to the next.
 */
#include "plain_stage.h"

#include "question_text.h"
#include "topic_counts.h"

namespace zel {

// Passage numbers 6 to 10 are heard as 1 to 5, so number 8 is said as 3; any other number gives 0.
const PlainSource test_source{
    .layout = &test_header_layout,
    .question_capacity = test_question_capacity,
    .question_file = [](int index) -> std::string { return test_question_file(index); },
    .passage_file = [](int number) -> std::string { return test_passage_file(number); },
    .passage_said = [](int number) { return number >= 6 && number <= 10 ? number - 5 : 0; },
};

PlainSource drill_source(const DrillRules& rules) {
    return {
        .layout = rules.layout,
        .question_capacity = rules.question_capacity,
        .question_file = drill_question_file,
        .passage_file = drill_passage_file,
        .passage_said = [](int number) { return number >= 1 && number <= 9 ? number : 0; },
    };
}

// The walk's loader and the failure callback capture `this`, which stays valid because a stage can
// be neither copied nor moved.
PlainStage::PlainStage(PlainIo& plain_io, const PlainSource& files)
    : io(plain_io),
      source(files),
      questions(files.question_capacity),
      walk{questions, [this](int index) { load_questions(index); }},
      learning(this_learner()) {
    learning.on_failure = [this](const std::string& note) { io.note_at_exit(note); };
}

void PlainStage::load_questions(int index) {
    check(load_question_file(questions, source.question_file(index).c_str()), file_label::questions);
}

void PlainStage::change_passage(int number) {
    // Questions that share a passage do not read its file again. The initial -1 matches no real
    // number, so the first call loads even passage 0.
    if (number == current_passage) return;
    check(load_passage_file(passage, source.passage_file(number).c_str()), file_label::passage);
    current_passage = number;
    text_ = passage_text(passage);
}

// The reference returned is to the member `record`, so the next call changes what an earlier
// caller still holds.
const QuestionRecord& PlainStage::take_current() {
    record = read_record(questions, walk.start, *source.layout);
    next_line_ = 0;
    return record;
}

int PlainStage::passage_said() const {
    return current_passage > 0 && text_.count() > 0 ? source.passage_said(current_passage) : 0;
}

void PlainStage::say_question(bool with_topic) {
    std::string header = "Question " + std::to_string(record.question_number);
    if (question_count > 0) header += " of " + std::to_string(question_count);
    header += ".";
    if (int said = passage_said()) {
        header += " Passage " + std::to_string(said);
        LineSpan portion = portion_of(text_, record.question_number);
        if (!portion.empty()) header += ", " + line_words(portion);
        header += ".";
    }
    const std::string topic = title_case(topic_name(record.topic_number));
    if (with_topic && !topic.empty()) header += " Topic: " + topic + ".";
    io.say(header);

    const QuestionText text = question_text(questions, record);
    // One renderer serves prompt and choices, so reverse video opened in the prompt is still open
    // when a choice begins.
    TextRenderer renderer = io.renderer();
    std::vector<std::string> prompt;
    for (const std::string& line : text.prompt) prompt.push_back(renderer.course_line(line));
    io.say(paragraphs(prompt));
    // Without a split the whole stem was in the prompt and has been said already.
    if (!text.split) return;
    for (int c = 1; c <= 4; ++c) {
        std::string choice;
        for (const std::string& line : text.choices[static_cast<std::size_t>(c - 1)]) {
            const std::string shown = trimmed(renderer.course_line(line));
            if (!shown.empty()) choice += (choice.empty() ? "" : " ") + shown;
        }
        io.say(letter(c) + ": " + choice);
    }
}

void PlainStage::read_passage(int from_line) {
    const int said = passage_said();
    if (said == 0) {
        io.say("This question has no passage.");
        return;
    }
    if (from_line > text_.count()) {
        io.say("The passage has " + std::to_string(text_.count()) + " lines.");
        return;
    }
    int start = from_line;
    if (start <= 0) start = next_line_;
    if (start <= 0) {
        // The question's own paragraph, from its first line.
        LineSpan portion = portion_of(text_, record.question_number);
        start = portion.empty() ? 1 : portion.first;
        while (start > 1 && !trimmed(text_.line(start - 1)).empty()) --start;
    }
    const LineSpan paragraph = paragraph_from(text_, start);
    // next_line_ stays as it is here, so a further "p" gives the same message until a line is
    // named or a question is taken.
    if (paragraph.empty()) {
        io.say("That was the end of the passage. p 1 reads it from the start.");
        return;
    }
    // The title is said only with the passage's first paragraph, and by a renderer of its own, so
    // markup left open in it cannot run into the text.
    if (paragraph_from(text_, 1).first == paragraph.first && !text_.title.empty()) {
        TextRenderer title = io.renderer();
        io.say(trimmed(title.course_line(text_.title)));
    }
    io.say("Passage " + std::to_string(said) + ", " + line_words(paragraph) + ":");
    TextRenderer renderer = io.renderer();
    for (int k = paragraph.first; k <= paragraph.last; ++k) io.say(trimmed(renderer.course_line(text_.line(k))));
    // A plain "p" after "p 3" therefore goes on behind the paragraph just read, not at the
    // question's own.
    next_line_ = paragraph.last + 1;
    if (paragraph_from(text_, next_line_).empty()) io.say("End of the passage.");
}

std::string PlainStage::choice_keys() const { return record.answer_set == letters_fghj ? "fghj" : "abcd"; }

std::string PlainStage::choice_range() const { return letter(1) + " to " + letter(4); }

}  // namespace zel
