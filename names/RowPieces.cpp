/*
 * Builds each output row of a name search as a sequence of views into texts that are already
 * rendered and encoded, so most of a row is reused rather than rendered again. Per surname and
 * name length, MakePlan renders the surname parts once and records segments, each naming a source
 * table and a slot. CharacterOf renders each given character's per-slot pieces once and keeps them
 * by entry address. Collect picks the plan, fills per-name tables for listed, whole, grid, mark
 * and lean columns, and resolves each segment into a view. Views into per-call tables are replaced
 * by the next Collect.
 */
#include "RowPieces.h"

#include <algorithm>

#include "CharacterLines.h"
#include "Hash.h"

namespace vuvu {

namespace {

// Counts 0 to 31 index the table of grid texts; 0 stands for an absent second character.
constexpr int kTableCounts = 32;
// A plan counts its rows up to this number before building its grid table, so a surname seen only
// a few times never allocates the 32×32 table.
constexpr std::size_t kRowsBeforeTable = 16;
// Once this many plans are kept, the whole cache is dropped and plans are made again on demand.
constexpr std::size_t kKeptPlans = 16384;

} // namespace

// An Either side defers to the other side, two agreeing sides keep their gender, and a conflict
// gives Either. For example, Male with Either gives Male, and Male with Female gives Either; a
// single given name takes its character's gender.
NameGender NameLean(const DictionaryEntry& given1, const DictionaryEntry* given2)
{
    NameGender second = given2 ? given2->gender : NameGender::Either;
    if (given1.gender == NameGender::Either)
        return second;
    return second == NameGender::Either || second == given1.gender ? given1.gender : NameGender::Either;
}

// m_written is kept only for a traditional way, so with any other way Shown and Encoded leave
// characters as they are. The character table starts at 1024, a power of two, because lookups mask
// with size minus one.
RowPieces::RowPieces(const RowColumns& columns, SinkFactory sink, bool gbk, const CountedCharacters* written)
    : m_columns(columns), m_sink(sink), m_gbk(gbk),
      m_written(written && written->Way().traditional ? written : nullptr), m_characterTable(1024, 0)
{
    m_empty.reserve(kSlack);
    // Slots are numbered in column order. Each listed column records its slot number, which later
    // indexes a character's listed flags and views.
    for (std::size_t c = 0; c < m_columns.count; ++c) {
        RowColumns::Kind kind = m_columns.columns[c].kind;
        if (kind == RowColumns::Kind::Listed)
            m_listedSlots.push_back(m_slotColumns.size());
        if (kind == RowColumns::Kind::Whole)
            m_wholeColumns.push_back(c);
        if (kind == RowColumns::Kind::PerCharacter || kind == RowColumns::Kind::Joined ||
            kind == RowColumns::Kind::Listed || kind == RowColumns::Kind::Given) {
            m_slotColumns.push_back(c);
            m_slotSpellings.push_back(0);
        }
        // A spelled column has a slot per spelling.
        for (std::size_t s = 0; kind == RowColumns::Kind::Spelled && s < m_columns.columns[c].spellings; ++s) {
            // A spelled column with three spellings takes three consecutive slots with spelling
            // numbers 0, 1 and 2.
            m_slotColumns.push_back(c);
            m_slotSpellings.push_back(s);
        }
    }
    // One encoded text per gender value, indexed by the gender's number; Collect points its lean
    // source at one of these.
    for (std::size_t g = 0; g < m_leans.size(); ++g) {
        m_leans[g] = Encoded(Rendered([&](RowSink& sink) { sink.Text(NameGenderText(static_cast<NameGender>(g))); }));
        m_leanViews[g] = m_leans[g];
    }
    // Two views per listed column: one for the first list position and one for the position after
    // it.
    m_listedViews.resize(2 * m_listedSlots.size());
    m_wholeTexts.resize(m_wholeColumns.size());
    m_emptyList = Encoded(Rendered([](RowSink& sink) {
        sink.BeginList();
        sink.EndList();
    }));
    m_wholeViews.resize(m_wholeColumns.size());
    // A joined text is one value: TSV writes it bare, JSON between quotes.
    std::string empty = Rendered([](RowSink& sink) { sink.Text(""); });
    // Half of the rendered empty text is the opening delimiter and half the closing one. When an
    // empty text renders to nothing, both halves are empty.
    m_joinedOpen = Encoded(empty.substr(0, empty.size() / 2));
    m_joinedClose = Encoded(empty.substr(empty.size() / 2));
    // Eight texts, one for each combination of the three sound flags. Tone is bit 1, initial bit 2
    // and final bit 4, the same packing Marks uses to pick one.
    for (unsigned bits = 0; bits < m_marks.size(); ++bits) {
        NameSound sound;
        sound.sameTone = bits & 1;
        sound.sameInitial = bits & 2;
        sound.sameFinal = bits & 4;
        m_marks[bits] = Encoded(Rendered([&](RowSink& sink) {
            std::size_t index = 0;
            sink.BeginList();
            ForEachSoundMark(sound, [&](const char* mark) {
                sink.Item(index++, ' ');
                sink.Text(mark);
            });
            sink.EndList();
        }));
        m_markViews[bits] = m_marks[bits];
    }
}

// Renders through a fresh sink from the factory that writes into a local GBK string, and returns
// what was written.
template <typename Render> std::string RowPieces::Rendered(Render render)
{
    std::string gbk;
    std::unique_ptr<RowSink> sink = m_sink(gbk);
    render(*sink);
    return gbk;
}

std::string_view RowPieces::Shown(const DictionaryEntry& entry) const
{
    return m_written ? m_written->Shown(entry) : entry.character;
}

// Non-name text is first converted to the written form, then to UTF-8 unless output stays GBK.
// Pieces passed with name true keep the characters Shown already chose.
std::string RowPieces::Encoded(std::string_view gbk, bool name)
{
    std::string converted;
    if (m_written && !name) {
        converted = m_written->Written(gbk);
        gbk = converted;
    }
    std::string text;
    if (m_gbk)
        text = gbk;
    else
        m_utf8.Append(text, gbk);
    text.reserve(text.size() + kSlack);
    return text;
}

void RowPieces::MakePlan(const FullName& name)
{
    // The plan is held by a unique_ptr, so its address, stored in m_current, stays the same while
    // the plan map changes.
    auto made = std::make_unique<Plan>();
    Plan& plan = *made;
    plan.surname[0] = name.surname[0];
    plan.surname[1] = name.surname[1];
    plan.doubleName = name.DoubleName();
    const std::size_t length = name.Length(), surnameLength = name.Compound() ? 2 : 1;
    CharacterFacts surname[2] = {};
    // Surname facts are built once per plan; for a single surname the second entry stays
    // zero-initialised.
    for (std::size_t i = 0; i < surnameLength; ++i) {
        surname[i] = {name.surname[i], ReadingAt(name, i), {}, Shown(*name.surname[i]), JyutpingAt(name, i)};
        surname[i].syllable = ParseSyllable(surname[i].reading);
        plan.surnameSyllables[i] = surname[i].syllable;
    }

    std::string pending; // GBK
    std::unique_ptr<RowSink> sink = m_sink(pending);
    // Turns pending constant text into one encoded constant segment. It is called before every
    // variable segment so that segments stay in row order, and it does nothing when nothing is
    // pending, so no empty segments are made.
    auto flush = [&] {
        if (pending.empty())
            return;
        plan.texts.push_back(Encoded(pending));
        plan.segments.push_back({kConst, static_cast<std::uint16_t>(plan.texts.size() - 1)});
        pending.clear();
    };
    bool inGroup = false;
    std::size_t slot = 0;
    for (std::size_t c = 0; c < m_columns.count; ++c) {
        const RowColumns::Column& column = m_columns.columns[c];
        // Adjacent grid columns share one segment and one group number, which GridViews renders as
        // a single text; GridViews also makes the Field call for them.
        if (column.kind == RowColumns::Kind::Grids) {
            if (!inGroup) {
                flush();
                plan.segments.push_back({kGrids, static_cast<std::uint16_t>(plan.groups++)});
                inGroup = true;
            }
            continue;
        }
        // Any other column ends a grid group, so two grid columns separated by another column form
        // two groups.
        inGroup = false;
        sink->Field(c);
        if (column.kind == RowColumns::Kind::Sound) {
            flush();
            plan.segments.push_back({kMarks, 0});
            continue;
        }
        if (column.kind == RowColumns::Kind::Lean) {
            flush();
            plan.segments.push_back({kLean, 0});
            continue;
        }
        if (column.kind == RowColumns::Kind::Whole) {
            flush();
            std::size_t k = static_cast<std::size_t>(std::find(m_wholeColumns.begin(), m_wholeColumns.end(), c) -
                                                     m_wholeColumns.begin());
            plan.segments.push_back({kWhole, static_cast<std::uint16_t>(k)});
            continue;
        }
        // The first given character takes its first-of-list form because nothing precedes it in
        // the list; the second takes its later form, which includes the separator.
        if (column.kind == RowColumns::Kind::Given) {
            sink->BeginList();
            flush();
            plan.segments.push_back({kGiven1First, static_cast<std::uint16_t>(slot)});
            if (plan.doubleName)
                plan.segments.push_back({kGiven2, static_cast<std::uint16_t>(slot)});
            sink->EndList();
            ++slot;
            continue;
        }
        // Each spelling becomes one quoted item: the surname's spelling, then the given
        // characters' pieces, whose first form begins with the joint after the surname.
        if (column.kind == RowColumns::Kind::Spelled) {
            sink->BeginList();
            for (std::size_t spelling = 0; spelling < column.spellings; ++spelling) {
                sink->Item(spelling, ',');
                pending += m_joinedOpen;
                pending += column.spelledSurname(surname, surnameLength, spelling);
                flush();
                plan.segments.push_back({kGiven1First, static_cast<std::uint16_t>(slot)});
                if (plan.doubleName)
                    plan.segments.push_back({kGiven2, static_cast<std::uint16_t>(slot)});
                pending += m_joinedClose;
                ++slot;
            }
            sink->EndList();
            continue;
        }
        // A listed column's whole list is variable, because Collect decides per name which
        // characters fill its two positions.
        if (column.kind == RowColumns::Kind::Listed) {
            std::size_t k = static_cast<std::size_t>(std::find(m_listedSlots.begin(), m_listedSlots.end(), slot) -
                                                     m_listedSlots.begin());
            sink->BeginList();
            flush();
            plan.segments.push_back({kListed, static_cast<std::uint16_t>(2 * k)});
            plan.segments.push_back({kListed, static_cast<std::uint16_t>(2 * k + 1)});
            sink->EndList();
            ++slot;
            continue;
        }
        // The remaining columns are per-character lists or joined texts. Surname characters are
        // rendered here into constant text, and given characters become segments. In a list the
        // surname items come first, so the given characters always use their later form.
        bool list = column.kind == RowColumns::Kind::PerCharacter;
        if (list)
            sink->BeginList();
        else
            pending += m_joinedOpen; // ASCII, the same in either encoding
        for (std::size_t p = 0; p < length; ++p) {
            if (p >= surnameLength) {
                flush();
                plan.segments.push_back({p == surnameLength ? kGiven1 : kGiven2, static_cast<std::uint16_t>(slot)});
            } else if (list) {
                sink->Item(p, column.separator);
                column.each(*sink, surname[p]);
            } else if (column.name) {
                flush();
                plan.texts.push_back(Encoded(column.piece(surname[p]), true));
                plan.segments.push_back({kConst, static_cast<std::uint16_t>(plan.texts.size() - 1)});
            } else {
                pending += column.piece(surname[p]);
            }
        }
        if (list)
            sink->EndList();
        else
            pending += m_joinedClose;
        ++slot;
    }
    flush();
    // Views are taken only after every text is in place, because pushing into texts can move the
    // strings already stored.
    plan.textViews.assign(plan.texts.begin(), plan.texts.end());
    // judge may name every surname of the dictionary: a whole table is kept for a few thousand.
    if (m_plans.size() >= kKeptPlans)
        m_plans.clear();
    // Set after any clearing, so m_current never refers to a dropped plan.
    m_current = made.get();
    m_plans[PlanKey{{plan.surname[0], plan.surname[1]}, plan.doubleName}] = std::move(made);
}

std::size_t RowPieces::HashOf(const DictionaryEntry* entry)
{
    // Entry addresses are aligned, so the low three bits are dropped before mixing. The high bits
    // of the mixed value are returned, and CharacterOf masks them with the table size.
    return static_cast<std::size_t>(SpreadKey(reinterpret_cast<std::uintptr_t>(entry) >> 3) >> 40);
}

// Open addressing with linear probing. A cell holds a character index plus one, with zero marking
// an empty cell, and a probe stops at the first empty cell or at the cell whose character has this
// entry.
std::size_t RowPieces::CharacterOf(const DictionaryEntry& entry)
{
    std::size_t mask = m_characterTable.size() - 1;
    std::size_t at = HashOf(&entry) & mask;
    for (; m_characterTable[at] != 0; at = (at + 1) & mask)
        if (m_characters[m_characterTable[at] - 1]->entry == &entry)
            return m_characterTable[at] - 1;

    // On a miss, every slot's pieces are rendered into one string. ends records where each slot's
    // later form ends; firstEnds records where its first form ends, or zero when the slot has
    // none.
    auto made = std::make_unique<Character>();
    Character& character = *made;
    character.entry = &entry;
    CharacterFacts facts{&entry, GivenReading(entry), {}, Shown(entry), CharacterLines::Jyutping().Of(entry.character)};
    facts.syllable = character.syllable = ParseSyllable(facts.reading);
    std::vector<std::size_t> ends, firstEnds(m_slotColumns.size(), 0);
    for (std::size_t slot = 0; slot < m_slotColumns.size(); ++slot) {
        const RowColumns::Column& column = m_columns.columns[m_slotColumns[slot]];
        bool firstToo = column.kind == RowColumns::Kind::Listed || column.kind == RowColumns::Kind::Given;
        if (column.kind == RowColumns::Kind::Spelled) {
            // After the surname, then after the first given character; ASCII, the same in
            // either encoding and needing no escape.
            std::string spelled = column.spelled(facts, m_slotSpellings[slot]);
            // With joint a after the surname and joint b between given characters, the piece is
            // a+spelled+b+spelled. Its first view is a+spelled and its later view b+spelled.
            character.pieces += column.joint(m_slotSpellings[slot], false);
            character.pieces += spelled;
            firstEnds[slot] = character.pieces.size();
            character.pieces += column.joint(m_slotSpellings[slot], true);
            character.pieces += spelled;
            character.listed.push_back(false);
            ends.push_back(character.pieces.size());
            continue;
        }
        if (firstToo) {
            // The value as the first of its list, then as a later one.
            character.pieces += Encoded(Rendered([&](RowSink& sink) {
                                            sink.Item(0, ',');
                                            column.each(sink, facts);
                                        }),
                                        column.name);
            firstEnds[slot] = character.pieces.size();
        }
        // One flag per slot, false when the column has no listed test.
        character.listed.push_back(column.listed && column.listed(facts));
        if (column.kind == RowColumns::Kind::PerCharacter || firstToo) {
            character.pieces += Encoded(Rendered([&](RowSink& sink) {
                                            sink.Item(1, column.separator);
                                            column.each(sink, facts);
                                        }),
                                        column.name);
        } else {
            // A joined piece is a part of one text: its escapes without the quotes around it.
            std::string quoted = Rendered([&](RowSink& sink) { sink.Text(column.piece(facts)); });
            std::size_t open = m_joinedOpen.empty() ? 0 : 1;
            // If the sink renders "a" with a quote on each side, one byte is cut from each end,
            // leaving the escaped a. When open and close are empty, nothing is cut.
            character.pieces += Encoded(quoted.substr(open, quoted.size() - 2 * open), column.name);
        }
        ends.push_back(character.pieces.size());
    }
    // The reserve happens before any view is taken; a reallocation after that would leave the
    // views pointing at freed memory.
    character.pieces.reserve(character.pieces.size() + kSlack);
    std::string_view all(character.pieces);
    // Each slot begins where the previous slot ended. A firstEnds value of zero means no first
    // form, so that slot's first view is empty and its later view spans the whole slot.
    for (std::size_t slot = 0, begin = 0; slot < ends.size(); begin = ends[slot++]) {
        std::size_t first = firstEnds[slot] ? firstEnds[slot] : begin;
        character.firstViews.push_back(all.substr(begin, first - begin));
        character.views.push_back(all.substr(first, ends[slot] - first));
    }
    m_characters.push_back(std::move(made));
    // at is still the empty cell where the probe stopped; it stores the new index plus one.
    m_characterTable[at] = static_cast<std::uint32_t>(m_characters.size());
    // Kept at most half full, so that a search ends soon.
    if (m_characters.size() * 2 > m_characterTable.size()) {
        // For example, in a table of 1024 cells, adding the 513th character doubles it to 2048,
        // and every character is placed again under the new mask.
        m_characterTable.assign(m_characterTable.size() * 2, 0);
        for (std::size_t i = 0; i < m_characters.size(); ++i) {
            std::size_t slot = HashOf(m_characters[i]->entry) & (m_characterTable.size() - 1);
            while (m_characterTable[slot] != 0)
                slot = (slot + 1) & (m_characterTable.size() - 1);
            m_characterTable[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }
    return m_characters.size() - 1;
}

const std::string_view* RowPieces::GridViews(const FullName& name)
{
    // A single given name uses 0 for the second count, so it shares the table with two-character
    // names without colliding.
    int given1 = name.given[0]->strokes, given2 = name.DoubleName() ? name.given[1]->strokes : 0;
    // The table of a surname's grid texts is made once the surname has had some rows.
    if (m_current->gridSlots.empty() && ++m_current->rows >= kRowsBeforeTable)
        m_current->gridSlots.assign(kTableCounts * kTableCounts, 0);
    bool inTable =
        !m_current->gridSlots.empty() && given1 >= 0 && given1 < kTableCounts && given2 >= 0 && given2 < kTableCounts;
    // Strokes 7 and 12 give key 7×32+12 = 236.
    std::size_t key = static_cast<std::size_t>(given1 * kTableCounts + given2);
    // A stored value is the row number plus one, where a row is one run of groups views in
    // gridViews; zero means not yet rendered.
    if (inTable && m_current->gridSlots[key] != 0)
        return &m_current->gridViews[(m_current->gridSlots[key] - 1) * m_current->groups];
    NameJudgement judgement = JudgeFullName(name);
    std::vector<std::string> texts;
    std::string gbk;
    std::unique_ptr<RowSink> sink = m_sink(gbk);
    // Every grid column is rendered into gbk. At the end of each group the accumulated text is
    // encoded and gbk is cleared, giving one text per group.
    for (std::size_t c = 0; c < m_columns.count; ++c) {
        const RowColumns::Column& column = m_columns.columns[c];
        if (column.kind == RowColumns::Kind::Grids) {
            sink->Field(c);
            column.grids(*sink, judgement, c);
        }
        // A group ends where a column of another kind follows, or with the row.
        bool ends = c + 1 == m_columns.count || m_columns.columns[c + 1].kind != RowColumns::Kind::Grids;
        if (column.kind == RowColumns::Kind::Grids && ends) {
            texts.push_back(Encoded(gbk));
            gbk.clear();
        }
    }
    // Stroke counts outside 0 to 31, or a plan still below its row threshold, use scratch storage
    // that the next uncached call replaces.
    if (!inTable) {
        m_scratchGrids = std::move(texts);
        m_scratchViews.assign(m_scratchGrids.begin(), m_scratchGrids.end());
        return m_scratchViews.data();
    }
    std::size_t first = m_current->gridViews.size();
    for (std::string& text : texts) {
        m_current->gridTexts.push_back(std::move(text));
        m_current->gridViews.push_back(m_current->gridTexts.back());
    }
    // first is always a multiple of groups, so this records the name's row number plus one.
    m_current->gridSlots[key] = static_cast<std::uint32_t>(first / m_current->groups + 1);
    return &m_current->gridViews[first];
}

const std::string_view* RowPieces::Marks(const FullName& name, const Character* given[2])
{
    // Syllables are ordered surname first, then the given characters.
    std::size_t surnameLength = name.Compound() ? 2 : 1;
    m_sound.length = name.Length();
    for (std::size_t i = 0; i < m_sound.length; ++i)
        m_sound.syllables[i] = i < surnameLength ? m_current->surnameSyllables[i] : given[i - surnameLength]->syllable;
    MarkSound(m_sound, name.DoubleName());
    // Same tone and same final with different initials gives 1|4 = 5.
    return &m_markViews[(m_sound.sameTone ? 1 : 0) | (m_sound.sameInitial ? 2 : 0) | (m_sound.sameFinal ? 4 : 0)];
}

std::size_t RowPieces::Collect(const FullName& name, std::vector<std::string_view>& pieces)
{
    // Consecutive names often share a surname and length, so the current plan is reused without a
    // lookup; otherwise a kept plan is found, or a new one is made.
    if (!m_current || m_current->surname[0] != name.surname[0] || m_current->surname[1] != name.surname[1] ||
        m_current->doubleName != name.DoubleName()) {
        auto kept = m_plans.find(PlanKey{{name.surname[0], name.surname[1]}, name.DoubleName()});
        if (kept != m_plans.end())
            m_current = kept->second.get();
        else
            MakePlan(name);
    }
    std::size_t first = CharacterOf(*name.given[0]);
    // For a single given name, second repeats first, but given[1] stays null.
    std::size_t second = name.DoubleName() ? CharacterOf(*name.given[1]) : first;
    const Character* given[2] = {m_characters[first].get(), name.DoubleName() ? m_characters[second].get() : nullptr};
    for (std::size_t k = 0; k < m_listedSlots.size(); ++k) {
        std::size_t slot = m_listedSlots[k];
        bool one = given[0]->listed[slot];
        // A doubled character counts once, because the second is considered only when its entry
        // differs. If only the second is listed, it fills the first position and the second
        // position is empty. If both are listed, the first character's first form is followed by
        // the second character's later form.
        bool two = given[1] && given[1]->entry != given[0]->entry && given[1]->listed[slot];
        m_listedViews[2 * k] = one ? given[0]->firstViews[slot] : two ? given[1]->firstViews[slot] : m_empty;
        m_listedViews[2 * k + 1] = one && two ? given[1]->views[slot] : m_empty;
    }
    for (std::size_t k = 0; k < m_wholeColumns.size(); ++k) {
        const RowColumns::Column& column = m_columns.columns[m_wholeColumns[k]];
        // A column that reports the name as empty gets the pre-rendered empty list without
        // rendering.
        if (column.empty && column.empty(name)) {
            m_wholeViews[k] = m_emptyList;
            continue;
        }
        std::string gbk;
        std::unique_ptr<RowSink> sink = m_sink(gbk);
        column.whole(*sink, name);
        m_wholeTexts[k] = Encoded(gbk);
        m_wholeViews[k] = m_wholeTexts[k];
    }
    NameGender lean = NameLean(*name.given[0], name.DoubleName() ? name.given[1] : nullptr);
    // Each segment's source indexes this array and its slot indexes the chosen table; per-call
    // tables such as the grid views change with every name.
    const std::string_view* tables[kSourceCount] = {m_current->textViews.data(),
                                                    given[0]->views.data(),
                                                    given[1] ? given[1]->views.data() : nullptr,
                                                    given[0]->firstViews.data(),
                                                    GridViews(name),
                                                    Marks(name, given),
                                                    m_listedViews.data(),
                                                    &m_leanViews[static_cast<std::size_t>(lean)],
                                                    m_wholeViews.data()};
    // Each segment becomes one view, and the summed byte size lets the caller size the joined row
    // before copying.
    pieces.resize(m_current->segments.size());
    std::size_t length = 0;
    std::string_view* piece = pieces.data();
    for (const Segment& segment : m_current->segments) {
        *piece = tables[segment.source][segment.slot];
        length += piece++->size();
    }
    return length;
}

} // namespace vuvu
