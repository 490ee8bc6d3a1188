/*
 * The Qt font that stands behind a CFont once it is created.
 */
#pragma once
#include <QFont>

#include "Gdi.h"

struct CFont::Impl {
    QFont font;
};
