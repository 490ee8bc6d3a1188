#pragma once
// One verdict line of naming-bench: "target NAME MEASURED LIMIT ok|FAIL".
#include <cstdio>
#include <cstring>

// `op` is "<=" (at most `limit`) or ">=" (at least).
inline void Verdict(const char* name, double measured, const char* op, double limit)
{
    bool ok = std::strcmp(op, "<=") == 0 ? measured <= limit : measured >= limit;
    std::printf("target %s %.3g %s%g %s\n", name, measured, op, limit, ok ? "ok" : "FAIL");
}
