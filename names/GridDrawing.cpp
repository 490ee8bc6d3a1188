#include "GridDrawing.h"

#include <array>
#include <vector>

#include "FortuneTables.h"
#include "GbkText.h"

namespace vuvu {

namespace {

// The characters' counts (the surname's first), how the grids are reckoned from them, and how
// many grids the name has.
template <typename Reckon>
GridDrawing Draw(const std::vector<int>& counts, int surnameLength, int gridCount, Reckon reckon)
{
    const int characters = static_cast<int>(counts.size());
    const GridNumbers base = reckon(counts);

    // For each grid: which characters it sums (one more stroke on a character moves the grid by
    // one) and what it adds besides them.
    struct Terms {
        std::vector<bool> sums;
        int added = 0;
    };
    std::array<Terms, 5> terms;
    for (Terms& t : terms)
        t.sums.assign(counts.size(), false);
    for (int i = 0; i < characters; ++i) {
        std::vector<int> more = counts;
        ++more[i];
        const GridNumbers moved = reckon(more);
        for (std::size_t g = 0; g < terms.size(); ++g)
            terms[g].sums[i] = GridValue(moved, kGrids[g]) != GridValue(base, kGrids[g]);
    }
    // The 1 sits beside a single surname for a grid that holds it, and for 外格, which joins the
    // top of the column to its foot, when the given name is double; beside a single given
    // character otherwise (a compound surname's grids add none to the surname).
    const bool doubleName = characters - surnameLength == 2;
    auto onTop = [&](const Terms& t) { return surnameLength == 1 && (t.sums[0] || doubleName); };
    bool top = false, bottom = false;
    for (int g = 0; g < gridCount; ++g) {
        Terms& t = terms[g];
        t.added = GridValue(base, kGrids[g]);
        for (int i = 0; i < characters; ++i)
            t.added -= t.sums[i] ? counts[i] : 0;
        if (t.added != 0)
            (onTop(t) ? top : bottom) = true;
    }

    GridDrawing drawing;
    if (top)
        drawing.column.push_back({1, true});
    drawing.firstCharacter = static_cast<int>(drawing.column.size());
    for (int i = 0; i < characters; ++i)
        drawing.column.push_back({counts[i], false});
    if (bottom)
        drawing.column.push_back({1, true});
    for (int g = 0; g < gridCount; ++g) {
        const Terms& t = terms[g];
        GridBracket bracket{kGrids[g], GridValue(base, kGrids[g]), LuckOf(GridValue(base, kGrids[g])), {}};
        if (t.added != 0 && onTop(t))
            bracket.members.push_back(0);
        for (int i = 0; i < characters; ++i)
            if (t.sums[i])
                bracket.members.push_back(drawing.firstCharacter + i);
        if (t.added != 0 && !onTop(t))
            bracket.members.push_back(static_cast<int>(drawing.column.size()) - 1);
        drawing.brackets.push_back(std::move(bracket));
    }
    return drawing;
}

} // namespace

GridDrawing DrawGrids(int surname, int given1, int given2, bool doubleName)
{
    std::vector<int> counts{surname, given1};
    if (doubleName)
        counts.push_back(given2);
    return Draw(counts, 1, GridCount(doubleName),
                [&](const std::vector<int>& c) { return ComputeGrids(c[0], c[1], doubleName ? c[2] : 0, doubleName); });
}

GridDrawing DrawCompoundGrids(int surname1, int surname2, int given1, int given2, bool doubleName)
{
    std::vector<int> counts{surname1, surname2, given1};
    if (doubleName)
        counts.push_back(given2);
    return Draw(counts, 2, 5, [&](const std::vector<int>& c) {
        return ComputeCompoundGrids(c[0], c[1], c[2], doubleName ? c[3] : 0, doubleName);
    });
}

} // namespace vuvu

namespace vuvu {

std::string GridDrawingJson(const GridDrawing& drawing)
{
    std::string json = "{\"column\": [";
    for (std::size_t i = 0; i < drawing.column.size(); ++i)
        json += (i ? ", " : "") + std::string("{\"strokes\": ") + std::to_string(drawing.column[i].strokes) +
                ", \"added\": " + (drawing.column[i].added ? "true" : "false") + "}";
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
