#pragma once

#include "check/check_problem.h"

#include <QString>
#include <vector>

class CGlanceway;

// The skin author's checker: every problem a device user would meet in a
// skin, each with its line where there is one.  hueloom-cli check prints
// them; the editor lists them and goes to the member each names.
namespace SkinCheck {

struct Options {
    // Reads every picture in full.  Without it only the header is read,
    // which finds what is no picture, a cut-short BMP and absurd sizes, but
    // not a picture damaged further in.
    bool decodePictures = false;
};

// Reads the skin file at `path` as the device and the editor read it and
// checks its text and its values.  Problems come in the order of their lines
// (those without a line first), each naming `path` as given.
std::vector<Problem> checkFile(const QString& path, const Options& options = {});

// The same for a skin's bytes read elsewhere (standard input): `name` is the
// file the problems name, `folder` the one its pictures are looked up in,
// ending with a separator.
std::vector<Problem> checkBytes(const QByteArray& bytes, const QString& name, const QString& folder,
                                const Options& options = {});

// Checks a skin as the editor holds it, before it is saved: its values
// only, without lines.  `workingDirectory` is the skin's folder, ending with
// a separator.
std::vector<Problem> checkDocument(const CGlanceway& skin, const QString& workingDirectory,
                                   const Options& options = {});

// True when any of them is an error.
bool hasErrors(const std::vector<Problem>& problems);

} // namespace SkinCheck
