/* SPDX-License-Identifier: GPL-3.0-or-later */
/* flite's header gives Windows builds its own snprintf, c99_snprintf, as inline definitions
   only; these declarations make this one file emit them for every caller that does not
   inline them. */
#include <cst_file.h>

extern int c99_vsnprintf(char *str, size_t size, const char *format, va_list ap);
extern int c99_snprintf(char *str, size_t size, const char *format, ...);
