#pragma once
// What the last query of an action sequence left in the form. A query of a form that nothing
// has changed since can only give the result the form already holds: once that result has been
// compared with an earlier result of the same form, running it again checks nothing new, and
// under AddressSanitizer each query maps and unmaps its report buffer.
#include <array>
#include <string>

#include "FormControls.h"
#include "NamingForm.h"

namespace vuvu {

class LastQuery {
public:
    // A new sequence: no query has run in it.
    void Forget() { m_bHeld = false; }

    // After a query: the form as it left it, and whether its result was compared with an
    // earlier one of the same form. The texts are copied into buffers kept from one sequence
    // to the next, so that a query costs no allocation once they are large enough.
    void Remember(const NamingForm& form, bool compared);

    // True when `form` is byte for byte what the last query left, texts, counts and 复名 alike,
    // and that query's result was compared.
    bool OnlyRepeats(const NamingForm& form) const;

private:
    std::array<std::string, std::size(kFormControls)> m_texts;
    std::array<int, std::size(g_CharacterFields)> m_strokes{};
    bool m_bDoubleName = false;
    bool m_bCompared = false;
    bool m_bHeld = false;
};

} // namespace vuvu
