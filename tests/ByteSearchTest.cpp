/*
 * Checks FindKey and FindNonZeroDigit at each ByteSearchLevel this machine can run against plain
 * std::string searches. Levels the CPU lacks are skipped through LevelAvailable. One test plants
 * the key at every offset of texts of many sizes. The other compares both searches with the
 * reference on random text.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ByteSearch.h"

namespace {

const ByteSearchLevel kLevels[] = {ByteSearchLevel::Scalar, ByteSearchLevel::Sse2, ByteSearchLevel::Avx2};

bool LevelAvailable(ByteSearchLevel level)
{
    // Scalar and Sse2 are taken as always runnable. Avx2 is run only when BestByteSearchLevel
    // reports it, so the loops skip it elsewhere.
    return level == ByteSearchLevel::Scalar || level == ByteSearchLevel::Sse2 ||
           BestByteSearchLevel() == ByteSearchLevel::Avx2;
}

std::size_t ReferenceFind(const std::string& text, const char key[3])
{
    std::size_t at = text.find(std::string(key, 3));
    // npos becomes kNotFound so the reference compares directly with FindKey's result.
    return at == std::string::npos ? kNotFound : at;
}

std::size_t ReferenceDigit(const std::string& text)
{
    std::size_t at = text.find_first_of("123456789");
    return at == std::string::npos ? kNotFound : at;
}

TEST(ByteSearch, FindsTheKeyAtEveryOffsetAndBlockBorder)
{
    const char key[3] = {'\xC4', '\xCE', '('};
    for (ByteSearchLevel level : kLevels) {
        if (!LevelAvailable(level))
            continue;
        // Sizes 0 and 2 leave the inner loop empty and check only the no-match case.
        for (std::size_t size : {0u, 2u, 3u, 17u, 18u, 31u, 64u, 65u, 66u, 130u, 200u}) {
            for (std::size_t at = 0; at + 3 <= size; ++at) {
                std::string text(size, '\xCE');  // the key's second byte everywhere, but no "("
                text.replace(at, 3, key, 3);
                EXPECT_EQ(FindKey(text.data(), text.size(), key, level), at) << "size " << size;
            }
            std::string none(size, '(');
            EXPECT_EQ(FindKey(none.data(), none.size(), key, level), kNotFound);
        }
    }
}

TEST(ByteSearch, AgreesWithAPlainSearchOnRandomText)
{
    std::mt19937 random(7);
    const char alphabet[] = {'\xC4', '\xCE', '(', ' ', 'a', '1', '0', '9'};
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 300, ' ');
        for (char& c : text)
            c = alphabet[random() % sizeof alphabet];
        // The first two key bytes come from the first three letters of the alphabet, so whole
        // matches and near misses both occur often.
        const char key[3] = {alphabet[random() % 3], alphabet[random() % 3], '('};
        for (ByteSearchLevel level : kLevels) {
            if (!LevelAvailable(level))
                continue;
            EXPECT_EQ(FindKey(text.data(), text.size(), key, level), ReferenceFind(text, key));
            // Only '1' through '9' count as digits here, so the '0' in the alphabet must be passed
            // over.
            EXPECT_EQ(FindNonZeroDigit(text.data(), text.size(), level), ReferenceDigit(text));
        }
    }
}

} // namespace
