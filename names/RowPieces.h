#pragma once
// The rows of judge and names put together from pieces rendered once: a row's text depends on
// its surname and shape, on its stroke counts (the grid columns) and on each given character,
// so each of those is written out once, in the output's encoding, and a row is their copies.
// names writes millions of rows that share a surname and a few thousand characters.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CountedCharacters.h"
#include "FullName.h"
#include "NameSound.h"
#include "Syllable.h"
#include "Utf8Output.h"

namespace vuvu {

// The gender a name's given characters lean to: Boy or Girl when one of them leans that way and
// none the other, else Either.
NameGender NameLean(const DictionaryEntry& given1, const DictionaryEntry* given2);

// What the row's fields say of one character of a name.
struct CharacterFacts {
    const DictionaryEntry* entry;
    std::string_view reading; // GBK, with its tone mark
    Syllable syllable;
    std::string_view shown;         // the character as the row writes it (CountedCharacters::Shown), GBK
    std::string_view jyutping = {}; // its Cantonese reading as the name reads it, or empty
};

// Receives the fields of one row in column order; a field is one value or a list of values,
// and a value may be absent (JSON null, an empty TSV field).
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void Field(std::size_t column) = 0;
    virtual void BeginList() = 0;
    virtual void Item(std::size_t index, char tsvSeparator) = 0;
    virtual void EndList() = 0;
    virtual void Text(std::string_view gbk) = 0;
    virtual void Number(int n) = 0;
    virtual void Bool(bool b) = 0;
    virtual void Absent() = 0;
};

// How the rows' columns are written: the writer's table of them.
struct RowColumns {
    enum class Kind {
        Grids,        // depends on the stroke counts alone: value(sink, judgement)
        PerCharacter, // a list with one value per character: each(sink, facts)
        Joined,       // one text of one piece per character: piece(facts), GBK
        Sound,        // the sound marks of the whole name
        Listed,       // a list of the given characters for which listed(facts) holds, each once: each(sink, facts)
        Given,        // a list with one value per given character: each(sink, facts)
        Lean,         // the gender the given characters lean to together (NameLean)
        Whole,        // a list that depends on the whole name: whole(sink, name), rendered for each row
                      // unless empty(name) says it is empty
        Spelled,      // a list of `spellings` texts, each the name spelled in capitals (ASCII):
                      // spelledSurname(surname, count, spelling), then for each given character
                      // joint(spelling, second) and spelled(facts, spelling)
        Source,       // a field of the rows drawn from the classics, which their writer renders
    };
    struct Column {
        const char* tsvName; // GBK: its name in the TSV header line
        const char* jsonKey; // its key in a row's JSON object
        Kind kind;
        void (*grids)(RowSink& sink, const NameJudgement& judgement, std::size_t column) = nullptr;
        void (*each)(RowSink& sink, const CharacterFacts& facts) = nullptr;
        std::string_view (*piece)(const CharacterFacts& facts) = nullptr;
        bool (*listed)(const CharacterFacts& facts) = nullptr;
        void (*whole)(RowSink& sink, const FullName& name) = nullptr;
        bool (*empty)(const FullName& name) = nullptr;
        char separator = ','; // between a TSV list's values
        std::size_t spellings = 0;
        std::string (*spelledSurname)(const CharacterFacts* surname, std::size_t count, std::size_t spelling) = nullptr;
        std::string (*spelled)(const CharacterFacts& facts, std::size_t spelling) = nullptr;
        std::string_view (*joint)(std::size_t spelling, bool second) = nullptr;
        // Its values are the name's characters as shown (CharacterFacts::shown), written as they
        // are: a text is written in traditional characters otherwise than a name's character is.
        bool name = false;
    };
    const Column* columns;
    std::size_t count;
};

class RowPieces {
public:
    // `sink` renders into the string it was made with; the pieces are taken from it.
    using SinkFactory = std::unique_ptr<RowSink> (*)(std::string& out);

    // With `written`, each text is written as it writes texts (CountedCharacters::Written).
    RowPieces(const RowColumns& columns, SinkFactory sink, bool gbk, const CountedCharacters* written = nullptr);

