// A text longer than the form holds (its lengths are ints) is refused whole, never cut to a
// length that wraps. The texts are reserved address space, read by nothing. GBK literals here.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cstring>
#include <stdexcept>

#include "MemoryDialog.h"
#include "resource.h"

using namespace vuvu;

namespace {

// `size` bytes of zero pages that cost no memory until written, beginning with `start`.
class HugeText {
public:
    HugeText(std::size_t size, const char* start) : m_size(size)
    {
        void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_data = p == MAP_FAILED ? nullptr : static_cast<char*>(p);
        if (m_data)
            std::memcpy(m_data, start, std::strlen(start));
    }
    ~HugeText()
    {
        if (m_data)
            munmap(m_data, m_size);
    }
    HugeText(const HugeText&) = delete;
    HugeText& operator=(const HugeText&) = delete;

    bool IsMapped() const { return m_data != nullptr; }
    std::string_view Text() const { return {m_data, m_size}; }

private:
    char* m_data;
    std::size_t m_size;
};

// Just over what an int holds, and past the point where it wraps to 2: 孙 and nothing else.
const std::size_t kHugeSizes[] = {CString::kMaxLength + 1, (std::size_t{1} << 32) + 2};

TEST(OversizedText, TheDialogRefusesItAndKeepsTheField)
{
    for (std::size_t size : kHugeSizes) {
        HugeText huge(size, "孙");
        ASSERT_TRUE(huge.IsMapped()) << size;
        MemoryDialog dialog;
        EXPECT_FALSE(dialog.Type(IDC_GIVEN1, huge.Text())) << size;
        EXPECT_EQ(dialog.ControlText(IDC_GIVEN1), "行");
        EXPECT_EQ(dialog.Form().m_strGiven1, "行");
        EXPECT_EQ(dialog.Form().m_nGiven1Strokes, 6);
    }
}

TEST(OversizedText, ACStringRefusesIt)
{
    HugeText huge(kHugeSizes[1], "孙");
    ASSERT_TRUE(huge.IsMapped());
    EXPECT_THROW(CString(huge.Text().data(), huge.Text().size()), std::length_error);
    CString text("孙");
    EXPECT_THROW(text.SetString(huge.Text()), std::length_error);
    EXPECT_EQ(text, "孙") << "a refused text leaves the old one";
}

} // namespace
