#pragma once

#include "editor/source_buffer.h"

#include <cstdint>
#include <map>
#include <QString>
#include <vector>

// What the Source pane's margin shows beside the lines: the lines the next
// save changes, the check's findings, and the line the reader refused.
struct SourceMarks {
    enum Change : std::uint8_t {
        Kept,
        New,        // new or changed since the file was last saved
        GoneBefore, // kept, with lines of the saved file gone just before it
    };
    struct Finding {
        bool error = false;
        QString text; // one finding a line
    };

    std::vector<std::uint8_t> change; // by line; lines past its end are kept
    std::map<int, Finding> findings;  // by line
    int failedLine = -1;              // the line the reader refused, or -1
    QString failedReason;             // and why

    Change changeOf(int line) const {
        return line >= 0 && line < int(change.size()) ? Change(change[std::size_t(line)]) : Kept;
    }
    // Adds a finding to the line's, an error outweighing warnings.
    void addFinding(int line, bool error, const QString& text);

    // The marks keep to their lines as an edit moves them; the lines the
    // edit wrote count as new until the changes are worked out again.
    void splice(const SourceBuffer::Splice& s);
};
