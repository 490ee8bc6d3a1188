/*
 * Reads a name's characters by position, surname first, across the surname and given arrays. It
 * also joins their GBK texts and passes their stroke counts to the single or compound judge.
 */
#include "FullName.h"

namespace vuvu {

const DictionaryEntry& FullName::At(std::size_t i) const
{
    std::size_t surnameLength = Compound() ? 2 : 1;
    // With a compound surname, surnameLength is 2, so i = 2 reads given[0] and i = 3 reads
    // given[1].
    return i < surnameLength ? *surname[i] : *given[i - surnameLength];
}

std::string FullName::Text() const
{
    std::string text;
    for (std::size_t i = 0; i < Length(); ++i)
        text += At(i).character;
    return text;
}

std::string FullName::SurnameText() const
{
    std::string text(surname[0]->character);
    if (Compound())
        text += surname[1]->character;
    return text;
}

NameJudgement JudgeFullName(const FullName& name)
{
    // A single given name passes 0 for the second count.
    int given2 = name.DoubleName() ? name.given[1]->strokes : 0;
    if (name.Compound())
        return JudgeCompoundName(name.surname[0]->strokes, name.surname[1]->strokes, name.given[0]->strokes, given2,
                                 name.DoubleName());
    return JudgeName(name.surname[0]->strokes, name.given[0]->strokes, given2, name.DoubleName());
}

} // namespace vuvu
