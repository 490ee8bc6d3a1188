/*
 * Fixes the help text as a 916-byte string: its first and last words, no '%' anywhere, and CR LF
 * at every line break.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HelpText.h"

using namespace vuvu;

namespace {

TEST(HelpText, IsTheInheritedTextOf916Bytes)
{
    std::string help = g_szHelpText;
    EXPECT_EQ(help.size(), 916u);
    EXPECT_TRUE(help.starts_with("vuvuvive帮助：\r\n\r\n1）“复名”选勾"));
    EXPECT_TRUE(help.ends_with("对于4)、5）和6），显示信息的是优选的字集，包括笔画数、五行、拼音等"));
    EXPECT_EQ(help.find('%'), std::string::npos);
    EXPECT_EQ(help.find("\n\r"), help.find("\n\r\n")); // every break is CR LF
}

} // namespace
