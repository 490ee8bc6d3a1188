#pragma once
// The page's form: the in-memory dialog with its handlers, driven by the page's events in UTF-16.
// Each action answers which of the seven texts it changed, so that the page rewrites only those
// controls and leaves the caret of the others where the user left it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "FormControls.h"
#include "MemoryDialog.h"

namespace vuvu {

class PageSession {
public:
    static constexpr int kTextCount = static_cast<int>(std::size(kFormControls));
    using Changed = unsigned; // bit i: the text of kFormControls[i]

    // The field (0 surname, 1 given1, 2 given2) now holds `text` and its change handler runs.
    // nullopt when it cannot: a disabled field, or a text longer than a field holds.
    std::optional<Changed> Type(int field, std::u16string_view text);
    Changed SetDoubleName(bool ticked);
    Changed ClickQuery();
    Changed ClickHelp();

    // Text i of kFormControls as the page shows it.
    std::u16string Text(int index) const;
    bool IsDoubleNameTicked() const { return m_dialog.IsDoubleNameTicked(); }
    bool IsGiven2Enabled() const { return m_dialog.IsEnabled(IDC_GIVEN2); }

private:
    using Texts = std::array<std::string, kTextCount>;
    Texts Snapshot() const;
    Changed ChangedSince(const Texts& before) const;

    MemoryDialog m_dialog;
};

} // namespace vuvu
