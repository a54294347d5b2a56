// The answer key and items of "ze_zel.dat": the reader, the counts of a run
// of answers made from the same input, and the report built from them; the
// counts must stay within the 75 questions and every line within its width.
#include <cstdlib>
#include <vector>

#include "analysis.h"
#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "report_text.h"

using namespace zel;

void zel::fuzz::analysis_file(const uint8_t* data, size_t size) {
    fuzz::write_input(analysis_file_name, data, size);
    AnalysisFile file = read_analysis_file();
    if (file.problem != AnalysisFileProblem::none) return;
    std::vector<int> answers(scored_questions, 0);
    for (size_t i = 0; i < answers.size() && i < size; ++i) answers[i] = data[i] % 10;
    AnalysisCounts counts = compute_analysis(answers, file.data);
    if (counts.total_correct < 0 || counts.total_correct > scored_questions) std::abort();
    int items = 0;
    for (int item = 1; item <= item_count; ++item) {
        const auto i = static_cast<std::size_t>(item);
        if (counts.item_correct_count[i] > counts.item_question_count[i]) std::abort();
        items += counts.item_question_count[i];
        if (screen_table_row(item_names[item], counts.item_question_count[i], counts.item_correct_count[i]).size() != 66)
            std::abort();
    }
    if (items != scored_questions) std::abort();
    if (printed_report("Name\n", counts).empty()) std::abort();
}
