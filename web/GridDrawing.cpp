/*
 * Lays out a name's strokes as a column of numbers with one bracket per grid, for the page to
 * draw. DrawGrids does not restate the grid rules: it asks ComputeGrids for the base numbers and
 * learns each grid's makeup by adding one stroke to each character in turn. Whatever a grid holds
 * beyond its summed characters becomes an added 1 at the top or foot of the column.
 * GridDrawingJson then writes that layout as JSON, with grid names and luck turned from GBK into
 * UTF-8.
 */
#include "GridDrawing.h"

#include <array>

#include "FortuneTables.h"
#include "GbkText.h"

namespace vuvu {

GridDrawing DrawGrids(int surname, int given1, int given2, bool doubleName)
{
    const int characters = doubleName ? 3 : 2;
    std::array<int, 3> counts{surname, given1, doubleName ? given2 : 0};
    auto grids = [&](const std::array<int, 3>& c) { return ComputeGrids(c[0], c[1], c[2], doubleName); };
    const GridNumbers base = grids(counts);

    // For each grid: which characters it sums (one more stroke on a character moves the grid by
    // one) and what it adds besides them.
    struct Terms {
        std::array<bool, 3> sums{};
        int added = 0;
    };
    std::array<Terms, 5> terms;
    for (int i = 0; i < characters; ++i) {
        std::array<int, 3> more = counts;
        ++more[i];
        for (Grid grid : kGrids)
            terms[static_cast<int>(grid)].sums[i] = GridValue(grids(more), grid) != GridValue(base, grid);
    }
    bool top = false, bottom = false;
    for (int g = 0; g < GridCount(doubleName); ++g) {
        Terms& t = terms[g];
        // A grid of 9 that sums only a surname of 8 strokes is left with added 1; a grid that is
        // exactly its characters' sum is left with 0 and needs no extra entry.
        t.added = GridValue(base, kGrids[g]);
        for (int i = 0; i < characters; ++i)
            t.added -= t.sums[i] ? counts[i] : 0;
        // The 1 sits beside the surname for a grid that holds it, and for 外格, which joins the
        // top of the column to its foot; beside the given character of a single name otherwise.
        if (t.added != 0)
            (t.sums[0] || doubleName ? top : bottom) = true;
    }

    GridDrawing drawing;
    if (top)
        drawing.column.push_back({1, true});
    // The surname's index in the column: 1 when a top 1 is present, else 0; brackets name entries
    // by these indices.
    drawing.firstCharacter = static_cast<int>(drawing.column.size());
    for (int i = 0; i < characters; ++i)
        drawing.column.push_back({counts[i], false});
    if (bottom)
        drawing.column.push_back({1, true});
    for (int g = 0; g < GridCount(doubleName); ++g) {
        const Terms& t = terms[g];
        GridBracket bracket{kGrids[g], GridValue(base, kGrids[g]), LuckOf(GridValue(base, kGrids[g])), {}};
        if (t.added != 0 && (t.sums[0] || doubleName))
            bracket.members.push_back(0);
        for (int i = 0; i < characters; ++i)
            if (t.sums[i])
                bracket.members.push_back(drawing.firstCharacter + i);
        // The foot entry is the column's last one, e.g. index 3 in [1, surname, given, 1].
        if (t.added != 0 && !(t.sums[0] || doubleName))
            bracket.members.push_back(static_cast<int>(drawing.column.size()) - 1);
        drawing.brackets.push_back(std::move(bracket));
    }
    return drawing;
}

} // namespace vuvu

namespace vuvu {

std::string GridDrawingJson(const GridDrawing& drawing)
{
    std::string json = "{\"column\": [";
    for (std::size_t i = 0; i < drawing.column.size(); ++i)
        json += (i ? ", " : "") + std::string("{\"strokes\": ") + std::to_string(drawing.column[i].strokes) +
                ", \"added\": " + (drawing.column[i].added ? "true" : "false") + "}";
    // The key named surname carries firstCharacter, the column index of the first character.
    json += "], \"surname\": " + std::to_string(drawing.firstCharacter) + ", \"grids\": [";
    for (std::size_t b = 0; b < drawing.brackets.size(); ++b) {
        const GridBracket& bracket = drawing.brackets[b];
        json += (b ? ", " : "") + std::string("{\"grid\": \"") + GbkToUtf8(GridName(bracket.grid)) +
                "\", \"number\": " + std::to_string(bracket.number) + ", \"luck\": \"" + GbkToUtf8(bracket.luck) +
                "\", \"members\": [";
        for (std::size_t m = 0; m < bracket.members.size(); ++m)
            json += (m ? ", " : "") + std::to_string(bracket.members[m]);
        json += "]}";
    }
    return json + "]}";
}

} // namespace vuvu
