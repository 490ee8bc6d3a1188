#pragma once
// How the five elements act on one another: each 生 (feeds) the next of 木火土金水 and 克
// (checks) the one after that.
#include "ChartElements.h"

namespace vuvu {

// 木生火 火生土 土生金 金生水 水生木.
Element Feeds(Element element);
// 木克土 土克水 水克火 火克金 金克木.
Element Checks(Element element);

} // namespace vuvu
