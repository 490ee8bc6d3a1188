#pragma once
// The queries of the search tests' tables: every name of a surname, as each case changes it.
#include "NameSearch.h"

template <typename Change> vuvu::NameQuery EveryNameQuery(const vuvu::DictionaryEntry* surname, Change change)
{
    vuvu::NameQuery query;
    query.surname = surname;
    query.limit = 0;
    change(query);
    return query;
}
