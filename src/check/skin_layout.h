#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// A skin file's lines as the device's reader and the editor's updater see
// them: split at CR LF, each placed in the section whose range holds it and
// given the entry it is read as.  Every line also carries the number a text
// editor shows for it, which counts a lone LF as a line end too.
class SkinLayout {
public:
    enum class Place {
        Header,          // a line starting with "["
        Section,         // in the range of a section the device reads
        TopOfFile,       // before the first line starting with "["
        UnknownSection,  // after a header that names no section of a skin
        RepeatedSection, // after a second header of a section: never read
    };

    struct Line {
        qsizetype start = 0; // in text()
        qsizetype length = 0;
        int number = 1;
        Place place = Place::TopOfFile;
        int section = -1; // index in SkinKeys::sections(): the range it is in, or repeats
        bool comment = false;
        int entryKey = -1; // the key (index in SkinKeys::keys()) the device reads it for
        int wordKey = -1;  // the key spelled exactly as the line's first word
    };

    explicit SkinLayout(QString text);

    const QString& text() const { return text_; }
    const std::vector<Line>& lines() const { return lines_; }
    QStringView lineText(int i) const;

    // The header line of a section, or -1.
    int sectionHeader(int section) const { return headers_[section]; }

    // The line the device reads a key from: the first in its section; -1.
    int firstEntry(int key) const;

    // The lines of the shared background list, in list order.
    const std::vector<int>& backgroundLines() const { return backgrounds_; }

    // The text editor's number of the file's CR LF line `n` (from 1).
    int numberOfLine(int n) const;

    // Line ends: LF alone, not after CR.
    int loneLfCount() const { return loneLfs_; }
    int firstLoneLfNumber() const { return firstLoneLf_; }
    bool hasCrLf() const { return lines_.size() > 1; }

private:
    void place();

    QString text_;
    std::vector<Line> lines_;
    std::vector<int> headers_;
    std::vector<int> firstEntries_;
    std::vector<int> backgrounds_;
    int loneLfs_ = 0;
    int firstLoneLf_ = 0;
};
