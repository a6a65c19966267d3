#pragma once

#include "document/glanceway.h"
#include "document/new_skin.h"

#include <gtest/gtest.h>

// A New skin whose shared list holds b0.bmp, b1.bmp, ... up to `count` names.
inline CGlanceway skinWithBackgrounds(qsizetype count) {
    CGlanceway skin;
    ApplyNewSkinValues(skin);
    for (qsizetype i = 0; i < count; ++i) {
        if (!skin.AddBackground(QStringLiteral("b%1.bmp").arg(i)).ok())
            ADD_FAILURE() << "entry " << i;
    }
    return skin;
}

// The same skin saved as a new file at `path`; returns the path.
inline QString savedSkinWithBackgrounds(const QString& path, qsizetype count) {
    CGlanceway skin = skinWithBackgrounds(count);
    EXPECT_TRUE(skin.SaveFile(path).ok());
    return path;
}
