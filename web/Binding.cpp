// The functions the page calls (README.md): plain C, so that the module needs no generated glue
// and runs under a content-security policy that forbids eval. Texts cross as UTF-16 in the
// module's memory: the page writes its text where vuvu_input() points, and reads a text from
// vuvu_text() for vuvu_text_length() units.
#include <emscripten/emscripten.h>

#include <string>

#include "PageSession.h"

namespace {

vuvu::PageSession& Session()
{
    static vuvu::PageSession session;
    return session;
}

std::u16string g_input;
std::u16string g_output;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char16_t* vuvu_input(std::size_t units)
{
    g_input.resize(units);
    return g_input.data();
}

// Each action answers the texts it changed (bit i: text i), or -1 when it could not be done.
EMSCRIPTEN_KEEPALIVE int vuvu_type(int field)
{
    std::optional<vuvu::PageSession::Changed> changed = Session().Type(field, g_input);
    g_input.clear();
    return changed ? static_cast<int>(*changed) : -1;
}

EMSCRIPTEN_KEEPALIVE int vuvu_set_double_name(int ticked)
{
    return static_cast<int>(Session().SetDoubleName(ticked != 0));
}
EMSCRIPTEN_KEEPALIVE int vuvu_query() { return static_cast<int>(Session().ClickQuery()); }
EMSCRIPTEN_KEEPALIVE int vuvu_help() { return static_cast<int>(Session().ClickHelp()); }

EMSCRIPTEN_KEEPALIVE const char16_t* vuvu_text(int index)
{
    g_output = Session().Text(index);
    return g_output.data();
}
EMSCRIPTEN_KEEPALIVE std::size_t vuvu_text_length() { return g_output.size(); }

EMSCRIPTEN_KEEPALIVE int vuvu_double_name_ticked() { return Session().IsDoubleNameTicked(); }
EMSCRIPTEN_KEEPALIVE int vuvu_given2_enabled() { return Session().IsGiven2Enabled(); }

} // extern "C"
