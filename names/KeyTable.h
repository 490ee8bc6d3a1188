#pragma once
// A table of nonzero 64-bit keys, each with a value, looked up with no call and no node: the
// cautions ask it several times for every name of a search of millions, in every build.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Hash.h"

namespace vuvu {

// The GBK bytes of a word of up to four characters as one key, after their count (which a word of
// four shifts out: its first byte, 0x81 or more, keeps it apart from the shorter ones).
inline std::uint64_t WordKey(std::string_view gbk)
{
    std::uint64_t key = gbk.size();
    for (char c : gbk)
        key = key << 8 | static_cast<unsigned char>(c);
    return key;
}

template <typename Value> class KeyTable {
public:
    KeyTable() = default;
    // Slots laid out elsewhere as Add lays them out (a power of two of them, 0 for an empty one),
    // for as long as this; `values` beside them, or none for a table only of keys.
    KeyTable(std::span<const std::uint64_t> keys, std::span<const Value> values) : m_keyView(keys), m_valueView(values)
    {
    }
    KeyTable(const KeyTable&) = delete;
    KeyTable& operator=(const KeyTable&) = delete;

    // Adds `key` (nonzero) with `value` unless it is there already.
    void Add(std::uint64_t key, Value value)
    {
        if ((m_count + 1) * 2 > m_keys.size())
            Grow();
        std::size_t at = Slot(key);
        if (m_keys[at] == key)
            return;
        m_keys[at] = key;
        m_values[at] = value;
        ++m_count;
    }

    // The value of `key`, or nullptr.
    const Value* Find(std::uint64_t key) const
    {
        if (m_keyView.empty())
            return nullptr;
        std::size_t at = Slot(key);
        return m_keyView[at] == key ? &m_valueView[at] : nullptr;
    }
    bool Contains(std::uint64_t key) const { return !m_keyView.empty() && m_keyView[Slot(key)] == key; }

private:
    // Where `key` is, or the empty slot where it would go.
    std::size_t Slot(std::uint64_t key) const
    {
        std::size_t mask = m_keyView.size() - 1;
        std::size_t at = static_cast<std::size_t>(SpreadKey(key) >> 32) & mask;
        while (m_keyView[at] != 0 && m_keyView[at] != key)
            at = (at + 1) & mask;
        return at;
    }

    void Grow()
    {
        std::vector<std::uint64_t> keys = std::move(m_keys);
        std::vector<Value> values = std::move(m_values);
        std::size_t size = keys.empty() ? 64 : keys.size() * 2;
        m_keys.assign(size, 0);
        m_values.assign(size, Value{});
        m_keyView = m_keys;
        m_valueView = m_values;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != 0) {
                std::size_t at = Slot(keys[i]);
                m_keys[at] = keys[i];
                m_values[at] = values[i];
            }
    }

    std::vector<std::uint64_t> m_keys; // 0: an empty slot
    std::vector<Value> m_values;
    std::size_t m_count = 0;
    std::span<const std::uint64_t> m_keyView; // m_keys, or the slots laid out elsewhere
    std::span<const Value> m_valueView;
};

} // namespace vuvu
