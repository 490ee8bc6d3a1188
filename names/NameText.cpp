/*
 * Turns typed UTF-8 text into one GBK piece per character, then into a FullName. SplitCharacters
 * converts the whole text at once and pairs each UTF-8 sequence with the GBK character at the same
 * place. Any doubt about that pairing sends the text to SplitOneByOne, which converts each
 * character alone so it can name the one that fails. ReadFullName decides the surname length with
 * BeginsWithCompoundSurname, checks the count of characters, and fills each slot through LookUp,
 * stopping at the first error.
 */
#include "NameText.h"

#include <optional>

#include "CompoundSurnames.h"
#include "GbkText.h"
#include "ShownText.h"

namespace vuvu {

namespace {

// The length of the UTF-8 sequence that `lead` begins; the converter checks the rest.
std::size_t SequenceLength(unsigned char lead) { return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2; }

} // namespace

// Each character alone, to find the one that stops the conversion.
GivenCharacters SplitOneByOne(std::string_view utf8)
{
    GivenCharacters text;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
        std::string_view character = utf8.substr(at, length);
        std::optional<std::string> gbk = Utf8ToGbk(character);
        // A shorter piece means the text ends inside the sequence: a lead byte 0xE4 asks for 3
        // bytes, but only 2 may be left.
        if (!gbk || character.size() < length) {
            text.error = "not UTF-8";
            return text;
        }
        // The converter writes "?" for a character that GBK has not got, and nothing for some
        // (the tag characters).
        if ((*gbk == "?" && character != "?") || gbk->empty()) {
            text.error = Quoted(character) + " cannot be written in GBK";
            text.stopped = std::string(character);
            return text;
        }
        // The UTF-8 and GBK lists grow together, so index i names the same character in both.
        text.utf8.emplace_back(character);
        text.gbk.push_back(std::move(*gbk));
        at += length;
    }
    return text;
}

GivenCharacters SplitCharacters(std::string_view utf8)
{
    // The whole text at once; only when that fails is each character converted alone.
    std::optional<std::string> gbk = Utf8ToGbk(utf8);
    if (!gbk)
        return SplitOneByOne(utf8);
    GivenCharacters text;
    std::size_t u = 0, g = 0;
    while (u < utf8.size() && g < gbk->size()) {
        std::size_t uLength = SequenceLength(static_cast<unsigned char>(utf8[u]));
        // A byte of 0x81 or more with a byte after it begins a two-byte GBK character, and
        // anything else is one byte: "李a" converts to three bytes, read as 2 then 1.
        std::size_t gLength = static_cast<unsigned char>((*gbk)[g]) >= 0x81 && g + 1 < gbk->size() ? 2 : 1;
        std::string_view character = utf8.substr(u, uLength), converted = std::string_view(*gbk).substr(g, gLength);
        // A "?" from anything but "?" is a character that GBK lacks, and the one-by-one pass names
        // it.
        if (converted == "?" && character != "?")
            return SplitOneByOne(utf8);
        text.utf8.emplace_back(character);
        text.gbk.emplace_back(converted);
        u += uLength;
        g += gLength;
    }
    // Bytes left on either side mean the pairing drifted, so the whole split is done again one by
    // one.
    if (u < utf8.size() || g < gbk->size())
        return SplitOneByOne(utf8);
    return text;
}

const DictionaryEntry* LookUp(const CountedCharacters& counted, const GivenCharacters& text, std::size_t i,
                              std::string& error)
{
    std::string quoted = Quoted(text.utf8[i]);
    // Only a two-byte GBK character can be a dictionary entry, so an ASCII letter is turned away
    // here.
    if (text.gbk[i].size() != 2) {
        error = quoted + " is not a Chinese character";
        return nullptr;
    }
    const DictionaryEntry* entry = counted.Find(text.gbk[i]);
    if (!entry)
        error = quoted + " is neither in the stroke dictionary nor among its traditional characters";
    return entry;
}

bool BeginsWithCompoundSurname(const CountedCharacters& counted, const GivenCharacters& text)
{
    if (text.gbk.size() < 2)
        return false;
    // Both characters are simplified first, so 歐陽 is found as 欧阳.
    std::string simplified(counted.Simplified(text.gbk[0]));
    simplified += counted.Simplified(text.gbk[1]);
    return IsCompoundSurname(simplified);
}

std::optional<FullName> ReadFullName(const GivenCharacters& text, const CharacterIndex& index, std::string& error)
{
    return ReadFullName(text, *CountedCharacters::For(index, {}), error);
}

std::optional<FullName> ReadFullName(const GivenCharacters& text, const CountedCharacters& counted, std::string& error)
{
    const bool compound = BeginsWithCompoundSurname(counted, text);
    const std::size_t surnameLength = compound ? 2 : 1, length = text.utf8.size();
    // A compound surname allows 3 or 4 characters and a single one allows 2 or 3, so "欧阳" alone
    // (2) gets the note about a compound surname alone.
    if (length < surnameLength + 1 || length > surnameLength + 2) {
        error = "has " + std::to_string(length) + (length == 1 ? " character" : " characters") +
                (compound && length == 2 ? ", a compound surname alone" : "") +
                "; a name is a surname and one or two given characters";
        return std::nullopt;
    }
    FullName name;
    for (std::size_t i = 0; i < length; ++i) {
        // The reference lets LookUp's result land in its slot: with a compound surname, i = 2 and
        // 3 fill given[0] and given[1].
        const DictionaryEntry*& entry = i < surnameLength ? name.surname[i] : name.given[i - surnameLength];
        if (!(entry = LookUp(counted, text, i, error)))
            return std::nullopt;
    }
    return name;
}

} // namespace vuvu
