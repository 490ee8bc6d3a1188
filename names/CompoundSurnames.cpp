#include "CompoundSurnames.h"

#include <cstring>

namespace vuvu {

const char* const g_CompoundSurnames[] = {
    "万俟", "司马", "上官", "欧阳", "夏侯", "诸葛", "闻人", "东方", "赫连", "皇甫", "尉迟", "公羊",
    "澹台", "公冶", "宗政", "濮阳", "淳于", "单于", "太叔", "申屠", "公孙", "仲孙", "轩辕", "令狐",
    "钟离", "宇文", "长孙", "慕容", "鲜于", "闾丘", "司徒", "司空", "亓官", "司寇", "子车", "颛孙",
    "端木", "巫马", "公西", "漆雕", "乐正", "壤驷", "公良", "拓跋", "夹谷", "宰父", "谷梁", "段干",
    "百里", "东郭", "南门", "呼延", "羊舌", "微生", "梁丘", "左丘", "东门", "西门", "南宫", "第五",
};
const int g_nCompoundSurnameCount = sizeof g_CompoundSurnames / sizeof g_CompoundSurnames[0];

bool IsCompoundSurname(std::string_view surname)
{
    // Asked for every line judge reads and every row's surname: each name is two GBK characters,
    // four bytes, compared as such rather than measured as a C string first.
    if (surname.size() != 4)
        return false;
    for (int i = 0; i < g_nCompoundSurnameCount; ++i)
        if (std::memcmp(surname.data(), g_CompoundSurnames[i], 4) == 0)
            return true;
    return false;
}

} // namespace vuvu
