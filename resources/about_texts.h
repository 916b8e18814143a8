/* The About box's own texts, shared by the dialog template and the program, which checks at
   start that the template still carries them. */
#ifndef ZEMOK_ABOUT_TEXTS_H
#define ZEMOK_ABOUT_TEXTS_H

#include "zemok_version.h"

#define ZEMOK_ABOUT_CAPTION "About  ZEMOK - Desktop Script Interpreter"
#define ZEMOK_ABOUT_SUBTITLE "Script interpreter for the Windows desktop"
#define ZEMOK_ABOUT_OWNER "Copyright (c) 2026 the ZEMOK developers"
#define ZEMOK_ABOUT_DISTRIBUTION "This program may be copied and given away freely."
#define ZEMOK_ABOUT_WARRANTY "It comes without warranty of any kind."
#define ZEMOK_ABOUT_CONTACT "Questions and reports: see the project's README."

#endif
