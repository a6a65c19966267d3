#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/file_checks.h"
#include "check/skin_layout.h"

namespace FileChecks {

// Makes one problem for the whole file, however many lines end in LF alone, placed at the first of
// them and worded by whether other lines end in CR LF.
void lineEnds(const SkinLayout& layout, std::vector<SkinCheck::Problem>& out) {
    if (layout.loneLfCount() == 0)
        return;
    SkinCheck::Problem p = SkinCheck::problem(
        SkinCheck::kLfLineEnds,
        layout.hasCrLf() ? CheckTexts::kSomeLinesEndInLf.arg(QString::number(layout.loneLfCount()))
                         : CheckTexts::kAllLinesEndInLf);
    p.line = layout.firstLoneLfNumber();
    out.push_back(p);
}

} // namespace FileChecks
