#include "check/skin_check.h"

#include "check/check_codes.h"
#include "check/check_texts.h"
#include "check/document_checks.h"
#include "check/file_checks.h"
#include "check/skin_keys.h"
#include "check/skin_layout.h"
#include "document/document_texts.h"
#include "document/glanceway.h"
#include "document/safe_file.h"
#include "document/skin_file_limits.h"
#include "document/skin_reader.h"
#include "document/windows1252.h"

#include <algorithm>
#include <QFileInfo>

namespace SkinCheck {

namespace {

// The line a reader's failure names ("Line 7 (...): ..."), or 0.
int lineOfReadFailure(const QString& reason) {
    const QString prefix = DocumentTexts::kReadErrorAtLine.section(QStringLiteral("%1"), 0, 0);
    if (prefix.isEmpty() || !reason.startsWith(prefix))
        return 0;
    qsizetype end = prefix.size();
    while (end < reason.size() && reason[end].isDigit())
        ++end;
    return reason.mid(prefix.size(), end - prefix.size()).toInt();
}

Problem readFailure(const Outcome& read, const SkinLayout& layout) {
    if (read.reason() == DocumentTexts::kNoBackgroundCount)
        return problem(kMissingCount, read.reason(), QStringLiteral("NbrBackgroundAll"));
    Problem p = problem(kUnreadable, read.reason());
    p.line = layout.numberOfLine(lineOfReadFailure(read.reason()));
    return p;
}

// A value's problem is shown at the line the device reads the value from.
void placeOnLine(Problem& p, const SkinLayout& layout) {
    if (p.line != 0 || p.member.isEmpty())
        return;
    const int key = SkinKeys::keyOfMember(p.member);
    if (key < 0)
        return;
    int line = -1;
    if (SkinKeys::keys()[key].list) {
        const std::vector<int>& list = layout.backgroundLines();
        if (p.index >= 0 && p.index < static_cast<int>(list.size()))
            line = list[p.index];
    } else {
        line = layout.firstEntry(key);
        if (line < 0)
            p.message += CheckTexts::kNotInFile.arg(SkinKeys::keys()[key].key.toString());
    }
    if (line >= 0)
        p.line = layout.lines()[line].number;
}

std::vector<Problem> finished(std::vector<Problem> problems, const QString& file) {
    for (Problem& p : problems)
        p.file = file;
    std::stable_sort(problems.begin(), problems.end(),
                     [](const Problem& a, const Problem& b) { return a.line < b.line; });
    return problems;
}

} // namespace

std::vector<Problem> checkDocument(const CGlanceway& skin, const QString& workingDirectory,
                                   const Options& options) {
    std::vector<Problem> problems;
    DocumentChecks::values(skin, problems);
    DocumentChecks::pictures(skin, workingDirectory, options.decodePictures, problems);
    DocumentChecks::areas(skin, problems);
    DocumentChecks::captions(skin, problems);
    DocumentChecks::textOverflow(skin, workingDirectory, problems);
    return problems;
}

std::vector<Problem> checkFile(const QString& path, const Options& options) {
    std::vector<Problem> problems;
    const QFileInfo info(path);
    // A pipe or a device would never end; only an ordinary file is read.
    if (info.exists() && !info.isFile()) {
        problems.push_back(problem(kUnreadable, CheckTexts::kNotAFile));
        return finished(std::move(problems), path);
    }
    // The file is read once: the lines looked at and the values checked are
    // those of one and the same text, as the document would read it.
    QByteArray bytes;
    if (Outcome read = SafeFile::read(path, bytes, SkinFileLimits::kMaxBytes); !read) {
        problems.push_back(problem(kUnreadable, read.reason()));
        return finished(std::move(problems), path);
    }
    return checkBytes(bytes, path, info.absolutePath() + QLatin1Char('/'), options);
}

std::vector<Problem> checkBytes(const QByteArray& bytes, const QString& name, const QString& folder,
                                const Options& options) {
    std::vector<Problem> problems;
    const QString text = Windows1252::decode(bytes);
    const SkinLayout layout(text);
    FileChecks::lineEnds(layout, problems);
    FileChecks::encoding(layout, problems);
    // A file without a single CR LF is one line to the device: its sections
    // and entries mean nothing, and the line-end problem says why.
    if (layout.hasCrLf()) {
        FileChecks::sections(layout, problems);
        FileChecks::entryLines(layout, problems);
    }

    CGlanceway skin;
    skin.SetWorkingDirectoryProvider([folder] { return folder; });
    if (Outcome read = SkinReader::read(skin, text); !read) {
        // What was read before the failure says nothing about the skin.
        problems.push_back(readFailure(read, layout));
        return finished(std::move(problems), name);
    }
    std::vector<Problem> values = checkDocument(skin, folder, options);
    for (Problem& p : values) {
        placeOnLine(p, layout);
        problems.push_back(std::move(p));
    }
    return finished(std::move(problems), name);
}

bool hasErrors(const std::vector<Problem>& problems) {
    return std::any_of(problems.begin(), problems.end(),
                       [](const Problem& p) { return p.severity == Severity::Error; });
}

} // namespace SkinCheck
