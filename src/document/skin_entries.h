#pragma once

#include <QString>
#include <vector>

class CGlanceway;
class CColor;
class CColorEx;
class CText;

// The entry lines of a skin file as the editor writes them: the key, a fixed
// number of tabs, "= " and the value.  Shared by the new-file writer and the
// in-place updater, so both write exactly the same lines.
namespace SkinEntries {

struct Entry {
    QString key;
    QString line; // empty: the document has no value for this entry
};

QString line(const QString& key, int tabs, const QString& value);

// An image reference as written: the bare file name when trimPaths is set,
// then without surrounding blanks.
QString writtenReference(const QString& value, bool trimPaths);

QString colorValue(const CColor& c);
QString colorSetValue(const CColorEx& set);
QString textValue(const CText& text);

Entry skinName(const CGlanceway& skin);

// "NbrBackgroundAll" and one "BackgroundAll" line per list entry, each line
// followed by CR LF.
QString backgroundBlock(const CGlanceway& skin, bool trimPaths);

// The five view backgrounds, Agenda, Email, Tasks, Launch, MyGlance.
std::vector<Entry> viewBackgrounds(const CGlanceway& skin, bool trimPaths);

// Turns every "[Default]" strip of the document into its built-in file name,
// which is what the file holds.
void replaceDefaultStrips(CGlanceway& skin);

// The four image strips, Toolbar, SecondBar, POOM, PageSelect.
std::vector<Entry> strips(const CGlanceway& skin, bool trimPaths);

// Toolbar1, Toolbar2, PageSelect, OptionBtn, Main.
std::vector<Entry> mainAreas(const CGlanceway& skin);

// Tool1_Agenda to Tool1_MyGlance (the divided toolbar's buttons).
std::vector<Entry> toolbarButtons(const CGlanceway& skin);

// Date, Toolbar.
std::vector<Entry> captions(const CGlanceway& skin);

// ColorNormalText, in the set form when the all-views set is defined.
Entry normalColors(const CGlanceway& skin);

// The five per-view colour sets; only defined sets have a line.
std::vector<Entry> viewColorSets(const CGlanceway& skin);

// ColorHeadingText, ColorHighPriorityText, ColorLowPriorityText.
std::vector<Entry> priorityColors(const CGlanceway& skin);

} // namespace SkinEntries
