// The C library's iconv as on a system without its gconv modules: no converter opens. Linked
// into a test program, this takes the place of the library's iconv_open.
#include <cerrno>
#include <iconv.h>

extern "C" iconv_t iconv_open(const char*, const char*)
{
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}
