#pragma once
// Texts a user may type or paste into a character field that the field must refuse or keep,
// with what the description box then says. UTF-16, so that the dialog's tests and the driver's
// (which see GBK literals) share one table.
#include <string>

namespace vuvu {

struct BadInputCase {
    const char16_t* text;
    const char16_t* info;
    bool kept; // the field keeps the text (too long); otherwise it is emptied
};

inline const BadInputCase kBadInputCases[] = {
    {u"a", u"请转为中文输入法", false}, {u"Z", u"请转为中文输入法", false},
    {u"7", u"请正确输入汉字", false},   {u" ", u"请正确输入汉字", false},
    {u",", u"请正确输入汉字", false},   {u"abc", u"长度异常", true},
    {u"１", u"请输入常用汉字", false},                                     // full-width digit
    {u"ａ", u"请输入常用汉字", false},                                     // full-width Latin letter
    {u"，", u"请输入常用汉字", false},                                     // Chinese punctuation
    {u"《", u"请输入常用汉字", false},  {u"😀", u"请正确输入汉字", false},  // outside GBK: arrives as "?"
    {u"𠀀", u"请正确输入汉字", false},  {u"龍", u"请输入常用汉字", false}, // traditional form
    {u"孙行", u"长度异常", true},       {u"\t", u"请正确输入汉字", false},
    {u"\t孙", u"长度异常", true}, // three bytes: the length is tested first
    {u"孙\t", u"长度异常", true},
};

// UTF-8 of a UTF-16 text.
inline std::string Utf8Of(const char16_t* text)
{
    std::string out;
    for (const char16_t* p = text; *p; ++p) {
        char32_t c = *p;
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (*++p - 0xDC00);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace vuvu
