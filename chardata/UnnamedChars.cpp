#include "UnnamedChars.h"

namespace vuvu {

std::string_view UnnamedCharsText()
{
    // Kept short: a character that some parents choose (如 然 乃 亦 …) stays out of it, and
    // --exclude leaves out whatever a family dislikes besides.
    static constexpr std::string_view kList =
        "之乎者也兮矣焉哉而其以于不了的着过是在有吗呢吧啊嘛呀哦么"
        "我你他她它们汝尔吾朕俺咱"
        "死亡丧葬尸骸坟墓棺病疾疮癌瘟痛鬼魔屎尿屁粪脏臭秽贱奴婢娼妓贼盗骗蠢傻呆笨猪狗";
    return kList;
}

bool IsUnnamedChar(std::string_view character, std::string_view list)
{
    if (character.size() != 2)
        return false;
    for (std::size_t i = 0; i + 1 < list.size(); i += 2)
        if (list[i] == character[0] && list[i + 1] == character[1])
            return true;
    return false;
}

} // namespace vuvu
