#ifndef MORVANE_CORE_EXPORT_H
#define MORVANE_CORE_EXPORT_H
/* MORVANE_API marks what the installed headers declare for programs: classes, free functions
 * and variables. The libraries are compiled with hidden symbols by default, so in the shared
 * libraries only what carries the mark is exported; a class carries it for its members, its
 * vtable and its typeinfo, which exceptions and dynamic_cast across libraries need. In the
 * static libraries the mark changes nothing. Plain C, as the image codec headers use it too. */
#if defined(__GNUC__) || defined(__clang__)
#define MORVANE_API __attribute__((visibility("default")))
#else
#define MORVANE_API
#endif

#endif
