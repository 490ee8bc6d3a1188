#pragma once
// The texts of the form: GBK byte strings whose length is counted in bytes.
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

class CString {
public:
    // The longest text: its length must fit the int that GetLength gives. A longer one is
    // refused with std::length_error, never cut.
    static constexpr std::size_t kMaxLength = INT_MAX;

    CString() = default;
    CString(const char* text) : m_bytes(Checked(text ? text : "")) {}
    CString(const char* bytes, std::size_t count) : m_bytes(Checked(std::string_view(bytes, count))) {}
    CString(std::string bytes) : m_bytes((Checked(bytes), std::move(bytes))) {}

    CString& operator=(const char* text)
    {
        m_bytes = Checked(text ? text : "");
        return *this;
    }

    // The text becomes the `length` bytes at `bytes`; the storage already held is reused.
    void SetString(const char* bytes, int length) { m_bytes.assign(bytes, static_cast<std::size_t>(length)); }
    void SetString(std::string_view bytes) { m_bytes.assign(Checked(bytes)); }

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }

    // printf-style; the text grows to whatever the format produces.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* GetString() const { return m_bytes.c_str(); }
    operator const char*() const { return m_bytes.c_str(); }
    char GetAt(int index) const { return m_bytes[static_cast<std::size_t>(index)]; }
    std::string_view Bytes() const { return m_bytes; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const CString& a, const char* b) { return a.m_bytes == b; }

private:
    static std::string_view Checked(std::string_view text)
    {
        if (text.size() > kMaxLength)
            ThrowTooLong(text.size());
        return text;
    }
    [[noreturn]] static void ThrowTooLong(std::size_t length);

    std::string m_bytes;
};
