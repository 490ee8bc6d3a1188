#include "ElementCycle.h"

namespace vuvu {

Element Feeds(Element element)
{
    using enum Element;
    // By Element: 金 feeds 水, 木 火, 水 木, 火 土, 土 金.
    static const Element kFed[] = {Water, Fire, Wood, Earth, Metal};
    return kFed[static_cast<int>(element)];
}

Element Checks(Element element)
{
    using enum Element;
    // By Element: 金 checks 木, 木 土, 水 火, 火 金, 土 水.
    static const Element kChecked[] = {Wood, Earth, Fire, Metal, Water};
    return kChecked[static_cast<int>(element)];
}

} // namespace vuvu
