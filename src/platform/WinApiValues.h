// Values of the Windows messages, styles and constants the interpreter passes through the
// platform seam. Kept here under their own names so the rules read as the system's calls do;
// the Win32 backend never includes this file (it has <windows.h>).
#pragma once

#include "platform/Handles.h"

namespace zemok::winapi {

constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_QUIT = 0x0012;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_COMMAND = 0x0111;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_DROPFILES = 0x0233;
// The system uses the low four bits of a WM_SYSCOMMAND wParam itself, so they are masked off
// before comparing: 0xF063 & 0xFFF0 is 0xF060.
constexpr unsigned SC_CLOSE = 0xF060;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_RESTORE = 9;

constexpr unsigned MB_OK = 0x0000;
// The icons are values of one field, not separate bits: 0x30 contains 0x10, so telling them apart
// takes a mask of 0xF0 and a comparison.
constexpr unsigned MB_ICONSTOP = 0x0010;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONINFORMATION = 0x0040;

constexpr unsigned WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr unsigned WS_POPUP = 0x80000000;
constexpr unsigned WS_CHILD = 0x40000000;
// Two bits, one of them WS_BORDER (0x00800000), so a style has a caption only when both are set.
constexpr unsigned WS_CAPTION = 0x00C00000;
// The low 16 bits of a style depend on the window class: 0x80 is DS_MODALFRAME on a dialog,
// ES_AUTOHSCROLL on an edit control, LBS_USETABSTOPS on a list box and CBS_OEMCONVERT on a combo
// box.
constexpr unsigned DS_MODALFRAME = 0x80;
constexpr unsigned ES_AUTOHSCROLL = 0x80;
constexpr unsigned ES_OEMCONVERT = 0x400;
constexpr unsigned BS_DEFPUSHBUTTON = 0x1;
constexpr unsigned LBS_USETABSTOPS = 0x80;
constexpr unsigned LBS_NOINTEGRALHEIGHT = 0x100;
constexpr unsigned CBS_DROPDOWNLIST = 0x3;
constexpr unsigned CBS_OEMCONVERT = 0x80;
constexpr unsigned WS_VISIBLE = 0x10000000;
constexpr unsigned WS_BORDER = 0x00800000;
constexpr unsigned WS_VSCROLL = 0x00200000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned CBS_SORT = 0x0100;
constexpr unsigned WS_MINIMIZE = 0x20000000;

// The SWP_NO flags switch parts of the call off: with SWP_NOSIZE the width and height passed are
// ignored.
constexpr unsigned SWP_NOSIZE = 0x0001;
constexpr unsigned SWP_NOMOVE = 0x0002;
constexpr unsigned SWP_NOZORDER = 0x0004;
constexpr unsigned SWP_SHOWWINDOW = 0x0040;
constexpr WindowHandle HWND_TOPMOST = static_cast<WindowHandle>(-1);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr unsigned BN_CLICKED = 0;
// Notification codes travel in the high word of WM_COMMAND's wParam, above the control id: id 100
// gives 100 | 1 << 16 = 0x10064.
constexpr unsigned CBN_SELCHANGE = 1;

constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_SHIFT = 0x10;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;

// Zero, so no bit test finds it: an item is enabled when neither MF_GRAYED nor MF_DISABLED is set.
constexpr unsigned MF_ENABLED = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_DISABLED = 0x0002;
constexpr unsigned MF_STRING = 0x0000;
constexpr unsigned MF_SEPARATOR = 0x0800;
constexpr unsigned MF_SYSMENU = 0x2000;

constexpr unsigned SC_SIZE = 0xF000;
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned SC_MAXIMIZE = 0xF030;
constexpr unsigned SC_RESTORE = 0xF120;

constexpr int IDI_HAND = 32513;
constexpr int IDI_QUESTION = 32514;
constexpr int IDI_EXCLAMATION = 32515;
constexpr int IDI_ASTERISK = 32516;

// The stock font numbers are also the keys of SimDesktop's stockFonts.
constexpr int SYSTEM_FONT = 13;
constexpr int ANSI_FIXED_FONT = 11;

// DOS error codes and file attributes.
constexpr int ERROR_FILE_NOT_FOUND = 2;
constexpr int ERROR_PATH_NOT_FOUND = 3;
constexpr int ERROR_ACCESS_DENIED = 5;
constexpr int ERROR_SHARING_VIOLATION = 32; // another program holds the file open
constexpr unsigned FILE_ATTRIBUTE_READONLY = 0x01;
constexpr unsigned FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr unsigned FILE_ATTRIBUTE_ARCHIVE = 0x20;

} // namespace zemok::winapi
