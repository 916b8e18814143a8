/* The message dialog's template, written once: the resource script (zemok.rc) and the simulated
   desktop's dialog are both made from it, so what the native tests measure is what ships.
   One line of text with a button below it. The set-up grows it with its text and shows either
   the button, the edit field beside a smaller button, or the combo box. The edit field and the
   button share one place; the template order is the tab order. The style names are the
   system's; the simulated desktop has them under the same names. */
#ifndef ZEMOK_MESSAGE_DIALOG_H
#define ZEMOK_MESSAGE_DIALOG_H

#define ZEMOK_MSGBOX_ID_BUTTON 1
#define ZEMOK_MSGBOX_ID_LIST 101
#define ZEMOK_MSGBOX_ID_EDIT 102
#define ZEMOK_MSGBOX_ID_COMBO 103

/* x, y, width, height, in dialog units */
#define ZEMOK_MSGBOX_PLACE 53, 84, 152, 29
#define ZEMOK_MSGBOX_STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME
#define ZEMOK_MSGBOX_CAPTION "Message:"

/* CONTROL(text, id, class, style, x, y, width, height), in the template's order */
#define ZEMOK_MSGBOX_CONTROLS(CONTROL)                                                                                 \
    CONTROL("", ZEMOK_MSGBOX_ID_EDIT, "Edit",                                                                          \
            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_OEMCONVERT | ES_AUTOHSCROLL, 9, 15, 94, 13)            \
    CONTROL("OK", ZEMOK_MSGBOX_ID_BUTTON, "Button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 9, 15, 133, \
            13)                                                                                                        \
    CONTROL("", ZEMOK_MSGBOX_ID_LIST, "ListBox",                                                                       \
            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS, 1, 2, 150, 11)    \
    CONTROL("", ZEMOK_MSGBOX_ID_COMBO, "ComboBox",                                                                     \
            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_SORT | CBS_OEMCONVERT | CBS_DROPDOWNLIST, 58, 15,    \
            36, 48)

#endif