    // The pieces of the row of `name` in order, without what comes before or after a row; they
    // stay valid until the next call. Returns the row's length. Each piece may be read kSlack
    // bytes from its start, past its end, so that a short one is copied without a call.
    static constexpr std::size_t kSlack = 16;
    std::size_t Collect(const FullName& name, std::vector<std::string_view>& pieces);

private:
    // Where a piece of the row comes from: a table of pieces (kConst, kGiven1 …) and its place there.
    enum Source : std::uint8_t {
        kConst,
        kGiven1,
        kGiven2,
        kGiven1First,
        kGrids,
        kMarks,
        kListed,
        kLean,
        kWhole,
        kSourceCount
    };
    struct Segment {
        Source source;
        std::uint16_t slot; // kConst: the text; kGiven1, kGiven2: the column slot; kGrids: the group
    };
    struct Plan {
        const DictionaryEntry* surname[2] = {};
        bool doubleName = false;
        std::size_t rows = 0; // written before the table of grid texts was made
        std::vector<Segment> segments;
        std::vector<std::string> texts; // the constant pieces, in the output's encoding
        std::vector<std::string_view> textViews;
        std::size_t groups = 0;
        Syllable surnameSyllables[2];
        // Per pair of given counts: 1 + the place of its group texts in gridViews / groups, or 0.
        std::vector<std::uint32_t> gridSlots;
        std::deque<std::string> gridTexts; // a text once placed stays, for the views
        std::vector<std::string_view> gridViews;
    };
    // A given character: it always follows the surname, so its value is never a list's first.
    // Its pieces lie in one text, so that the characters of a long run stay in the cache.
    struct Character {
        const DictionaryEntry* entry = nullptr;
        Syllable syllable;
        std::string pieces;                  // per column slot, each with its separator first
        std::vector<std::string_view> views; // into pieces, one per slot
        // A listed or given column's value as the first of its list, and whether the character is
        // listed.
        std::vector<std::string_view> firstViews;
        std::vector<bool> listed;
    };

    template <typename Render> std::string Rendered(Render render);
    // `gbk` in the output's encoding; a text written as the rows write texts (CountedCharacters::
    // Written) unless it is the characters of a name.
    std::string Encoded(std::string_view gbk, bool name = false);
    std::string_view Shown(const DictionaryEntry& entry) const;
    void MakePlan(const FullName& name);
    // The place of the character in m_characters.
    std::size_t CharacterOf(const DictionaryEntry& entry);
    const std::string_view* GridViews(const FullName& name);
    const std::string_view* Marks(const FullName& name, const Character* given[2]);
    static std::size_t HashOf(const DictionaryEntry* entry);

    const RowColumns& m_columns;
    SinkFactory m_sink;
    bool m_gbk;
    const CountedCharacters* m_written;
    Utf8Output m_utf8;
    std::vector<std::size_t> m_slotColumns;      // the columns of one piece per character, in order
    std::vector<std::size_t> m_slotSpellings;    // per slot, which spelling of a spelled column
    std::vector<std::size_t> m_listedSlots;      // the slots of the listed columns, in order
    std::vector<std::string_view> m_listedViews; // per listed column, the row's two pieces
    std::string m_empty;                         // an empty piece, with its slack
    std::string m_joinedOpen, m_joinedClose;     // around a joined text: the JSON quotes
    struct PlanKey {
        const DictionaryEntry* surname[2];
        bool doubleName;
        bool operator==(const PlanKey& other) const
        {
            return surname[0] == other.surname[0] && surname[1] == other.surname[1] && doubleName == other.doubleName;
        }
    };
    struct PlanHash {
        std::size_t operator()(const PlanKey& key) const
        {
            return std::hash<const void*>()(key.surname[0]) * 31 + std::hash<const void*>()(key.surname[1]) * 2 +
                   key.doubleName;
        }
    };
    std::unordered_map<PlanKey, std::unique_ptr<Plan>, PlanHash> m_plans;
    Plan* m_current = nullptr;
    // Open addressing by the entry's address: 1 + the place in m_characters, or 0.
    std::vector<std::uint32_t> m_characterTable;
    std::vector<std::unique_ptr<Character>> m_characters; // a character once made stays, for the views
    NameSound m_sound;                                    // the sound of the row being written
    std::array<std::string, 8> m_marks; // the sound marks' value by its bits: 同调 1, 双声 2, 叠韵 4
    std::array<std::string_view, 8> m_markViews;
    std::vector<std::size_t> m_wholeColumns; // the whole columns, in order
    std::vector<std::string> m_wholeTexts;   // of the row being written, in the output's encoding
    std::vector<std::string_view> m_wholeViews;
    std::string m_emptyList;            // an empty list, in the output's encoding
    std::array<std::string, 3> m_leans; // the lean's value by NameGender
    std::array<std::string_view, 3> m_leanViews;
    std::vector<std::string> m_scratchGrids; // the group texts of counts that no table holds
    std::vector<std::string_view> m_scratchViews;
};

} // namespace vuvu
