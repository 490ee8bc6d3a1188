#pragma once
// The texts of the form: GBK byte strings whose length is counted in bytes.
#include <cstddef>
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* text) : m_bytes(text ? text : "") {}
    CString(const char* bytes, std::size_t count) : m_bytes(bytes, count) {}
    CString(std::string bytes) : m_bytes(std::move(bytes)) {}

    CString& operator=(const char* text)
    {
        m_bytes = text ? text : "";
        return *this;
    }

    // The text becomes the `length` bytes at `bytes`; the storage already held is reused.
    void SetString(const char* bytes, int length) { m_bytes.assign(bytes, static_cast<std::size_t>(length)); }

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
    std::string m_bytes;
};
